// Autosaves into the rotating slots of the save folder.
#include "week/autosave.h"

#include "frontend/record_message.h"
#include "model/background_writes.h"
#include "model/save_folder.h"
#include "model/save_game.h"
#include "model/season_snapshot.h"

namespace dux {

void ReportBackgroundFailures(Game& g) {
  // Drains the failures of earlier background writes into the message log, so each one is entered
  // once.
  for (const std::string& failure : TakeBackgroundFailures()) RecordMessage(g, failure);
}

void Autosave(Game& g) {
  // Earlier failures are reported even when autosaving is turned off.
  ReportBackgroundFailures(g);
  if (!g.nastaveni.autosave) return;
  const std::string failure = "Automatické uložení hry se nezdařilo: ";
  try {
    // Only an error thrown while the background write starts is caught here. Failures during the
    // write come back through ReportBackgroundFailures.
    SaveGameInBackground(g, AutosavePath(g.paths, NextAutosaveSlot(g.paths)), failure);
  } catch (const FileError& e) {
    RecordMessage(g, failure + e.what());
  }
}

void KeepSeasonSnapshot(Game& g) {
  ReportBackgroundFailures(g);
  try {
    WriteSeasonSnapshot(g, true);
  } catch (const FileError& e) {
    RecordMessage(g, std::string("Snímek sezóny se nepodařilo uložit: ") + e.what());
  }
}

void KeepFirstSeasonSnapshot(Game& g) {
  if (g.pozice > 1 || g.kolo > 1) return;
  // Waits for the writes in the background before looking for the snapshot file.
  WaitForBackgroundWrites();
  std::error_code ec;
  // Branch 0 always writes. Another branch keeps its existing snapshot of this season. The
  // error_code overload returns false on failure, so an unreadable path counts as missing instead
  // of throwing.
  if (g.archiv.vetev != 0 &&
      std::filesystem::exists(SnapshotPath(g.paths, g.archiv.vetev, g.kariera.sezona), ec))
    return;
  KeepSeasonSnapshot(g);
}

}  // namespace dux
