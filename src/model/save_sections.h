// The state sections of a save, in their order, and the blocks the game stores after the last
// of them. Adding state to Game means adding it to one section or block here.
#pragma once

#include <span>

#include "model/game.h"
#include "model/save_io.h"

namespace dux {

struct SaveSection {
  const char* key;   // the block's name in the file (blocks only)
  const char* name;  // Czech, as a message about a damaged save names it
  void (*write)(SaveOut&, const Game&);
  void (*read)(SaveIn&, Game&);
  int since = 1;  // the save version that added the block; saves of that version on hold it
};

// The sections that follow the archived files, in the file's order.
std::span<const SaveSection> StateSections();

// The blocks after the last section: each is its key (a text), its length (a number) and its
// values, so a loader can skip a block it does not know. A save without them still loads.
std::span<const SaveSection> ExtensionBlocks();

}  // namespace dux
