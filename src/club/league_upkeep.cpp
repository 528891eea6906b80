// The league's weekly life after a round.
#include "club/league_upkeep.h"

#include <algorithm>
#include <string>
#include <vector>

#include "club/stadium_building.h"
#include "frontend/frontend.h"
#include "frontend/record_message.h"
#include "model/numeric.h"
#include "model/squad.h"
#include "model/user_club.h"
#include "services/lineup.h"
#include "services/notify.h"
#include "valuation/valuation.h"

namespace dux {
namespace {

// The clubs of the current league are numbered from 1 up to this count; every loop below uses that
// range.
int ClubCount(const Game& g) {
  return g.aktliga.pocettymu;
}

// Calls f with the club number, the slot and the player for each occupied slot 1..kMaxSquad of
// each club; f may change the player but must not move or remove slots.
template <typename F>
void ForEachPlayer(Game& g, F f) {
  for (int c = 1; c <= ClubCount(g); ++c) {
    for (int s = 1; s <= kMaxSquad; ++s) {
      Thrac& p = g.tymy[c].hraci[s];
      if (p.occupied()) f(c, s, p);
    }
  }
}

// Recovery factor of condition by the kind of the coming week.
double RecoveryFactor(char next) {
  // The multiplier is applied to a base of 20 points, so 'n' restores 20, 'c' 26, 'p' 120 and 'o'
  // nothing; any kind not listed gets 2.0.
  switch (next) {
    case 'c':
    case 'u':
      return 1.3;
    case 'n':
      return 1.0;
    case 'k':
    case 'r':
      return 10;
    case 'l':
    case 's':
      return 2.0;
    case 'p':
      return 6.0;
    case 'o':
      return 0;
    default:
      return 2.0;
  }
}

// Weeks(1, " týdne.", " týdnů.") gives "1 týdne."; any other count, such as 3, takes the second
// form: "3 týdnů.".
std::string Weeks(int n, std::string_view one, std::string_view more) {
  return std::to_string(n) + std::string(n == 1 ? one : more);
}

// A borrowed player goes back to his club t. False when he cannot (no such club or record):
// he then stays for good as an ordinary player of the borrowing club.
void ReturnFromLoan(Game& g, int borrower, int u) {
  // A copy, because the borrower's slot is removed at the end while the copy is written into the
  // owner's record.
  Thrac p = g.tymy[borrower].hraci[u];
  const int t = LoanOwnerSlot(p);
  // s stays 0 when t is out of range, is the borrower itself, or the owner has no player of that
  // name.
  const int s = t >= 1 && t <= ClubCount(g) && t != borrower ? FindPlayer(g.tymy[t], p.jmeno) : 0;
  if (s == 0) {
    ShowMessage(g, "Chyba", "Chyba v hostovani.");
    MakeOrdinaryPlayer(g, g.tymy[borrower].hraci[u]);
    return;
  }
  const std::string name = PlayerDisplayName(p);
  if (IsUserClub(g, g.tymy[borrower])) {
    Notify(g, "Hostování",
           "Hráč " + name + " ukončil hostování ve Vašem klubu a vrátil se do týmu " +
               g.tymy[t].nazev.str() + ".");
  } else if (IsUserClub(g, g.tymy[t])) {
    Notify(g, "Hostování",
           "Hráč " + name + " ukončil hostování v klubu " + g.tymy[borrower].nazev.str() +
               " a vrátil se do Vašeho týmu.");
  }
  const Thrac& home = g.tymy[t].hraci[s];
  // The value is recomputed from the skills plus the running level transition (prechod steps of
  // prechodkrok), summed in 64 bits and saturated to int32 so the product cannot overflow.
  p.cena = SaturateI32(int64_t{PlayerValue(p.schopnost1, p.schopnost2, p.urovenceny, g.random)} +
                       int64_t{p.prechod} * p.prechodkrok);
  // The contract comes from the owner's record and the two wages are added together before the
  // copy replaces that record.
  p.smlouva = home.smlouva;
  AddSaturating(p.plat, home.plat);
  g.tymy[t].hraci[s] = p;
  RemovePlayer(g.tymy[borrower], u);
}

}  // namespace

void RecoverCondition(Game& g) {
  // An empty next-week kind falls to ' ', the default factor, giving 40 points.
  const char next = g.dalsityden.empty() ? ' ' : g.dalsityden.raw()[0];
  const double gain = 20 * RecoveryFactor(next);
  ForEachPlayer(g, [&](int, int, Thrac& p) {
    // Without the user, condition is simply reset to 100; otherwise it rises by the gain and is
    // capped, e.g. 70 plus 26 becomes 96.
    p.kondice = g.automat ? 100 : std::min(100.0, p.kondice + gain);
  });
}

void ProcessLoans(Game& g) {
  ForEachPlayer(g, [](int, int, Thrac& p) {
    if (!IsOnLoan(p)) return;
    // A negative contract counts the loan's remaining weeks up towards 0, where the player is sent
    // back below.
    if (p.smlouva < 0) {
      ++p.smlouva;
    } else if (p.zraneni > 0) {
      --p.zraneni;  // the owner's record counts the weeks he is away
    }
  });
  for (int c = 1; c <= ClubCount(g); ++c) {
    bool returned = true;
    // The scan restarts after each return, because ReturnFromLoan removes the slot and the players
    // after it move up.
    while (returned) {
      returned = false;
      for (int u = 1; u <= kMaxSquad && !returned; ++u) {
        const Thrac& p = g.tymy[c].hraci[u];
        if (p.occupied() && IsOnLoan(p) && p.smlouva == 0) {
          ReturnFromLoan(g, c, u);
          returned = true;
        }
      }
    }
  }
}

void EndRunningLoans(Game& g) {
  for (int c = 1; c <= ClubCount(g); ++c) {
    for (int u = 1; u <= kMaxSquad; ++u) {
      const Thrac& p = g.tymy[c].hraci[u];
      // Loans whose weeks have run out (contract at or below 0) end at once, not week by week.
      if (p.occupied() && p.cena < 0 && p.smlouva <= 0) {
        ReturnFromLoan(g, c, u);
        --u;  // the squad closed up over his slot
      }
    }
  }
  ForEachPlayer(g, [&](int, int, Thrac& p) {
    // The owner's copy of an away player gets a fresh value and loses the away-week count kept in
    // zraneni.
    if (IsAwayOnLoan(p)) {
      p.cena =
          SaturateI32(int64_t{PlayerValue(p.schopnost1, p.schopnost2, p.urovenceny, g.random)} +
                      int64_t{p.prechod} * p.prechodkrok);
      p.zraneni = 0;
    }
  });
}

void HealInjuries(Game& g) {
  ForEachPlayer(g, [](int, int, Thrac& p) {
    // Away players are skipped, as their zraneni counts weeks on loan, not an injury.
    if (IsAwayOnLoan(p)) return;
    if (p.zraneni >= 1) --p.zraneni;
    // Condition is capped by the remaining injury and kept at least 20: 3 weeks left caps it at
    // 70, 9 weeks would cap it at 10, which is raised to 20.
    p.kondice = std::min(p.kondice, 100.0 - 10 * p.zraneni);
    p.kondice = std::max(p.kondice, 20.0);
  });
}

void ServeLeagueBans(Game& g) {
  ForEachPlayer(g, [](int, int, Thrac& p) {
    if (p.trestliga >= 1) --p.trestliga;
  });
}

void ReleaseEndedTrialist(Game& g, Ttym& club, int slot) {
  // A trialist in the line-up or substitute slots is replaced by the first reserve of the same
  // post; with no such reserve he stays on as an ordinary player.
  if (slot <= kLastSubstitute) {
    int reserve = 0;
    for (int j = kLastSubstitute + 1; j <= kMaxSquad && reserve == 0; ++j) {
      if (club.hraci[j].occupied() && club.hraci[j].post == club.hraci[slot].post) reserve = j;
    }
    if (reserve == 0) {
      MakeOrdinaryPlayer(g, club.hraci[slot]);
      return;
    }
    // After the swap the trialist sits in the reserve's slot, which is cleared and closed up.
    std::swap(club.hraci[slot], club.hraci[reserve]);
    slot = reserve;
  }
  club.hraci[slot] = Thrac{};
  CloseSquadGap(club, slot);
}

void ProcessYouthTrials(Game& g) {
  for (int c = 1; c <= ClubCount(g); ++c) {
    Ttym& club = g.tymy[c];
    for (int s = 1; s <= kMaxSquad; ++s) {
      Thrac& p = club.hraci[s];
      if (!p.occupied() || !IsOnTrial(p)) continue;
      // The user's ended trialist keeps his mark (49) until the user releases him: counted down
      // like the others, the mark would be gone a week later and the line-up check would no
      // longer ask for his release, while he stayed on trial for another 48 weeks.
      if (IsUserClub(g, g.tymy[c]) && IsTrialEnded(p)) continue;
      // For a trialist, cena counts down the weeks of the trial; he is dealt with once it reaches
      // 0.
      if (--p.cena > 0) continue;
      if (IsUserClub(g, g.tymy[c])) {
        p.cena = 49;
        // Without the user, only a notice is sent; the trialist keeps the mark for the user to
        // release later.
        if (g.automat) {
          Notify(g, "Dorostenec",
                 "Dorostenec " + PlayerDisplayName(p) +
                     " ukončil zkušební působení ve Vašem týmu. Musíte ho odstranit ze sestavy.");
          continue;
        }
        // The user answers at once; a player who left frees his slot for the next one.
        if (SettleEndedTrialist(g, club, s, "Dorostenec")) --s;
        continue;
      }
      // Computed before the release, which reshapes the squad: true exactly when
      // ReleaseEndedTrialist will empty slot s or fill it with a player from later in the squad.
      const bool leaves = s > kLastSubstitute || [&] {
        for (int j = kLastSubstitute + 1; j <= kMaxSquad; ++j) {
          if (club.hraci[j].occupied() && club.hraci[j].post == p.post) return true;
        }
        return false;
      }();
      ReleaseEndedTrialist(g, club, s);
      // The player who moved into this slot has not had his week yet.
      if (leaves) --s;
    }
  }
}

void BuildStadiums(Game& g) {
  for (int c = 1; c <= ClubCount(g); ++c) BuildStadiumStep(g, c);
}

// Only players aged 16..32, not injured, not away and with a skill below 50 can improve; ages
// 27..32 pass the checks but never improve.
void DevelopPlayers(Game& g) {
  const int n = ClubCount(g);
  const int rounds = LeagueRounds(g.aktliga);
  ForEachPlayer(g, [&](int, int, Thrac& p) {
    if ((p.schopnost1 >= 50 && p.schopnost2 >= 50) || IsAwayOnLoan(p) || p.zraneni > 0) return;
    if (p.vek < 16 || p.vek > 32) return;
    bool improves = false;
    if (p.vek <= 17) {
      improves = p.vyvoj < 3 && g.random(n) == 1;
    } else if (p.vek <= 19) {
      // (draw + 1) / 3 equals 1 only for draws 2, 3 and 4.
      improves = p.vyvoj < 3 && (g.random(rounds) + 1) / 3 == 1;
    } else if (p.vek <= 26) {
      improves = p.vyvoj < 2 && g.random(n * g.aktliga.opakovani - 2) == 0;
    }
    if (!improves) return;
    // The development count rises even when the drawn skill does not.
    ++p.vyvoj;
    int8_t& skill = g.random(2) == 1 ? p.schopnost1 : p.schopnost2;
    // Near the top the rise gets harder: from 47 one more draw must fail, from 48 a second one
    // too, and 50 is never passed.
    if (skill >= 47 && g.random(2) == 1) return;
    if (skill >= 48 && g.random(3) >= 1) return;
    if (skill >= 50) return;
    ++skill;
  });
}

void DeclinePlayers(Game& g) {
  const int rounds = LeagueRounds(g.aktliga);
  int floor = 0;
  ForEachPlayer(g, [&](int, int, Thrac& p) {
    // Goalkeepers and players away on loan never decline.
    if (p.post == "B" || IsAwayOnLoan(p)) return;
    if (p.urovenceny >= 1 && p.urovenceny <= 3) floor = ValueFloor(p.urovenceny);
    bool declines = false;
    if (p.vek >= 31 && p.vek <= 34) {
      declines = p.vyvoj < 1 && g.random(rounds) == 0;
    } else if (p.vek >= 35 && p.vek <= 39) {
      // (draw + 1) / 2 equals 1 only for draws 1 and 2.
      declines = p.vyvoj < 2 && (g.random(rounds) + 1) / 2 == 1;
    }
    if (!declines) return;
    ++p.vyvoj;
    // The draw lowers schopnost2 for 0..2 and schopnost1 otherwise, but never below the floor.
    int8_t& skill = g.random(8) < 3 ? p.schopnost2 : p.schopnost1;
    if (skill > floor) --skill;
  });
}

void ReportUserPlayers(Game& g) {
  // Nothing is reported in automatic play or when there is no user club.
  if (g.automat || g.vastym < 1) return;
  for (Thrac& p : g.tymy[g.vastym].hraci) {
    // Only players with hral equal to 1 are reported.
    if (!p.occupied() || p.hral != 1) continue;
    const std::string name = PlayerDisplayName(p);
    if (p.zraneni >= 1) {
      Notify(g, "Zranění",
             name + " se v zápase zranil. Nebude moci nastoupit po dobu " +
                 Weeks(p.zraneni, " týdne.", " týdnů."));
    }
    if (p.trestliga == 1) {
      Notify(g, "Trest za karty", name + " nesmí pro karty nastoupit v 1 ligovém zápase.");
    } else if (p.trestliga >= 2) {
      const std::string n = std::to_string(p.trestliga);
      // Two forms of the same notice are passed; Notify chooses between them.
      Notify(g, "Trest za karty",
             name + " nesmí pro karty nastoupit v " + n + " ligových zápasech.",
             name + " nesmí pro karty nastoupit ve " + n + " ligových zápasech.");
    }
  }
}

void MarkTiredPlayers(Game& g) {
  ForEachPlayer(g, [&](int c, int, Thrac& p) {
    // Any player under 60 condition who is not already injured gets a one-week mark in zraneni.
    if (p.zraneni >= 1 || p.kondice >= 60) return;
    p.zraneni = 1;
    if (!IsUserClub(g, g.tymy[c])) return;
    const std::string name = PlayerDisplayName(p);
    const std::string log_text = name + " je unaven a nebude moci nastoupit po dobu jednoho týdne.";
    // When the message is not recorded in the log, the user sees a dialog instead.
    if (!RecordMessage(g, log_text)) {
      g.frontend->MessageDialog(
          name, "Tento hráč je unaven a nebude moci nastoupit po dobu jednoho týdne.", "OK");
    }
  });
}

namespace {

void ReportTrainingInjury(Game& g, const Thrac& p, bool goalkeeper) {
  const std::string text = PlayerDisplayName(p) +
                           " se při tréninku zranil a bude se léčit po dobu " +
                           Weeks(p.zraneni, " týdne.", " týdnů.");
  // Only the log line carries the goalkeeper prefix; the dialog shows the plain text.
  if (!RecordMessage(g, goalkeeper ? "Brankář " + text : text)) {
    g.frontend->MessageDialog("Zranění", text, "OK");
  }
}

// A healthy field player of slots from..to, drawn among those who qualify; 0 when none does.
int DrawHealthyFieldPlayer(Game& g, const Ttym& club, int from, int to) {
  // Slots from..to are inclusive; the two ranges used below share slot 11.
  std::vector<int> eligible;
  for (int s = from; s <= to; ++s) {
    const Thrac& p = club.hraci[s];
    if (p.occupied() && !(p.post == "B") && p.zraneni < 1) eligible.push_back(s);
  }
  return eligible.empty() ? 0 : eligible[g.random(static_cast<int>(eligible.size()))];
}

}  // namespace

void TrainingInjuries(Game& g) {
  for (int c = 1; c <= ClubCount(g); ++c) {
    Ttym& club = g.tymy[c];
    std::vector<int> keepers;
    bool keeper_injured = false;
    int injured = 0;
    for (int s = 1; s <= kMaxSquad; ++s) {
      const Thrac& p = club.hraci[s];
      if (!p.occupied()) continue;
      if (p.post == "B") {
        keepers.push_back(s);
        keeper_injured = keeper_injured || p.zraneni >= 1;
      }
      injured += p.zraneni >= 1;
    }
    // A goalkeeper can be hurt only when no goalkeeper is injured, the squad has fewer than 29
    // players and it has a goalkeeper at all; the injury lasts 1..3 weeks.
    if (g.random(60) == 0 && !keeper_injured && PlayerCount(club) < 29 && !keepers.empty()) {
      Thrac& keeper = club.hraci[keepers[g.random(static_cast<int>(keepers.size()))]];
      keeper.zraneni = static_cast<int8_t>(1 + g.random(3));
      if (IsUserClub(g, g.tymy[c])) ReportTrainingInjury(g, keeper, true);
    }
    // A field player can be hurt only while fewer than 2 players of the club (goalkeepers
    // included) are injured.
    if (injured < 2 && g.random(10) == 0) {
      const bool reserves = g.random(2) != 0;
      // One range is drawn from first and the other is tried when it has no healthy field player;
      // if neither has one, the club is skipped.
      int s = reserves ? DrawHealthyFieldPlayer(g, club, 11, 29)
                       : DrawHealthyFieldPlayer(g, club, 1, 11);
      if (s == 0)
        s = reserves ? DrawHealthyFieldPlayer(g, club, 1, 11)
                     : DrawHealthyFieldPlayer(g, club, 11, 29);
      if (s == 0) continue;
      Thrac& p = club.hraci[s];
      p.zraneni = static_cast<int8_t>(1 + g.random(6));
      // The same cap as in HealInjuries, applied at once for the new 1..6 weeks.
      p.kondice = std::max(20.0, std::min(p.kondice, 100.0 - 10 * p.zraneni));
      if (IsUserClub(g, g.tymy[c])) ReportTrainingInjury(g, p, false);
    }
  }
}

void AdaptValueLevels(Game& g) {
  const int level = g.aktliga.uroven;
  const int floor = ValueFloor(level);
  ForEachPlayer(g, [&](int, int, Thrac& p) {
    // Only valued players whose value level is above the league's are moved towards it.
    if (!HasMarketValue(p) || p.urovenceny <= level) return;
    const double average = (p.schopnost1 + p.schopnost2) / 2.0;
    // The transition takes 40 weekly steps of prechodkrok, added on top of the old level's value
    // wherever the value is computed.
    if (p.prechod >= 1 && p.prechod <= 40) {
      ++p.prechod;
    } else if (p.prechod == 0) {
      const int64_t own = PlayerValue(p.schopnost1, p.schopnost2, p.urovenceny);
      if (floor <= average) {
        // E.g. an old value of 100000 and a new one of 60000 give a step of -1000, so after 40
        // weeks the value reaches 60000.
        p.prechodkrok =
            SaturateI32((int64_t{PlayerValue(p.schopnost1, p.schopnost2, level)} - own) / 40);
      } else {
        // Below the floor, the floor's value is scaled by average / floor: floor 30 and average 24
        // give 0.8 of it.
        const double target = double(PlayerValue(floor, floor, level)) *
                              (p.schopnost1 + p.schopnost2) / (2.0 * floor);
        p.prechodkrok = Saturate<int32_t>(std::trunc((target - own) / 40));
      }
      p.prechod = 1;
    } else if (p.prechod >= 41 && average >= floor) {
      p.prechod = 0;
      p.prechodkrok = 0;
      p.urovenceny = static_cast<int8_t>(level);
    }
  });
}

}  // namespace dux
