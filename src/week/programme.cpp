// The season programme.
#include "week/programme.h"

#include <algorithm>
#include <array>

#include "model/schedule_file.h"
#include "week/schedule.h"

namespace dux {
namespace {

// Numbered(3, ". kolo") gives "3. kolo".
std::string Numbered(int n, const char* what) {
  return std::to_string(n) + what;
}

// The round names of the cups by the week of the competition (1-based).
std::string NationalCupRound(int week) {
  // Entry n names the competition's n-th week: week 4 is "Čtvrtfinále". A week past the table
  // falls back to a numbered round, for example "7. kolo".
  static const std::array<const char*, 6> kNames = {"2. kolo",     "3. kolo",    "4. kolo",
                                                    "Čtvrtfinále", "Semifinále", "Finále"};
  return week >= 1 && week <= 6 ? kNames[static_cast<size_t>(week - 1)] : Numbered(week, ". kolo");
}

std::string UefaRound(int week) {
  // Round and return leg alternate through the qualifying and knockout rounds, so each even week
  // is a second leg; the final is the single fifteenth week.
  static const std::array<const char*, 15> kNames = {
      "3. předkolo", "Odvety 3. předkola", "1. kolo",     "Odvety 1. kola",
      "2. kolo",     "Odvety 2. kola",     "3. kolo",     "Odvety 3. kola",
      "4. kolo",     "Odvety 4. kola",     "Čtvrtfinále", "Odvety čtvrtfinále",
      "Semifinále",  "Odvety semifinále",  "Finále"};
  return week >= 1 && week <= 15 ? kNames[static_cast<size_t>(week - 1)] : Numbered(week, ". kolo");
}

std::string ChampionsLeagueRound(int week) {
  // The qualifying rounds and the knockout rounds each come with return legs, while the six group
  // match days and the final are single weeks; a week past the nineteenth gets a plain numbered
  // name.
  static const std::array<const char*, 19> kNames = {"1. předkolo",
                                                     "Odvety 1. předkola",
                                                     "2. předkolo",
                                                     "Odvety 2. předkola",
                                                     "3. předkolo",
                                                     "Odvety 3. předkola",
                                                     "Skupiny - 1. kolo",
                                                     "Skupiny - 2. kolo",
                                                     "Skupiny - 3. kolo",
                                                     "Skupiny - 4. kolo",
                                                     "Skupiny - 5. kolo",
                                                     "Skupiny - 6. kolo",
                                                     "Osmifinále",
                                                     "Odvety osmifinále",
                                                     "Čtvrtfinále",
                                                     "Odvety čtvrtfinále",
                                                     "Semifinále",
                                                     "Odvety semifinále",
                                                     "Finále"};
  return week >= 1 && week <= 19 ? kNames[static_cast<size_t>(week - 1)] : Numbered(week, ". kolo");
}

}  // namespace

SeasonProgramme BuildSeasonProgramme(const Game& g, const std::vector<std::string>& schedule) {
  SeasonProgramme out;
  // The schedule's week codes are taken in season order, with the league's extra rounds per half
  // passed to CountedWeeks.
  const std::vector<char> weeks = CountedWeeks(schedule, ExtraRoundsPerHalf(g.aktliga));
  // A counter for each code, indexed through unsigned char so that any char value fits the 256
  // entries. `n` is how often this code has been met so far: the third league week gets "3. kolo",
  // the second UEFA week "Odvety 3. předkola".
  std::array<int, 256> seen{};
  const std::string league = g.aktliga.nazevligy.str();
  const std::string cup =
      g.aktliga.nazevpoharu.empty() ? std::string("Národní pohár") : g.aktliga.nazevpoharu.str();
  for (char code : weeks) {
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
        // A code with no known competition shows the code character itself as the competition,
        // with no round name.
        row = {code, std::string(1, code), ""};
        break;
    }
    // `programsezony` and `rows` share their indices week by week. The season-end code added after
    // the loop has no row, so `programsezony` holds one entry more than `rows`.
    out.programsezony.push_back(code);
    out.rows.push_back(std::move(row));
  }
  out.programsezony.push_back(kWeekSeasonEnd);
  return out;
}

SeasonProgramme ReadSeasonProgramme(const Game& g) {
  return BuildSeasonProgramme(g, ReadSchedule(g.paths.output("rozpis.dux")));
}

int SeasonGaugeMaximum(const Game& g) {
  return SeasonWeeks(g.aktliga);
}

int SeasonGaugePosition(const Game& g) {
  // `pozice` counts weeks from 1, so the gauge shows the weeks already done. Position 5 gives 4,
  // and the value is kept within 0..SeasonWeeks.
  return std::clamp(g.pozice - 1, 0, SeasonGaugeMaximum(g));
}

std::string CurrentWeekLabel(const Game& g, const SeasonProgramme& programme) {
  const int w = g.pozice;
  // A position past the last row, or a season-end current week, reads "Konec sezóny". Otherwise
  // the row of week `pozice` gives a label such as "Pohár UEFA - Odvety 1. kola".
  if (w > static_cast<int>(programme.rows.size()) || WeekCode(g.tyden) == kWeekSeasonEnd)
    return "Konec sezóny";
  if (w < 1) return {};
  const ProgrammeRow& row = programme.rows[static_cast<size_t>(w - 1)];
  return row.druh + " - " + row.kolo;
}

std::optional<NextMatchInfo> NextMatch(const Game& g, const SeasonProgramme& programme) {
  if (!UserSlotValid(g)) return std::nullopt;
  const int rounds = LeagueRounds(g.aktliga);
  // The search starts at the current week, or at week 1 when `pozice` is below 1, and looks for
  // the first league week before the season-end code.
  for (size_t w = static_cast<size_t>(std::max(1, static_cast<int>(g.pozice)));
       w <= programme.programsezony.size(); ++w) {
    const char code = programme.programsezony[w - 1];
    if (code == kWeekSeasonEnd) return std::nullopt;
    if (code != kWeekLeague) continue;
    if (g.kolo < 1 || g.kolo > rounds) return std::nullopt;
    // The opponent comes from the user's schedule for the current league round `kolo`, not from
    // the week found. A round or an opponent slot outside the league gives no next match.
    const Tsouper& s = g.souperi[g.vastym][g.kolo];
    if (s.souper < 1 || s.souper > g.aktliga.pocettymu) return std::nullopt;
    return NextMatchInfo{g.tymy[s.souper].nazev.str(), std::to_string(g.kolo) + ". kolo ligy",
                         s.misto.str(), s.souper};
  }
  return std::nullopt;
}

}  // namespace dux
