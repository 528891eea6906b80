// The line-up screen during a watched match: the other side shown, the user's side with its
// substitutions, announced in the commentary and handed back to the match.
#pragma once

namespace dux {

struct Game;

// Opens the line-up screen of side s (1 home, 2 away) through the Frontend's screens: the
// user's club in mode "zapas", where he may substitute; any other side in the view-only mode
// "zapasjiny". The substitutions made are announced, their minutes noted, and the side's club
// goes back into the match with its grids and set-piece takers rebuilt.
void ShowMatchLineup(Game& g, int side);

// Substitutions the user may still make in this match.
int SubstitutionsLeft(const Game& g);

// Whether the line-up screen of the match (`sestavatym`, side `stridanitym`, mode "zapas") may
// exchange slots a and b: a player on the pitch (slots 1..11, not sent off) with a substitute
// (slots 12..16) who has not played and can play, while substitutions are left.
bool CanSubstitute(const Game& g, int a, int b);

// The exchange of CanSubstitute, recorded as a substitution of the side: the newcomer has
// played, the side's count rises and its next record names the two players. False, changing
// nothing, when CanSubstitute refuses.
bool MakeSubstitution(Game& g, int a, int b);

}  // namespace dux
