// Playing a league round: the matches, the table and the order of the steps that follow.
#include "week/league_round.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "club/league_upkeep.h"
#include "competitions/midseason_friendlies.h"
#include "engine/match_day.h"
#include "frontend/frontend.h"
#include "frontend/record_message.h"
#include "frontend/screens.h"
#include "model/money_statement.h"
#include "model/numeric.h"
#include "model/squad.h"
#include "model/world_rules.h"
#include "services/lineup.h"
#include "services/lineup_rules.h"
#include "services/newspaper.h"
#include "services/notify.h"
#include "services/rankings.h"
#include "transfers/club_market.h"
#include "transfers/negotiation.h"
#include "views/fixture_rows.h"
#include "week/world_round.h"

namespace dux {
namespace {

Screens* ScreensOf(Game& g) {
  // In automatic play there are no screens, so every view below is skipped.
  return g.automat ? nullptr : g.frontend->screens();
}

// Reports who cannot play; true when anything was reported.
bool ReportLineupProblems(Game& g) {
  const Ttym& club = g.tymy[g.vastym];
  const std::string caption = g.aktliga.nazevligy.str();
  bool found = false;
  // Starters and substitutes with a ban or injury (nehraje) are reported one message each. A
  // player on loan gets the loan text instead.
  for (int i = 1; i <= kLastSubstitute; ++i) {
    const Thrac& p = club.hraci[i];
    if (!p.occupied() || p.nehraje < 1) continue;
    found = true;
    ShowMessage(
        g, caption,
        PlayerDisplayName(p) +
            (!IsOnLoan(p) ? " nemůže do utkání nastoupit kvůli zranění nebo trestu za karty v lize."
                          : " je na hostování v jiném týmu."));
  }
  // Ended trials are looked for in the whole squad, not only in the match slots.
  for (int i = 1; i <= kMaxSquad; ++i) {
    const Thrac& p = club.hraci[i];
    if (!p.occupied() || !IsTrialEnded(p)) continue;
    found = true;
    ShowMessage(g, caption,
                "Dorostenec " + PlayerDisplayName(p) +
                    " ukončil zkušební působení ve Vašem týmu. Musíte ho odstranit ze sestavy.");
  }
  return found;
}

void PlayRoundMatches(Game& g) {
  const int n = g.aktliga.pocettymu;
  const int round = g.kolo;
  // A schedule with more league weeks than rounds plays nothing in the extra weeks.
  if (round < 1 || round > LeagueRounds(g.aktliga)) return;
  for (int k = 1; k <= n / 2; ++k) {
    const int h = g.rozlosovani[round][k].domaci;
    const int a = g.rozlosovani[round][k].hoste;
    if (h < 1 || h > n || a < 1 || a > n) continue;
    // The current match is reset before each pairing, so nothing carries over from the previous
    // one.
    g.aktzapas = g.prazdnyzapas;
    // The match plays on the league's own records of the two clubs.
    g.zapastymy.Bind(1, g.tymy[h]);
    g.zapastymy.Bind(2, g.tymy[a]);
    PrepareComputerTeams(g);
    // The match is watched if either club's record for this round is marked.
    g.aktzapas.sledovat =
        g.ligovezapasy[h][round].sledovat == 1 || g.ligovezapasy[a][round].sledovat == 1;
    g.aktzapas.strana[1].liga = g.aktliga.klic;
    g.aktzapas.strana[2].liga = g.aktliga.klic;
    PlayMatch(g);
    g.frontend->RepaintWait();
    // The league archive names its sides by club key: the views look the clubs up by it.
    g.aktzapas.strana[1].nazev = g.zapastymy[1].kod;
    g.aktzapas.strana[2].nazev = g.zapastymy[2].kod;
    // The same record is stored under both clubs for the round. UpdateTable reads the home one.
    g.ligovezapasy[h][round] = g.aktzapas;
    g.ligovezapasy[a][round] = g.aktzapas;
    for (int side = 1; side <= 2; ++side) {
      for (Thrac& p : g.zapastymy[side].hraci) {
        // Four league yellows give a ban of 2 and reset the count. A red gives 2 plus g.random(2).
        if (p.zluteliga >= 4) {
          p.trestliga = 2;
          p.zluteliga = 0;
        }
        if (p.cervenaliga >= 1) {
          p.trestliga = static_cast<int8_t>(2 + g.random(2));
          p.cervenaliga = 0;
        }
      }
    }
    g.aktzapas = g.prazdnyzapas;
    g.zapastymy.Clear();
  }
}

// "3. kolo ligy: AC Hvězda Praha – SK Slavia Praha 2:1", the user's match of a round played;
// empty when his club had none.
std::string UserResultNews(const Game& g, int round) {
  for (const FixtureRow& row : FixtureRows(g, round)) {
    if (row.user)
      return std::to_string(round) + ". kolo ligy: " + row.home_name + " – " + row.away_name + " " +
             row.score;
  }
  return {};
}

// The results view counts this round's matches while it is open.
void ShowResults(Game& g, Screens& screens) {
  // hral is still set until UpdateTable books the round. The view therefore sees match counts
  // raised by one while open, and the counts are restored afterwards so the round is counted only
  // once.
  const auto count_round = [&g](int delta) {
    for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
      for (int s = 1; s <= kLastSubstitute; ++s) {
        Thrac& p = g.tymy[c].hraci[s];
        if (p.hral == 1) p.zapasy = static_cast<int8_t>(p.zapasy + delta);
      }
    }
  };
  count_round(+1);
  screens.ShowFixtures(g, "liga", true);
  count_round(-1);
}

// Prize money depends on the league level. A level-1 league with no league above pays more than
// other level-1 leagues.
int WinPrize(const Tliga& l) {
  switch (l.uroven) {
    case 1:
      return l.vyssi.empty() ? 150000 : 50000;
    case 2:
      return 15000;
    default:
      return 1500;
  }
}

int DrawPrize(const Tliga& l) {
  switch (l.uroven) {
    case 1:
      return l.vyssi.empty() ? 50000 : 20000;
    case 2:
      return 5000;
    default:
      return 500;
  }
}

// Gives 3 points for a win and 1 for a draw, plus the league's prize. It credits players who
// played with a match, and goalkeepers ("B") with a clean sheet. It then clears hral and stridani
// for every occupied player, ready for the next match.
void BookSide(Game& g, Ttym& club, int scored, int conceded) {
  int prize = 0;
  if (scored > conceded) {
    club.body += 3;
    prize = WinPrize(g.aktliga);
    ++club.vyhry;
  } else if (scored == conceded) {
    club.body += 1;
    prize = DrawPrize(g.aktliga);
    ++club.remizy;
  } else {
    ++club.prohry;
  }
  AddSaturating(club.penize, prize);
  AddSaturating(club.prijmy[kPrizeMoney], prize);
  club.golydane = static_cast<uint16_t>(club.golydane + scored);
  club.golydostane = static_cast<uint16_t>(club.golydostane + conceded);
  for (Thrac& p : club.hraci) {
    if (!p.occupied()) continue;
    if (p.hral == 1) {
      p.zapasy = SaturateI8(p.zapasy + 1);
      if (p.post == "B" && conceded == 0) p.nuly = SaturateI8(p.nuly + 1);
    }
    p.hral = 0;
    p.stridani.clear();
  }
}

}  // namespace

