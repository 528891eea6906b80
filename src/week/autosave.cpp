// Autosaves into the rotating slots of the save folder.
#include "week/autosave.h"

#include "frontend/record_message.h"
#include "model/save_folder.h"
#include "model/save_game.h"

namespace dux {

void Autosave(Game& g) {
  if (!g.nastaveni.autosave) return;
  try {
    SaveGame(g, AutosavePath(g.paths, NextAutosaveSlot(g.paths)));
  } catch (const FileError& e) {
    RecordMessage(g, std::string("Automatické uložení hry se nezdařilo: ") + e.what());
  }
}

}  // namespace dux
