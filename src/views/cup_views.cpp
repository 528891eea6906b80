// The cup view's rows.
#include "views/cup_views.h"

#include <algorithm>

#include "competitions/cup_week.h"
#include "competitions/european_cups.h"
#include "competitions/national_cup.h"
#include "competitions/national_team.h"
#include "engine/names.h"
#include "model/competition_key.h"
#include "model/display_text.h"
#include "views/national_views.h"

namespace dux {
namespace {

bool IsNational(std::string_view key) {
  return key == kNationalCupKey;
}

bool IsChampions(std::string_view key) {
  return key == kChampionsLeagueKey;
}

bool IsUefa(std::string_view key) {
  return key == kUefaCupKey;
}

bool IsEuropean(std::string_view key) {
  return IsChampions(key) || IsUefa(key);
}

// The competition's round counter is the round to be played next: rounds below it are treated as
// played.
int EuropeanCounter(const Game& g, std::string_view key) {
  return IsChampions(key) ? g.europe.lmkolo : g.europe.pukolo;
}

int EuropeanRounds(std::string_view key) {
  return IsChampions(key) ? kChampionsLeagueRounds : kUefaCupRounds;
}

int EuropeanMatches(const Game& g, std::string_view key, int round) {
  return IsChampions(key) ? ChampionsLeagueMatches(g, round) : UefaCupMatches(g, round);
}

const Tzapas& EuropeanMatch(const Game& g, std::string_view key, int round, int match) {
  return IsChampions(key) ? g.europe.lm[round][match] : g.europe.pu[round][match];
}

// The super cup's and the DUX cup's single record, with its counter.
const Tzapas& SingleMatch(const Game& g, std::string_view key) {
  return key == kSuperCupKey ? g.cups.superpohar : g.cups.pohardux;
}
int SingleCounter(const Game& g, std::string_view key) {
  return key == kSuperCupKey ? g.cups.superpoharkolo : g.cups.pohardukolo;
}

// For the super cup and the DUX cup, round 1 counts as played once their counter has gone past 1.
bool Played(const Game& g, std::string_view key, int round) {
  if (IsNational(key)) return round >= 1 && round < g.cups.poharkolo;
  if (IsEuropean(key)) return round >= 1 && round < EuropeanCounter(g, key);
  return SingleCounter(g, key) > round;
}

std::string Score(const Tzapas& z) {
  return std::to_string(z.strana[1].goly) + ":" + std::to_string(z.strana[2].goly);
}

// A side is the user's only when the user's slot is in range, the side comes from the user's
// league, and its name without the went-through mark equals the club's name. A club of the same
// name from another league therefore does not match.
bool UserNamed(const Game& g, const Tstrana& side) {
  if (g.vastym < 1 || g.vastym > g.aktliga.pocettymu || !(side.liga == g.aktliga.klic))
    return false;
  return WithoutWentThrough(side.nazev) == g.tymy[g.vastym].nazev.str();
}

// Index 0 is blank, so round 1 reads "2. kolo". A round outside 1..kCupRounds gives an empty name.
const char* RoundName(int round) {
  static constexpr const char* kNames[] = {
      "", "2. kolo", "3. kolo", "4. kolo", "Čtvrtfinále", "Semifinále", "Finále"};
  return round >= 1 && round <= kCupRounds ? kNames[round] : "";
}

// Every played match of the competition.
std::vector<const Tzapas*> PlayedMatches(const Game& g, std::string_view key) {
  if (key == kTournamentKey) return TournamentPlayedMatches(g);
  std::vector<const Tzapas*> matches;
  if (IsNational(key)) {
    // Only rounds below the counter are read, and never past kCupRounds.
    for (int r = 1; r < g.cups.poharkolo && r <= kCupRounds; ++r) {
      for (int k = 1; k <= NationalCupMatches(g, r); ++k) matches.push_back(&g.cups.pohar[r][k]);
    }
  } else if (IsEuropean(key)) {
    for (int r = 1; r < EuropeanCounter(g, key) && r <= EuropeanRounds(key); ++r) {
      for (int k = 1; k <= EuropeanMatches(g, key, r); ++k)
        matches.push_back(&EuropeanMatch(g, key, r, k));
    }
  } else if (IsCupViewKey(key) && SingleCounter(g, key) > 1) {
    const Tzapas& z = SingleMatch(g, key);
    if (!z.strana[1].nazev.empty()) matches.push_back(&z);
  }
  return matches;
}

}  // namespace

std::string NationalCupRoundName(int round) {
  return RoundName(round);
}

// Any key not listed here, such as the DUX cup's or the friendlies', is returned unchanged as its
// own details key.
std::string CupDetailsKey(std::string_view key) {
  if (IsNational(key)) return kNationalCupDetailsKey;
  if (key == kSuperCupKey) return kSuperCupDetailsKey;
  if (IsChampions(key)) return kChampionsLeagueDetailsKey;
  if (IsUefa(key)) return kUefaCupDetailsKey;
  if (key == kTournamentKey) return kTournamentDetailsKey;
  return std::string(key);
}

bool IsCupViewKey(std::string_view key) {
  return key == kNationalCupKey || key == kSuperCupKey || key == kDuxCupKey ||
         key == kTournamentKey || key == kFriendliesKey || IsEuropean(key);
}

// Any key that matches none of the earlier cases is named "Pohár DUX".
std::string CupName(const Game& g, std::string_view key) {
  if (key == kTournamentKey) return TournamentName(g.repre.faze);
  if (key == kFriendliesKey) return "Přátelská utkání";
  if (IsNational(key)) {
    return g.aktliga.nazevpoharu.empty() ? std::string("Národní pohár")
                                         : g.aktliga.nazevpoharu.str();
  }
  if (IsChampions(key)) return "Liga mistrů";
  if (IsUefa(key)) return "Pohár UEFA";
  return key == kSuperCupKey ? "Evropský superpohár" : "Pohár DUX";
}

// The tournament and the friendlies are built elsewhere, and an unknown key gives an empty view. A
// single played flag covers the whole round, because each round's matches are played together.
CupView BuildCupView(const Game& g, std::string_view key, int round) {
  if (key == kTournamentKey) return BuildTournamentView(g, round);
  if (key == kFriendliesKey) return BuildFriendlyView(g, round);
  CupView view;
  if (!IsCupViewKey(key)) return view;
  const bool played = Played(g, key, round);
  // A row shows its score only once played, and its watch mark only while still to be played. It
  // is the user's when either side is the user's club.
  const auto add_row = [&](int k, const Tzapas& z, std::string home_info, std::string away_info) {
    CupViewRow row;
    row.match = k;
    row.home = z.strana[1].nazev.str();
    row.away = z.strana[2].nazev.str();
    row.home_info = std::move(home_info);
    row.away_info = std::move(away_info);
    row.played = played;
    row.score = played ? Score(z) : "-:-";
    row.watched = !played && z.sledovat == 1;
    row.user = UserNamed(g, z.strana[1]) || UserNamed(g, z.strana[2]);
    view.rows.push_back(std::move(row));
  };
  if (IsNational(key)) {
    view.caption = CupName(g, key) + " – " + RoundName(round);
    view.headers = {"Domácí tým", "Liga", "Hostující tým", "Liga", "V"};
    for (int k = 1; k <= NationalCupMatches(g, round); ++k) {
      const Tzapas& z = g.cups.pohar[round][k];
      add_row(k, z, std::to_string(z.strana[1].uroven) + ". liga",
              std::to_string(z.strana[2].uroven) + ". liga");
    }
    // The scorer list opens once the first round has been played.
    view.scorers_button = g.cups.poharkolo > 1;
  } else if (IsEuropean(key)) {
    view.caption = CupName(g, key) + " – " +
                   WithTitleSeparator(IsChampions(key) ? ChampionsLeagueRoundName(round)
                                                       : UefaCupRoundName(round));
    view.headers = {"Domácí tým", "Stát", "Hostující tým", "Stát", "V"};
    for (int k = 1; k <= EuropeanMatches(g, key, round); ++k) {
      const Tzapas& z = EuropeanMatch(g, key, round, k);
      // An entry without a home side has not been drawn and is skipped. `row.match` therefore
      // keeps the table entry k, which can differ from the row's position.
      if (z.strana[1].nazev.empty()) continue;
      add_row(k, z, z.strana[1].zeme.str(), z.strana[2].zeme.str());
    }
    view.scorers_button = EuropeanCounter(g, key) > 1;
    // The group-table buttons appear only on the Champions League's group matchdays.
    view.group_buttons = IsChampions(key) && round >= kFirstGroupRound && round <= kLastGroupRound;
  } else {
    view.caption = CupName(g, key);
    view.headers = {"Domácí tým", "Stát", "Hostující tým", "Stát", "V"};
    const Tzapas& z = SingleMatch(g, key);
    if (!z.strana[1].nazev.empty()) add_row(1, z, z.strana[1].zeme.str(), z.strana[2].zeme.str());
    view.scorers_button = SingleCounter(g, key) > 1;
    // The DUX cup is one match with no extra time and no shoot-out: a draw is its result.
    if (key == kDuxCupKey && Played(g, key, 1) && !z.strana[1].nazev.empty() &&
        z.strana[1].goly == z.strana[2].goly)
      view.caption += " – remíza platí, o vítězi se nerozhoduje";
  }
  // The last row of the user's club wins. With none, `selected` stays 0, the first row.
  for (size_t i = 0; i < view.rows.size(); ++i) {
    if (view.rows[i].user) view.selected = static_cast<int>(i);
  }
  return view;
}

// Counters are clamped into the competition's rounds. A national cup whose counter has gone past
// kCupRounds therefore opens at its final. A single-match competition opens at its counter minus
// 1, and at least at 1.
int CupViewOpeningRound(const Game& g, std::string_view key) {
  if (key == kTournamentKey) return TournamentOpeningStage(g);
  if (key == kFriendliesKey) return std::clamp<int>(g.pratelskekolo, 1, kMaxFriendlies);
  if (IsNational(key)) return std::clamp<int>(g.cups.poharkolo, 1, kCupRounds);
  if (IsEuropean(key)) return std::clamp(EuropeanCounter(g, key), 1, EuropeanRounds(key));
  return std::max(1, SingleCounter(g, key) - 1);
}

// Stepping down never refuses. The friendlies stop at kMaxFriendlies without refusing.
int StepCupRound(const Game& g, std::string_view key, int round, int step, bool& refused) {
  refused = false;
  if (step < 0) return std::max(1, round - 1);
  if (key == kFriendliesKey) return std::min(kMaxFriendlies, round + 1);
  if (key == kTournamentKey) {
    // The three group matchdays are drawn at once; a knock-out stage once it is played into.
    if (round >= LastStage(g.repre.faze)) return round;
    // A tournament stage opens when it has already been reached or is still one of the group
    // stages.
    if (round < g.repre.turnajkolo || round < kTournamentGroupStages) return round + 1;
    refused = true;
    return round;
  }
  // The national cup moves on only to a round already reached, that is, drawn.
  if (IsNational(key) && round < g.cups.poharkolo && round < kCupRounds) return round + 1;
  if (IsNational(key) && round >= kCupRounds) return round;  // past the final: silently
  if (IsEuropean(key)) {
    // Example for the UEFA cup: from round 1, which is odd, up to 2 is allowed even while the
    // counter is still 1, because the return leg is drawn with the first leg. From round 2 up to 3
    // is allowed only once the counter has passed 2.
    if (round >= EuropeanRounds(key)) return round;
    const int c = EuropeanCounter(g, key);
    const bool odd = round % 2 == 1;
    // A first leg's return leg is drawn with it; the six group matchdays are drawn at once.
    const bool drawn =
        round < c ||
        (IsChampions(key) &&
         ((c < kFirstGroupRound && odd) || (c > kLastGroupRound && odd) ||
          (c >= kFirstGroupRound && c <= kLastGroupRound && round != kLastGroupRound))) ||
        (IsUefa(key) && odd && round <= kUefaCupRounds - 1);
    if (drawn) return round + 1;
  }
  // Every other case refuses and keeps the round, including a national cup round not yet reached.
  refused = true;
  return round;
}

// Only a drawn match of a round still to be played can be toggled, and not when either side is the
// user's club. The mark alternates between 0 and 1; any other stored value becomes 1.
bool ToggleCupWatch(Game& g, std::string_view key, int round, int match) {
  if (key == kTournamentKey) return ToggleTournamentWatch(g, round, match);
  if (key == kFriendliesKey) return ToggleFriendlyWatch(g, round, match);
  if (!IsCupViewKey(key) || Played(g, key, round)) return false;
  Tzapas* z = nullptr;
  if (IsNational(key)) {
    if (match < 1 || match > NationalCupMatches(g, round)) return false;
    z = &g.cups.pohar[round][match];
  } else if (IsEuropean(key)) {
    if (round < 1 || round > EuropeanRounds(key) || match < 1 ||
        match > EuropeanMatches(g, key, round))
      return false;
    z = IsChampions(key) ? &g.europe.lm[round][match] : &g.europe.pu[round][match];
  } else {
    if (match != 1) return false;
    z = key == kSuperCupKey ? &g.cups.superpohar : &g.cups.pohardux;
  }
  if (z->strana[1].nazev.empty() || UserNamed(g, z->strana[1]) || UserNamed(g, z->strana[2]))
    return false;
  z->sledovat = z->sledovat == 1 ? 0 : 1;
  return true;
}

// The friendlies never give a match here. A round still to be played gives nullptr. For the super
// cup and the DUX cup only match 1 exists.
const Tzapas* CupMatch(const Game& g, std::string_view key, int round, int match) {
  if (key == kTournamentKey) return TournamentMatch(g, round, match);
  if (key == kFriendliesKey) return nullptr;
  if (!IsCupViewKey(key) || !Played(g, key, round)) return nullptr;
  if (IsNational(key)) {
    if (match < 1 || match > NationalCupMatches(g, round)) return nullptr;
    return &g.cups.pohar[round][match];
  }
  if (IsEuropean(key)) {
    if (round > EuropeanRounds(key) || match < 1 || match > EuropeanMatches(g, key, round))
      return nullptr;
    return &EuropeanMatch(g, key, round, match);
  }
  return match == 1 ? &SingleMatch(g, key) : nullptr;
}

// The Champions League always has two pages. The tournament has two when it has more than four
// groups. Any other competition has none.
int GroupTablePages(const Game& g, std::string_view key) {
  if (IsChampions(key)) return 2;
  if (key == kTournamentKey) return TournamentGroups(g.repre) > 4 ? 2 : 1;
  return 0;
}

std::string GroupTablesCaption(const Game& g, std::string_view key) {
  if (key == kTournamentKey) return TournamentTitle(g) + " – Skupiny";
  return kGroupTablesCaption;
}

std::vector<GroupTable> GroupTables(const Game& g, std::string_view key, int page) {
  if (key == kTournamentKey) return TournamentGroupTables(g, page);
  if (IsChampions(key)) return ChampionsLeagueGroupTables(g, page);
  return {};
}

std::vector<GroupTable> ChampionsLeagueGroupTables(const Game& g, int page) {
  std::vector<GroupTable> tables;
  // Page 2 reads groups 5 to 8 and any other page reads groups 1 to 4. The letter follows the
  // group's index, so group 5 is "E".
  const int first = page == 2 ? 5 : 1;
  for (int s = first; s < first + 4; ++s) {
    GroupTable table;
    table.letter = std::string(1, static_cast<char>('A' + s - 1));
    // Each group always gives kGroupClubs rows. An empty slot keeps its place but leaves points
    // and score blank.
    for (int p = 1; p <= kGroupClubs; ++p) {
      const Tskupinatym& t = g.europe.lmtabs[s][p];
      GroupTableRow row;
      row.place = std::to_string(p) + ".";
      row.club = t.nazev.str();
      row.country = t.zeme.str();
      row.points = t.nazev.empty() ? "" : std::to_string(t.body);
      row.score =
          t.nazev.empty() ? "" : std::to_string(t.golydane) + ":" + std::to_string(t.golydostane);
      row.user = UserSlotValid(g) && t.liga == g.aktliga.klic && t.nazev == g.tymy[g.vastym].nazev;
      table.rows.push_back(std::move(row));
    }
    tables.push_back(std::move(table));
  }
  return tables;
}

std::vector<CupScorerRow> CupScorers(const Game& g, std::string_view key) {
  std::vector<CupScorerRow> rows;
  // `keys[i]` belongs to `rows[i]`, so a found key's offset is the row to count on.
  std::vector<std::string> keys;  // the stored name and the club, to tell players apart
  for (const Tzapas* z : PlayedMatches(g, key)) {
    for (int s = 1; s <= 2; ++s) {
      const Tstrana& side = z->strana[s];
      const std::string club = WithoutWentThrough(side.nazev);
      // Only the first ten recorded goals of a side are read, and a negative count reads none.
      const int goals = std::clamp<int>(side.goly, 0, 10);
      for (int k = 1; k <= goals; ++k) {
        // Minute 121 is the shoot-out's credited goal. Goals without a scorer's name are skipped
        // too.
        if (side.minuty[k] == 121 || side.strelci[k].empty()) continue;
        // Joining the stored name and the club with a newline counts a name shared by two clubs as
        // two players.
        const std::string id = std::string(side.strelci[k].raw()) + '\n' + club;
        const auto it = std::find(keys.begin(), keys.end(), id);
        if (it != keys.end()) {
          ++rows[static_cast<size_t>(it - keys.begin())].goals;
          continue;
        }
        keys.push_back(id);
        rows.push_back({0, DisplayName(side.strelci[k]), club, 1});
      }
    }
  }
  // The stable sort keeps equal goal counts in first-seen order. Places then run 1..n even across
  // equal counts.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const CupScorerRow& a, const CupScorerRow& b) { return a.goals > b.goals; });
  for (size_t i = 0; i < rows.size(); ++i) rows[i].place = static_cast<int>(i) + 1;
  return rows;
}

}  // namespace dux