void CheckUserLineup(Game& g) {
  CheckLineupUntilSettled(g, ReportLineupProblems);
}

// Must run after PlayRoundMatches has stored the round. Running it twice for one round books the
// results twice.
void UpdateTable(Game& g, int round) {
  const int n = g.aktliga.pocettymu;
  if (round < 1 || round > LeagueRounds(g.aktliga)) return;
  for (int k = 1; k <= n / 2; ++k) {
    const int h = g.rozlosovani[round][k].domaci;
    const int a = g.rozlosovani[round][k].hoste;
    if (h < 1 || h > n || a < 1 || a > n) continue;
    const Tzapas& match = g.ligovezapasy[h][round];
    BookSide(g, g.tymy[h], match.strana[1].goly, match.strana[2].goly);
    BookSide(g, g.tymy[a], match.strana[2].goly, match.strana[1].goly);
  }
}

void SortTable(Game& g, int round) {
  const int n = g.aktliga.pocettymu;
  std::vector<int> order(static_cast<size_t>(n));
  std::iota(order.begin(), order.end(), 1);
  const auto standing = [&g](int c) {
    const Ttym& club = g.tymy[c];
    return TableStanding{club.body, club.golydane, club.golydostane};
  };
  const auto moves_up = [&](int lower, int upper) {
    return RanksAbove(standing(lower), standing(upper));
  };
  // A bubble sort of n passes leaves every club in place. Clubs with equal standing keep their
  // slot order.
  for (int pass = 0; pass < n; ++pass) {
    for (int i = 0; i + 1 < n; ++i) {
      if (moves_up(order[i + 1], order[i])) std::swap(order[i], order[i + 1]);
    }
  }
  // Places at half-time are kept only after round LeagueRounds/2, for example round 15 of 30.
  const bool half = round == LeagueRounds(g.aktliga) / 2;
  for (int place = 1; place <= n; ++place) {
    Ttym& club = g.tymy[order[place - 1]];
    club.poradi = static_cast<int8_t>(place);
    if (half) club.poradipolovina = static_cast<int8_t>(place);
  }
}

