// What the national team's files share: the holders and hosts of the tournaments, the tables'
// order, the sides of a national match, and the steps of the qualification and the tournament
// that the cycle takes.
#pragma once

#include <vector>

#include "model/game.h"

namespace dux::national {

inline constexpr const char* kSquadsFile = "repre.dux";

Text<3>& Holder(NationalState& n, const Text<2>& tournament);
Text<40>& HolderName(NationalState& n, const Text<2>& tournament);
Text<3>& Host(Game& g, const Text<2>& tournament);

template <typename T>
void Shuffle(Game& g, std::vector<T>& items) {
  for (size_t i = 0; i < items.size(); ++i) {
    std::swap(items[i], items[static_cast<size_t>(g.random(static_cast<int>(items.size())))]);
  }
}

bool BetterInTable(const Tkvalifikant& a, const Tkvalifikant& b);
void Score(int32_t& body, int32_t& dane, int32_t& dostane, int own, int other);

// Plays home against away into `match`. A national team match is played at the home side's
// ground, or at `ground` when it names one; a tournament's match at the venue in `match`.
void PlayNationalMatch(Game& g, const Text<3>& home, const Text<3>& away, Tzapas& match,
                       bool nominations, const Ttym* ground = nullptr);

// --- Qualification (national_qualification.cpp) ---

// The qualification fixtures of the current matchday in every group; a group of five leaves a
// country free (an empty side).
void FillMatchday(Game& g);
void RecordQualifier(NationalState& n, int group, Tkvalzapas& f, int home_goals, int away_goals);
Treprzapas NationalFixture(const Text<3>& home, const Text<3>& away);
void DrawQualification(Game& g, const char* pots_file, const Text<2>& tournament);

// --- The tournament (national_tournament.cpp) ---

// The end of a qualification: group winners (and runners-up of groups of six), the holder and
// the host enter the tournament's groups.
void EnterTournament(Game& g);
// A tournament season's ten friendlies against countries at most a little stronger; home
// matches go to the largest club grounds of a top league first.
void SetTournamentSeasonFriendlies(Game& g);
void ClearTournament(NationalState& n);
void RemoveSquadsFile(Game& g);

}  // namespace dux::national
