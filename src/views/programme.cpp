// The season programme.
#include "views/programme.h"

#include <algorithm>
#include <array>
#include <vector>

#include "competitions/cup_week.h"
#include "competitions/european_cups.h"
#include "competitions/national_cup.h"
#include "competitions/national_team.h"
#include "model/display_text.h"
#include "model/league_registry.h"
#include "model/schedule_file.h"
#include "model/user_club.h"
#include "season/schedule.h"

namespace dux {
namespace {

// Joins the number and the suffix as given, so Numbered(3, ". kolo") gives "3. kolo". It serves as
// the fallback label when a week count runs past a table of named rounds.
std::string Numbered(int n, const char* what) {
  return std::to_string(n) + what;
}

// The round names of the cups by the week of the competition (1-based).
std::string NationalCupRound(int week) {
  static const std::array<const char*, 6> kNames = {"2. kolo",     "3. kolo",    "4. kolo",
                                                    "Čtvrtfinále", "Semifinále", "Finále"};
  // Week 1 reads kNames[0] and week 6 reads kNames[5]. Any week outside 1..6, such as 0 or 7, gets
  // the numbered label instead of indexing outside the array.
  return week >= 1 && week <= 6 ? kNames[static_cast<size_t>(week - 1)] : Numbered(week, ". kolo");
}

// Weeks below 1 or above kUefaCupRounds get the numbered fallback, so UefaCupRoundName is only
// asked for rounds in range.
std::string UefaRound(int week) {
  return week >= 1 && week <= kUefaCupRounds ? WithTitleSeparator(UefaCupRoundName(week))
                                             : Numbered(week, ". kolo");
}

// This follows the same bounds rule as UefaRound, checked against kChampionsLeagueRounds.
std::string ChampionsLeagueRound(int week) {
  return week >= 1 && week <= kChampionsLeagueRounds
             ? WithTitleSeparator(ChampionsLeagueRoundName(week))
             : Numbered(week, ". kolo");
}

// Returns true when either side of any match of pohar[round] is the user's side. Rounds outside
// 0..kCupRounds are rejected before pohar is indexed.
bool UserInRound(const Game& g, int round) {
  if (round < 0 || round > kCupRounds) return false;
  for (const Tzapas& z : g.cups.pohar[round]) {
    if (IsUserSide(g, z.strana[1]) || IsUserSide(g, z.strana[2])) return true;
  }
  return false;
}

// Scans both entrant lists (b = 1 and 2) for an entry whose league key and name both match the
// user's club. UserSlotValid is checked before tymy[vastym] is read, so an invalid slot matches
// nothing.
bool UserAmongEntrants(const Game& g) {
  for (int b = 1; b <= 2; ++b) {
    for (const Tucastnik& e : g.cups.poharucast[b]) {
      if (UserSlotValid(g) && e.liga == g.aktliga.klic && e.nazev == g.tymy[g.vastym].nazev)
        return true;
    }
  }
  return false;
}

// The national cup's week n plays round n: a round played concerns him when he played in it, a
// round to come while he is in the drawn round or still to enter.
bool UserInNationalCup(const Game& g, int round) {
  // Rounds below the counter poharkolo count as played and are answered from their own draw alone.
  // With next = 3, round 2 asks UserInRound(g, 2). Round 4 asks whether he is in round 3, and if
  // he is not, whether he is still among the entrants.
  const int next = g.cups.poharkolo;
  if (round < next) return UserInRound(g, round);
  if (next >= 1 && next <= kCupRounds && UserInRound(g, next)) return true;
  return UserAmongEntrants(g);
}

// The European places his league earned last season name the clubs of its European rounds.
bool UserInEurope(const Game& g, bool champions) {
  // Membership is decided by whether the club's name appears in the lm or pu list of places earned
  // by his league.
  if (!UserSlotValid(g)) return false;
  const int league = LeagueIndex(g, g.aktliga.klic);
  // A league index outside 1..kMaxLeagues gives false, so evropskamista is never indexed out of
  // range.
  if (league < 1 || league > kMaxLeagues) return false;
  const Tevropskamista& places = g.evropskamista[league];
  const Text<40>& name = g.tymy[g.vastym].nazev;
  if (champions) {
    for (const auto& club : places.lm)
      if (club == name) return true;
  } else {
    for (const auto& club : places.pu)
      if (club == name) return true;
  }
  return false;
}

// Returns true when any club of the block is the user's side.
template <typename Block>
bool UserInBlock(const Game& g, const Block& block) {
  return std::any_of(block.begin(), block.end(),
                     [&g](const Teuro& club) { return IsUserSide(g, club); });
}

// A round counts as drawn as soon as any of matches 1..count has a named side 1. A round whose
// side-1 names are all empty has not been drawn.
template <typename Round>
bool RoundDrawn(const Round& round, int count) {
  for (int k = 1; k <= count; ++k) {
    if (!round[k].strana[1].nazev.empty()) return true;
  }
  return false;
}

// Both sides of matches 1..count are checked. Callers rely on the answer only for a round that
// RoundDrawn reports as drawn.
template <typename Round>
bool UserInDrawnRound(const Game& g, const Round& round, int count) {
  for (int k = 1; k <= count; ++k) {
    if (IsUserSide(g, round[k].strana[1]) || IsUserSide(g, round[k].strana[2])) return true;
  }
  return false;
}

// Whether a European round is his club's. A drawn round is his when he is in it. A round not
// drawn yet is his while he is still in the competition: waiting for the next draw, in a drawn
// round not yet played before it, or seeded into a later stage that has begun by then (a club
// seeded into the groups has no qualifying round). Before the competition is set up the
// places his league earned stand in for it.
bool UserInEuropeanRound(const Game& g, bool champions, int week) {
  const EuropeState& e = g.europe;
  const int rounds = champions ? kChampionsLeagueRounds : kUefaCupRounds;
  // A week outside the competition's round count never concerns him.
  if (week < 1 || week > rounds) return false;
  // The lambdas count, drawn and user_in pick the Champions League or UEFA tables once, so the
  // steps below read the same for both competitions.
  const auto count = [&](int r) {
    return champions ? ChampionsLeagueMatches(g, r) : UefaCupMatches(g, r);
  };
  const auto drawn = [&](int r) {
    return champions ? RoundDrawn(e.lm[r], count(r)) : RoundDrawn(e.pu[r], count(r));
  };
  const auto user_in = [&](int r) {
    return champions ? UserInDrawnRound(g, e.lm[r], count(r))
                     : UserInDrawnRound(g, e.pu[r], count(r));
  };
  const int counter = champions ? e.lmkolo : e.pukolo;
  // A counter below 1 means the competition has no round yet, so the earned places decide.
  if (counter < 1) return UserInEurope(g, champions);
  // A drawn week is answered from its draw alone, whatever his earlier or later stages say.
  if (drawn(week)) return user_in(week);
  // The seeding blocks are 2..4 for the Champions League and 2 only for the UEFA cup. A club in
  // block s joins at week 2s - 1, so a club waiting in block 3 is concerned from week 5 on. The
  // first block that holds him decides.
  const int stages = champions ? 4 : 2;
  for (int stage = 2; stage <= stages; ++stage) {
    const bool waiting =
        champions ? UserInBlock(g, e.lmucast[stage]) : UserInBlock(g, e.puucast[stage]);
    if (waiting) return week >= 2 * stage - 1;
  }
  // While he is in block 1, every undrawn week counts as his.
  if (champions ? UserInBlock(g, e.lmucast[1]) : UserInBlock(g, e.puucast[1])) return true;
  // Otherwise he is still in only if he appears in a drawn round from the counter up to, but not
  // including, the asked week. With counter 2 and week 4, rounds 2 and 3 are checked.
  for (int r = std::max(counter, 1); r < week; ++r) {
    if (drawn(r) && user_in(r)) return true;
  }
  return false;
}

}  // namespace

// Codes without a case of their own, such as the league, friendlies and national-team weeks,
// always concern him.
bool ConcernsUserClub(const Game& g, const ProgrammeRow& row) {
  switch (row.code) {
    case kWeekNationalCup:
      return UserInNationalCup(g, row.round);
    case kWeekSuperCup:
      return IsUserSide(g, g.cups.superpohar.strana[1]) ||
             IsUserSide(g, g.cups.superpohar.strana[2]);
    case kWeekDuxCup: {
      // A DUX round already past is his only when his club was side 2 of pohardux.
      if (row.round < g.cups.pohardukolo) return IsUserSide(g, g.cups.pohardux.strana[2]);
      if (!UserSlotValid(g)) return false;
      // The table's leader plays it; before the first table the places stand in for it.
      for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
        if (g.tymy[c].poradi == 1) return c == g.vastym;
      }
      return g.vastym == 1;
    }
    case kWeekChampionsLeague:
      return UserInEuropeanRound(g, true, row.round);
    case kWeekUefaCup:
      return UserInEuropeanRound(g, false, row.round);
    default:
      return true;
  }
}

