// Autosaves into the rotating slots of the save folder.
#include "week/autosave.h"

#include "frontend/record_message.h"
#include "model/save_folder.h"
#include "model/save_game.h"
#include "model/season_snapshot.h"

namespace dux {

void Autosave(Game& g) {
  if (!g.nastaveni.autosave) return;
  try {
    SaveGame(g, AutosavePath(g.paths, NextAutosaveSlot(g.paths)));
  } catch (const FileError& e) {
    RecordMessage(g, std::string("Automatické uložení hry se nezdařilo: ") + e.what());
  }
}

void KeepSeasonSnapshot(Game& g) {
  try {
    WriteSeasonSnapshot(g);
  } catch (const FileError& e) {
    RecordMessage(g, std::string("Snímek sezóny se nepodařilo uložit: ") + e.what());
  }
}

void KeepFirstSeasonSnapshot(Game& g) {
  if (g.pozice > 1 || g.kolo > 1) return;
  std::error_code ec;
  if (g.archiv.vetev != 0 &&
      std::filesystem::exists(SnapshotPath(g.paths, g.archiv.vetev, g.kariera.sezona), ec))
    return;
  KeepSeasonSnapshot(g);
}

}  // namespace dux