void PlayLeagueRound(Game& g) {
  Frontend& ui = *g.frontend;
  ui.TraceStep("POKR_L");
  // The round's fixtures only inform; the setting that keeps such views away leaves them to the
  // hub's menu.
  if (Screens* screens = ScreensOf(g); screens != nullptr && !InformativeToNews(g))
    screens->ShowFixtures(g, "liga", false);
  CheckUserLineup(g);

  ui.ShowWait();
  PlayRoundMatches(g);
  if (WorldRulesOf(g).leagues_play) PlayWorldRound(g, g.kolo);
  ui.TraceStep("POKR_L1");
  ui.CloseWait();
  // kolo moves on once the matches are played, so the played round is kolo-1 from here on. pozice
  // advances only outside automatic play.
  ++g.kolo;
  if (!g.automat) ++g.pozice;
  // Results are shown when screens exist. When informative views go to the news, only the user's
  // result line is added instead.
  if (Screens* screens = ScreensOf(g); screens != nullptr && !InformativeToNews(g)) {
    ShowResults(g, *screens);
  } else if (screens != nullptr) {
    AddNews(g, UserResultNews(g, g.kolo - 1));
  }
  const int played = g.kolo - 1;

  RecoverCondition(g);
  ui.TraceStep("POKR_L2");
  ProcessLoans(g);
  ui.TraceStep("POKR_L3");
  HealInjuries(g);
  ui.TraceStep("POKR_L3a");
  ServeLeagueBans(g);
  ui.TraceStep("POKR_3b");
  ProcessYouthTrials(g);
  ui.TraceStep("POKR_L4");
  BuildStadiums(g);
  // Second-half friendlies are arranged only after the middle round.
  if (played == LeagueRounds(g.aktliga) / 2) ArrangeSecondHalfFriendlies(g);
  ui.TraceStep("POKR_L5");
  // A living world's players develop and age at the season's change, by one rule for all.
  if (!WorldRulesOf(g).footballer_ageing) {
    DevelopPlayers(g);
    DeclinePlayers(g);
  }
  ReportUserPlayers(g);
  MarkTiredPlayers(g);
  // The table is booked and then sorted before the career record, the transfer day and the
  // rankings that follow read it.
  UpdateTable(g, played);
  SortTable(g, played);
  ui.TraceStep("POKR_L6");
  RecordCareerTable(g, played);
  ui.TraceStep("POKR_L7");
  TransferDay(g);
  ui.TraceStep("POKR_L8");
  // Only once the last round has been played are pending deals settled.
  if (g.kolo > LeagueRounds(g.aktliga)) SettlePendingDeals(g);
  ui.TraceStep("POKR_L9");
  RankScorers(g);
  ui.TraceStep("POKR_L10");
  RankMarks(g);
  ui.TraceStep("POKR_L11");
  RankGoalkeepers(g);
  ui.TraceStep("POKR_L12");
  AllStars(g);
  TrainingInjuries(g);
  ui.TraceStep("POKR_L13");
  AdaptValueLevels(g);
  ChangeNewspaper(g);
  ui.TraceStep("POKR_L14");
}

}  // namespace dux