SeasonProgramme BuildSeasonProgramme(const Game& g, const std::vector<std::string>& schedule) {
  SeasonProgramme out;
  // CountedWeeks gives one code per counted week, and ExtraRoundsPerHalf tells it how many extra
  // rounds each half adds.
  const std::vector<char> weeks = CountedWeeks(schedule, ExtraRoundsPerHalf(g.aktliga));
  // Counts how many weeks of each code have been seen so far. The index is the code taken as an
  // unsigned byte, so every char value fits in the 256 entries.
  std::array<int, 256> seen{};
  const std::string league = g.aktliga.nazevligy.str();
  // An empty cup name falls back to the generic label.
  const std::string cup =
      g.aktliga.nazevpoharu.empty() ? std::string("Národní pohár") : g.aktliga.nazevpoharu.str();
  for (char code : weeks) {
    // n is the week's number within its own competition. The third league week gets n = 3 and the
    // label "3. kolo".
    const int n = ++seen[static_cast<unsigned char>(code)];
    ProgrammeRow row;
    row.code = code;
    switch (code) {
      case kWeekFriendly:
        row = {code, "Přátelské utkání", Numbered(n, ". zápas")};
        break;
      case kWeekSuperCup:
        row = {code, "Evropský superpohár", "Finále"};
        break;
      case kWeekDuxCup:
        row = {code, "Pohár DUX", "Finále"};
        break;
      case kWeekLeague:
        row = {code, league, Numbered(n, ". kolo")};
        break;
      case kWeekNationalCup:
        row = {code, cup, NationalCupRound(n)};
        break;
      case kWeekNationalTeam:
        row = {code, "Reprezentační utkání", Numbered(n, ". zápas")};
        break;
      case kWeekUefaCup:
        row = {code, "Pohár UEFA", UefaRound(n)};
        break;
      case kWeekChampionsLeague:
        row = {code, "Liga mistrů", ChampionsLeagueRound(n)};
        break;
      default:
        // An unknown code is shown as the character itself, with an empty round column.
        row = {code, std::string(1, code), ""};
        break;
    }
    // Set after the switch because each brace assignment above resets round to its default of 0.
    row.round = n;
    out.programsezony.push_back(code);
    out.rows.push_back(std::move(row));
  }
  // The season-end code after the last counted week makes programsezony one entry longer than
  // rows. NextMatch stops at this code.
  out.programsezony.push_back(kWeekSeasonEnd);
  return out;
}

