// Commentary of a watched match: the phrase file, the phrase lines, colours, pauses, and the
// engine's other calls to the live view.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/declension.h"
#include "model/engine_state.h"
#include "model/text.h"

namespace dux {

struct Game;
class MatchView;

inline constexpr std::string_view kSeparator = "----------------------------------";

// A name as a phrase says it: its seven cases and the gender a phrase agrees with ('m' a man,
// 'i' a masculine thing, 'f' feminine, 'n' neuter, 'p' plural of things: "Lázně vyhrály").
struct Spoken {
  CaseForms forms;
  char gender = 'm';
  bool empty() const { return forms[0].empty(); }
};

// A name that reads the same in every case.
Spoken Unchanged(std::string_view name, char gender = 'm');

// What a phrase weaves in beside the names: the minute and the score (home first).
struct PhraseScene {
  int minute = 0;
  int home = 0;
  int away = 0;
};

// The marks a phrase may hold, "%" followed by:
//   s, s1..s7   the next name, in the nominative or the case of that number;
//   1s, 2s1..   the first or second name, so a phrase may name them in either order;
//   {a|b}       the singular or plural form, by the first name's number;
//   {m|f|n|p}   the form by the first name's gender and number (masculine, feminine, neuter,
//               plural); 1{..} and 2{..} agree with the first or the second name;
//   m           the minute as an ordinal ("43.");
//   v, V        the preposition the minute takes ("v", "ve"; capital at a sentence's start);
//   r           the score, home first ("2:1");
//   %           a percent sign.
// The problem with a phrase that is given `names` names, or nothing when it is good.
std::string PhraseProblem(std::string_view phrase, int names);

// The phrase filled: the names in their cases, the agreeing forms, the minute and the score; a
// name that opens a sentence starts with a capital. The phrase is data: it is never a format
// string, and a mark it should not hold is copied as text.
std::string FillPhrase(std::string_view phrase, const Spoken& name1, const Spoken& name2,
                       const PhraseScene& scene);
// The same with names that read alike in every case.
std::string FillPhrase(std::string_view phrase, std::string_view name1, std::string_view name2);

// "v" or "ve" before the spoken ordinal of the minute ("v 5. minutě", "ve 43. minutě").
std::string_view MinutePreposition(int minute);

// Reads a commentary file: one text and one number that commentary does not use, then
// sections of a key, its phrases and "end". A section cut off by the end of the file keeps the
// phrases it has. Throws FileError when the file is missing or malformed, or when a phrase
// holds a mark it should not (naming its line).
std::vector<CommentarySection> ReadCommentary(const std::filesystem::path& file);

// The phrase file "komentar.dux" of the data folder, read on first use and kept in memory. A
// missing or unreadable file leaves the commentary without phrases (lines are then skipped).
void LoadCommentary(Game& g);

// One phrase of the key, drawn at random and filled with the names, the minute and the score;
// written only in mode 1. A key without phrases writes nothing. Every call draws once.
void Comment(Game& g, std::string_view key, const Spoken& name1, const Spoken& name2 = {});
// The scene of a phrase said before the game's score has counted a goal of team `scorer`.
void Comment(Game& g, std::string_view key, const Spoken& name1, const Spoken& name2, int scorer);
void Comment(Game& g, std::string_view key, std::string_view name1 = {},
             std::string_view name2 = {});

// The names as the commentary says them, declined by the data folder's table (read with the
// phrases); a name the table cannot decline reads as it is written.
// A player by his full name.
Spoken SpokenFullName(Game& g, const Text<60>& jmeno);
// A player of team t (1, 2) in squad slot `slot` by his family name, with the initial of his
// given name when another player on the pitch has the same family name.
Spoken SpokenPlayer(Game& g, int t, int slot);
// Team t (1, 2) by its spoken short form.
Spoken SpokenClub(Game& g, int t);
// A club by the table's spoken form of its key; without one, as a team ("tým") of its name.
Spoken SpokenClubOf(const DeclensionTable& table, std::string_view key, std::string_view nazev);
// A player's full name by the table.
Spoken SpokenFullNameOf(const DeclensionTable& table, const Text<60>& jmeno);

// Colour of the following lines: 1 home, 2 away (red instead for the user's club), 3 headings,
// 4 separators.
void SetCommentColour(Game& g, int kind);

// A heading or a score line written directly, in the current colour (mode 1 only).
void WriteLine(Game& g, std::string_view text);

// Waits 800, 1500 or 1000 ms for kinds 1, 2, 3 when pauses are on.
void Pause(Game& g, int kind);

// The live view of a watched match (modes 0 and 1), else nullptr.
MatchView* LiveView(Game& g);

}  // namespace dux
