// Taking youngsters on trial.
#include "club/youth_trials.h"

#include <algorithm>

#include "frontend/frontend.h"
#include "model/squad.h"
#include "services/lineup.h"

namespace dux {

bool CheckRoomForTrialist(Game& g, const Ttym& club) {
  if (PlayerCount(club) < kMaxSquad) return true;
  g.frontend->MessageDialog(
      "Dorost", "Kádr je plný: pro dorostence na zkoušce v něm není volné místo.", "OK");
  return false;
}

TrialResult TakeOnTrial(Game& g, Ttym& club, std::string_view position, int weeks) {
  const auto chosen = std::find_if(kTrialPositions.begin(), kTrialPositions.end(),
                                   [&](const TrialPosition& p) { return position == p.name; });
  if (chosen == kTrialPositions.end() || weeks < 1 || weeks > kLongestTrial)
    return TrialResult::kNotChosen;
  if (!CheckRoomForTrialist(g, club)) return TrialResult::kSquadFull;
  // Made whole before it joins, so a missing name list leaves the squad as it was.
  const Thrac trialist = NewTrialist(g, club, Text<1>(chosen->post), weeks);
  club.hraci[PlayerCount(club) + 1] = trialist;
  return TrialResult::kTaken;
}

int TrialWeeksLeft(const Thrac& p) {
  return p.occupied() && IsOnTrial(p) && !IsTrialEnded(p) ? p.cena : 0;
}

}  // namespace dux