SeasonProgramme ReadSeasonProgramme(const Game& g) {
  // The schedule file is read from the output folder. Read errors are not caught here and reach
  // the caller.
  return BuildSeasonProgramme(g, ReadSchedule(g.paths.output("rozpis.dux")));
}

int SeasonGaugeMaximum(const Game& g) {
  return SeasonWeeks(g.aktliga);
}

int SeasonGaugePosition(const Game& g) {
  // pozice is the 1-based week to be played, so the position is the number of weeks already
  // played, clamped to 0..maximum. pozice 5 gives 4.
  return std::clamp(g.pozice - 1, 0, SeasonGaugeMaximum(g));
}

std::string SeasonGaugeText(const Game& g) {
  const int weeks = SeasonGaugeMaximum(g);
  const int played = SeasonGaugePosition(g);
  // Once every week has been played, this caption replaces a week number past the end.
  if (played >= weeks) return "sezóna odehrána";
  // A position of 4 in a season of 92 weeks gives "týden 5 z 92".
  return "týden " + std::to_string(played + 1) + " z " + std::to_string(weeks);
}

std::string CurrentWeekLabel(const Game& g, const SeasonProgramme& programme) {
  const int w = g.pozice;
  // A position past the last row, or a current week whose code is the season end, means the season
  // is over.
  if (w > static_cast<int>(programme.rows.size()) || WeekCode(g.tyden) == kWeekSeasonEnd)
    return "Konec sezóny";
  // A position below 1 has no label.
  if (w < 1) return {};
  // The search starts at the row for pozice and skips rows that do not concern his club, so a cup
  // round he is out of is passed over.
  for (size_t k = static_cast<size_t>(w - 1); k < programme.rows.size(); ++k) {
    const ProgrammeRow& row = programme.rows[k];
    if (ConcernsUserClub(g, row)) return row.druh + " – " + row.kolo;
  }
  // Reached when no row that is left concerns him.
  return "Konec sezóny";
}

