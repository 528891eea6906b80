// Autosaves: the career saved into the next autosave slot, every ten weeks and before each
// change of season, unless the player turned it off.
#pragma once

#include "model/game.h"

namespace dux {

// Saves the career into the next autosave slot when its setting allows it. A failure does not
// stop the game: it is entered in the message log (a failure of a write in the background when
// the next week is done).
void Autosave(Game& g);

// Keeps the snapshot of the season's first week (model/season_snapshot.h). A failure does not
// stop the game: it is entered in the message log.
void KeepSeasonSnapshot(Game& g);

// The same at a career's start or load: only in a season's first week, and only when the
// branch has no snapshot of the season yet (a loaded save of a later week keeps none).
void KeepFirstSeasonSnapshot(Game& g);

// Enters in the message log the writes in the background (model/background_writes.h) that failed.
void ReportBackgroundFailures(Game& g);

}  // namespace dux
