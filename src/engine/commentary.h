// Commentary of a watched match: the phrase file, the phrase lines, colours, pauses, and the
// engine's other calls to the live view.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/engine_state.h"

namespace dux {

struct Game;
class MatchView;

inline constexpr std::string_view kSeparator = "----------------------------------";

// Reads a commentary file: one text and one number that commentary does not use, then
// sections of a key, its phrases and "end". A section cut off by the end of the file keeps the
// phrases it has. Throws FileError when the file is missing or malformed.
std::vector<CommentarySection> ReadCommentary(const std::filesystem::path& file);

// The phrase with its first "%s" replaced by name1 and its second by name2. The phrase is data:
// every other character, "%" included, is copied as it stands, and a further "%s" stays empty.
std::string FillPhrase(std::string_view phrase, std::string_view name1, std::string_view name2);

// The phrase file "komentar.dux" of the data folder, read on first use and kept in memory. A
// missing or unreadable file leaves the commentary without phrases (lines are then skipped).
void LoadCommentary(Game& g);

// One phrase of the key, drawn at random and filled with the names; written only in mode 1.
// A key without phrases writes nothing.
void Comment(Game& g, std::string_view key, std::string_view name1 = {},
             std::string_view name2 = {});

// Colour of the following lines: 1 home, 2 away (red instead for the user's club), 3 headings,
// 4 separators.
void SetCommentColour(Game& g, int kind);

// A heading or a score line written directly, in the current colour (mode 1 only).
void WriteLine(Game& g, std::string_view text);

// Waits 800, 1500 or 1000 ms for kinds 1, 2, 3 when pauses are on.
void Pause(Game& g, int kind);

// The live view of a watched match (modes 0 and 1), else nullptr.
MatchView* LiveView(Game& g);

// Team t (1, 2) is the user's club.
bool IsUserClub(const Game& g, int t);

}  // namespace dux