namespace {

// Matches 1..count of a round's table.
template <typename Round>
std::vector<const Tzapas*> RoundMatches(const Round& round, int count) {
  std::vector<const Tzapas*> matches;
  // The loop also stops at Round::kHi, so a count larger than the table cannot read past its end.
  for (int k = 1; k <= count && k <= Round::kHi; ++k) matches.push_back(&round[k]);
  return matches;
}

// The other side of the user's match among `matches`, with his venue.
std::optional<NextMatchInfo> CupOpponent(const Game& g, const std::vector<const Tzapas*>& matches,
                                         std::string competition) {
  // Returns at the first match where the user is on either side. Side 1 means he plays at home,
  // and side 3 - s is the opponent.
  for (const Tzapas* match : matches) {
    const Tzapas& z = *match;
    for (int s = 1; s <= 2; ++s) {
      if (!IsUserSide(g, z.strana[s])) continue;
      const Tstrana& other = z.strana[3 - s];
      // An opponent that is not known yet (an empty name) gives no match.
      if (other.nazev.empty()) return std::nullopt;
      NextMatchInfo next;
      next.club_name = WithoutWentThrough(other.nazev);
      next.opponent = next.club_name;
      next.competition = std::move(competition);
      next.venue = s == 1 ? "Doma" : "Venku";
      next.league = other.liga.str();
      // The slot is looked up only for an opponent of the user's league; otherwise opponent_slot
      // stays 0.
      if (other.liga == g.aktliga.klic)
        next.opponent_slot = FindTeamByName(g, Text<40>(next.club_name));
      return next;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<NextMatchInfo> NextMatch(const Game& g, const SeasonProgramme& programme) {
  if (!UserSlotValid(g)) return std::nullopt;
  const int rounds = LeagueRounds(g.aktliga);
  // Each cup is looked at in its first week from now, the round it has drawn.
  std::array<bool, 256> looked{};
  // Each friendly week from now plays the next friendly date: a date left free does not hide
  // a friendly booked for a later one.
  int friendly_weeks = 0;
  // Walks programsezony as 1-based weeks, starting from pozice but never below 1.
  for (size_t w = static_cast<size_t>(std::max(1, static_cast<int>(g.pozice)));
       w <= programme.programsezony.size(); ++w) {
    const char code = programme.programsezony[w - 1];
    // The season-end code ends the search with no match.
    if (code == kWeekSeasonEnd) return std::nullopt;
    if (looked[static_cast<unsigned char>(code)]) continue;
    // A cup week is marked before its case runs, so only its first week from now is examined, even
    // if that week gives no match. League and friendly weeks are never marked, so every one of
    // them is examined.
    looked[static_cast<unsigned char>(code)] = code != kWeekLeague && code != kWeekFriendly;
    // The row's round column names the cup round. A week past the last row has none.
    const std::string round_text = w <= programme.rows.size() ? programme.rows[w - 1].kolo : "";
    std::optional<NextMatchInfo> next;
    switch (code) {
      case kWeekLeague: {
        // The league case always ends the search at the first league week. A round counter or an
        // opponent out of range gives none rather than looking further.
        if (g.kolo < 1 || g.kolo > rounds) return std::nullopt;
        // The fixture is read from souperi for the user's slot and the round counter kolo.
        const Tsouper& s = g.souperi[g.vastym][g.kolo];
        if (s.souper < 1 || s.souper > g.aktliga.pocettymu) return std::nullopt;
        NextMatchInfo league;
        league.opponent = g.tymy[s.souper].nazev.str();
        league.competition = std::to_string(g.kolo) + ". kolo ligy";
        league.venue = s.misto.str();
        league.opponent_slot = s.souper;
        league.league = g.aktliga.klic.str();
        league.club_name = league.opponent;
        league.club_key = g.tymy[s.souper].kod.str();
        league.week = static_cast<int>(w);
        league.code = code;
        return league;
      }
      case kWeekSuperCup:
        // The super cup is looked at only while superpoharkolo is at most 1.
        if (g.cups.superpoharkolo > 1) break;
        next = CupOpponent(g, {&g.cups.superpohar}, "Superpohár");
        if (next) next->venue.clear();  // neutral ground
        break;
      case kWeekDuxCup: {
        // Only a league whose vyssi is empty plays it, and only while pohardukolo is at most 1.
        if (g.cups.pohardukolo > 1 || !g.aktliga.vyssi.empty()) break;
        bool leads = false;
        // Here the last club with poradi 1 decides, and no slot counts as leading when no club has
        // a place yet.
        for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
          if (g.tymy[c].poradi == 1) leads = c == g.vastym;
        }
        if (!leads) break;
        next.emplace();
        // The opponent is the national team of the league's country. No venue, slot or club key is
        // set.
        next->opponent = NationalTeamName(g, g.aktliga.zeme).str();
        next->competition = "Pohár DUX";
        break;
      }
      case kWeekNationalCup: {
        const int round = g.cups.poharkolo;
        // The current draw round is used. A counter out of range means there is no drawn round to
        // read.
        if (round < 1 || round > kCupRounds) break;
        next = CupOpponent(g, RoundMatches(g.cups.pohar[round], NationalCupMatches(g, round)),
                           round_text + " národního poháru");
        break;
      }
      case kWeekChampionsLeague: {
        const int round = g.europe.lmkolo;
        if (round < 1 || round > kChampionsLeagueRounds) break;
        next = CupOpponent(g, RoundMatches(g.europe.lm[round], ChampionsLeagueMatches(g, round)),
                           round_text + " ligy mistrů");
        break;
      }
      case kWeekUefaCup: {
        const int round = g.europe.pukolo;
        if (round < 1 || round > kUefaCupRounds) break;
        next = CupOpponent(g, RoundMatches(g.europe.pu[round], UefaCupMatches(g, round)),
                           round_text + " poh. UEFA");
        break;
      }
      case kWeekFriendly: {
        // Each friendly week reached takes the next date. With pratelskekolo 2, the first friendly
        // week looks at date 2 and the second at date 3.
        const int date = g.pratelskekolo + friendly_weeks++;
        if (date < 1 || date > kMaxFriendlies) break;
        const Tpratelsky& f = g.tymy[g.vastym].pratelske[date];
        // An empty opponent code means no friendly is booked for that date, and the walk moves on
        // to later weeks.
        if (f.souperkod.empty()) break;
        next.emplace();
        next->opponent = f.soupernazev.str();
        next->competition = "Přátelské utkání";
        next->venue = f.domavenku.str();
        next->league = Text<10>(f.souperliga).str();
        next->club_name = next->opponent;
        next->club_key = f.souperkod.str();
        // The opponent's league, compared as a four-character key, must match the user's league
        // before FindTeam gives a slot.
        if (Text<4>(f.souperliga) == g.aktliga.klic) next->opponent_slot = FindTeam(g, f.souperkod);
        break;
      }
      default:
        break;
    }
    // The week and the code are stamped on whichever competition produced the match.
    if (next) {
      next->week = static_cast<int>(w);
      next->code = code;
      return next;
    }
  }
  // The programme ran out without a season-end code.
  return std::nullopt;
}

}  // namespace dux
