// Ordering line-ups and filling the gaps of unavailable players.
#include "services/lineup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/match_setup.h"
#include "frontend/frontend.h"
#include "frontend/screens.h"
#include "model/display_text.h"
#include "model/name_file.h"
#include "model/squad.h"
#include "model/user_club.h"
#include "services/lineup_rules.h"
#include "services/notify.h"
#include "valuation/valuation.h"

namespace dux {
namespace {

constexpr std::string_view kNationalTeamKey = "repr";

// How many times the line-up screen may come back unchanged before the line-up is mended for
// the user; a person mends it long before.
constexpr int kMaxUnchangedLineupScreens = 25;

int Strength(const Thrac& p, bool by_skills_only) {
  return by_skills_only ? p.schopnost1 + p.schopnost2 : LineupStrength(p);
}

void SwapSlots(Ttym& club, int i, int j) {
  SwapPlayers(club, i, j);
}

// A generated youngster for a computer club that has nobody fit in a position: he is on trial
// for as many weeks as the player he replaces is out.
void CreateReplacement(Game& g, Ttym& club, int injured) {
  const int slot = PlayerCount(club) + 1;
  if (slot > kMaxSquad) return;  // a full squad has no room: the injured player stays
  const Thrac& out = club.hraci[injured];
  const Thrac p = NewTrialist(g, club, out.post, out.nehraje);
  club.hraci[slot] = p;
  SwapSlots(club, slot, injured);
}

void ReplaceUnavailable(Game& g, Ttym& club) {
  for (int i = 1; i <= kLastSubstitute; ++i) {
    if (club.hraci[i].nehraje <= 0 || !club.hraci[i].occupied()) continue;
    int reserve = 0;
    for (int j = kLastSubstitute + 1; j <= kMaxSquad && reserve == 0; ++j) {
      const Thrac& r = club.hraci[j];
      if (r.occupied() && r.post == club.hraci[i].post && r.nehraje == 0) reserve = j;
    }
    if (reserve != 0) {
      SwapSlots(club, i, reserve);
    } else {
      CreateReplacement(g, club, i);
    }
  }
}

}  // namespace

int LineupStrength(const Thrac& p) {
  return 2 * FormClass(p.forma) + p.schopnost1 + p.schopnost2;
}

void OrderLineup(Ttym& club, bool by_skills_only) {
  const auto order = [&](int first, int last, int from) {
    for (int i = first; i <= last; ++i) {
      for (int j = from; j <= kMaxSquad; ++j) {
        const Thrac& a = club.hraci[i];
        const Thrac& b = club.hraci[j];
        if (a.occupied() && b.occupied() && b.post == a.post && b.nehraje == 0 &&
            Strength(b, by_skills_only) > Strength(a, by_skills_only)) {
          SwapSlots(club, i, j);
        }
      }
    }
  };
  order(1, kStarters, kStarters + 1);
  order(kStarters + 1, kLastSubstitute, kLastSubstitute + 1);
}

void PlaceNewSigning(Ttym& club, int s) {
  if (s <= kLastSubstitute || s > kMaxSquad || !club.hraci[s].occupied()) return;
  const Thrac& signing = club.hraci[s];
  // The weakest player of his position among slots first..last; 0 when there is none.
  const auto weakest = [&](int first, int last) {
    int found = 0;
    for (int i = first; i <= last; ++i) {
      const Thrac& p = club.hraci[i];
      if (!p.occupied() || !(p.post == signing.post)) continue;
      if (found == 0 || LineupStrength(p) < LineupStrength(club.hraci[found])) found = i;
    }
    return found;
  };
  const int starter = weakest(1, kStarters);
  if (starter != 0 && signing.nehraje == 0 &&
      LineupStrength(signing) > LineupStrength(club.hraci[starter])) {
    SwapSlots(club, starter, s);
    // The starter he replaced sits on the bench when he is better than its man of his position.
    const int bench = weakest(kStarters + 1, kLastSubstitute);
    if (bench != 0 && LineupStrength(club.hraci[s]) > LineupStrength(club.hraci[bench]))
      SwapSlots(club, bench, s);
    return;
  }
  const int bench = weakest(kStarters + 1, kLastSubstitute);
  SwapSlots(club, bench != 0 ? bench : kLastSubstitute, s);
}

Text<60> GeneratePlayerName(Game& g, const Text<3>& country) {
  const NameLists lists = ReadNameLists(g.paths.jmena(NameFileName(country.raw())));
  return DrawPlayerName(lists, g.random);
}

void PrepareComputerTeams(Game& g) {
  const bool national = g.zapastymy[1].kod == kNationalTeamKey || g.zapastymy[1].kod == "reprr";
  for (int side = 1; side <= 2; ++side) {
    Ttym& club = g.zapastymy[side];
    if (IsUserClub(g, club)) continue;
    if (national && side == 2) continue;
    ReplaceUnavailable(g, club);
    OrderLineup(club, club.kod == kNationalTeamKey);
  }
}

void AutoManageLineup(Game& g) {
  Ttym& club = g.sestavatym;
  for (int s = PlayerCount(club); s >= 1; --s) {
    if (IsTrialEnded(club.hraci[s])) RemovePlayer(club, s);
  }
  for (int i = 1; i <= kLastSubstitute && i <= PlayerCount(club); ++i) {
    if (CanPlay(club.hraci[i])) continue;
    // The best available player behind the bench: of the same position when there is one.
    int best = 0;
    for (bool same_post : {true, false}) {
      for (int j = kLastSubstitute + 1; j <= PlayerCount(club); ++j) {
        const Thrac& r = club.hraci[j];
        if (!CanPlay(r) || (same_post && !(r.post == club.hraci[i].post))) continue;
        if (best == 0 || LineupStrength(r) > LineupStrength(club.hraci[best])) best = j;
      }
      if (best != 0) break;
    }
    if (best != 0) SwapSlots(club, i, best);
  }
  OrderLineup(club);
}

bool LineupHasProblems(const Ttym& club) {
  for (int i = 1; i <= kLastSubstitute; ++i) {
    if (club.hraci[i].occupied() && !CanPlay(club.hraci[i])) return true;
  }
  for (int s = 1; s <= kMaxSquad; ++s) {
    if (club.hraci[s].occupied() && IsTrialEnded(club.hraci[s])) return true;
  }
  return false;
}

std::vector<std::string> SquadOrder(const Ttym& club) {
  std::vector<std::string> names;
  for (const Thrac& p : club.hraci) names.emplace_back(p.jmeno.raw());
  return names;
}

bool LineupCanImprove(const Ttym& club) {
  bool missing = false;
  for (int i = 1; i <= kLastSubstitute; ++i) {
    missing = missing || (club.hraci[i].occupied() && !CanPlay(club.hraci[i]));
  }
  for (int j = 1; j <= kMaxSquad; ++j) {
    // A trialist whose trial has ended can always be released.
    if (club.hraci[j].occupied() && IsTrialEnded(club.hraci[j])) return true;
    if (missing && j > kLastSubstitute && CanPlay(club.hraci[j])) return true;
  }
  return false;
}

void MakeOrdinaryPlayer(Game& g, Thrac& p) {
  p.urovenceny = g.aktliga.uroven;
  p.cena = PlayerValue(p.schopnost1, p.schopnost2, p.urovenceny, g.random);
  p.smlouva = 1;
  p.plat = PlayerWage(p.schopnost1, p.schopnost2, p.urovenceny, g.random);
}

bool SettleEndedTrialist(Game& g, Ttym& club, int slot, std::string_view caption) {
  Thrac& p = club.hraci[slot];
  // The contract he would get is drawn before the question, so that it names what he stays for.
  Thrac kept = p;
  MakeOrdinaryPlayer(g, kept);
  const std::string name = PlayerDisplayName(p);
  const std::string text = "Dorostenec " + name +
                           " ukončil zkušební působení ve Vašem týmu. Propustit ho, nebo ho "
                           "ponechat na soupisce se smlouvou na 1 rok za plat " +
                           FormatAmount(kept.plat) + "?";
  if (g.frontend->MessageDialog(caption, text, "Propustit", "", "Ponechat") == "Propustit") {
    RemovePlayer(club, slot);
    g.frontend->RecordMessage("Dorostenec " + name + " byl propuštěn.");
    return true;
  }
  p = kept;
  g.frontend->RecordMessage("Dorostenec " + name + " zůstává na soupisce.");
  return false;
}

void SettleEndedTrialists(Game& g, std::string_view caption) {
  if (g.automat || !UserSlotValid(g)) return;
  Ttym& club = g.tymy[g.vastym];
  for (int s = 1; s <= PlayerCount(club); ++s) {
    if (club.hraci[s].occupied() && IsTrialEnded(club.hraci[s]) &&
        SettleEndedTrialist(g, club, s, caption))
      --s;  // the next player moved into his slot
  }
}

void CheckLineupUntilSettled(Game& g, const std::function<bool(Game&)>& report) {
  if (!UserSlotValid(g)) return;
  if (g.automat) {
    MendUserLineup(g);
    return;
  }
  // A line-up in which everyone can play only informs: with the setting that keeps such windows
  // away the match goes ahead without the screen (the hub's "Můj tým" shows it).
  // An ended trial is answered in its own question before the screen opens.
  SettleEndedTrialists(g, g.aktliga.nazevligy.str());
  if (InformativeToNews(g) && !LineupHasProblems(g.tymy[g.vastym])) return;
  int unchanged = 0;
  while (true) {
    const auto before = SquadOrder(g.tymy[g.vastym]);
    if (Screens* screens = g.frontend->screens()) {
      HandOverToLineupScreen(g, g.tymy[g.vastym], "vastym", g.aktliga.klic.str(),
                             [&] { screens->ShowLineup(g); });
    }
    if (!report(g)) return;
    // When nobody fit stands behind the missing players, no screen can mend the line-up: the
    // match is played as it stands rather than asking for ever.
    if (!LineupCanImprove(g.tymy[g.vastym])) return;
    unchanged = SquadOrder(g.tymy[g.vastym]) == before ? unchanged + 1 : 0;
    // A frontend whose line-up screen cannot edit the squad would ask for ever; the line-up is
    // then mended as the assistant would, so no unavailable player ever takes the field.
    if (unchanged >= kMaxUnchangedLineupScreens) {
      MendUserLineup(g);
      return;
    }
  }
}

void MendUserLineup(Game& g) {
  g.sestavatym = g.tymy[g.vastym];
  AutoManageLineup(g);
  g.tymy[g.vastym] = g.sestavatym;
  g.sestavatym = g.BlankClub;
}

int StartingSkillSum(const Ttym& club) {
  int sum = 0;
  for (int i = 1; i <= kStarters; ++i) sum += club.hraci[i].schopnost1 + club.hraci[i].schopnost2;
  return sum;
}

int StartingStrength(const Ttym& club) {
  return StartingSkillSum(club) / 22;
}

Thrac NewTrialist(Game& g, const Ttym& club, const Text<1>& post, int32_t weeks) {
  const int base = StartingStrength(club) - 10;
  Thrac p;
  p.jmeno = GeneratePlayerName(g, club.zeme);
  p.post = post;
  p.cena = weeks;
  p.vek = static_cast<int8_t>(17 + g.random(2));
  p.stat = club.zeme;
  p.kondice = 100;
  p.schopnost1 = static_cast<int8_t>(std::clamp(base + g.random(5), 0, 50));
  p.schopnost2 = static_cast<int8_t>(std::clamp(base + g.random(5), 0, 50));
  p.forma = static_cast<int8_t>(4 + g.random(12));
  return p;
}

}  // namespace dux
