// The national team's and the friendlies' view rows.
#include "views/national_views.h"

#include <algorithm>

#include "competitions/friendlies.h"
#include "competitions/national_data.h"
#include "competitions/national_team.h"
#include "model/competition_key.h"
#include "model/league_registry.h"

namespace dux {
namespace {

std::string Goals(int home, int away) {
  // The score is written as "home:away", for example "2:1".
  return std::to_string(home) + ":" + std::to_string(away);
}

bool StagePlayed(const Game& g, int stage) {
  // turnajkolo is the stage to be played next, so only earlier stages count as played. A stage of
  // 0 or below never does.
  return stage >= 1 && stage < g.repre.turnajkolo;
}

}  // namespace

// Stages 1..3 are group rounds. Later stages are named by their distance from LastStage: with a
// last stage of 7, stages 4..7 are the round of sixteen, the quarter-finals, the semi-finals and
// the final. A stage more than three before the final, or after it, gets an empty name.
std::string TournamentStageName(const Text<2>& faze, int stage) {
  static constexpr const char* kKnockOut[] = {"Osmifinále", "Čtvrtfinále", "Semifinále", "Finále"};
  if (stage >= 1 && stage <= 3) return "Skupiny – " + std::to_string(stage) + ". kolo";
  const int from_final = LastStage(faze) - stage;  // 0 the final
  if (stage > 3 && from_final >= 0 && from_final <= 3) return kKnockOut[3 - from_final];
  return {};
}

std::string TournamentTitle(const Game& g) {
  // Only the phase "ms" uses the world host; every other phase uses the European host. With no
  // host set, the title is the tournament's name alone.
  const Text<3>& host = g.repre.faze == "ms" ? g.engine.hostitelms : g.engine.hostitelme;
  const std::string name = TournamentName(g.repre.faze);
  return host.empty() ? name : CountryName(g, host).str() + ": " + name;
}

std::vector<GroupTable> TournamentGroupTables(const Game& g, int page) {
  const NationalState& n = g.repre;
  std::vector<GroupTable> tables;
  // Page 2 shows groups 5..8 and any other page shows 1..4, never past TournamentGroups(n). Group
  // 1 is lettered A.
  const int first = page == 2 ? 5 : 1;
  for (int gi = first; gi < first + 4 && gi <= TournamentGroups(n); ++gi) {
    GroupTable table;
    table.letter = std::string(1, static_cast<char>('A' + gi - 1));
    int place = 0;
    for (const Tnarodniskupinatym& t : RankedTournamentGroup(n, gi)) {
      GroupTableRow row;
      row.place = std::to_string(++place) + ".";
      row.club = t.nazev.str();
      row.country = t.kod.str();
      // Points and score are filled only for an entry with a name; an unfilled place shows just
      // its number.
      if (!t.nazev.empty()) {
        row.points = std::to_string(t.body);
        row.score = Goals(t.golydane, t.golydostane);
      }
      row.user = !t.kod.empty() && t.kod == g.aktliga.zeme;
      table.rows.push_back(std::move(row));
    }
    tables.push_back(std::move(table));
  }
  return tables;
}

CupView BuildTournamentView(const Game& g, int stage) {
  const NationalState& n = g.repre;
  CupView view;
  view.caption = TournamentTitle(g) + " – " + TournamentStageName(n.faze, stage);
  // The tournament is played on neutral ground: no side is at home.
  view.headers = {"První tým", "Stát", "Druhý tým", "Stát", "V"};
  // The group buttons show for the group stages even when the stage is out of range. An
  // out-of-range stage returns the caption and headers only.
  view.group_buttons = stage >= 1 && stage <= kTournamentGroupStages;
  if (stage < 1 || stage > kTournamentStages) return view;
  const bool played = StagePlayed(g, stage);
  // turnajpocty counts the teams of a stage, and two teams make one match. A pairing with both
  // sides empty is skipped.
  for (int k = 1; k <= n.turnajpocty[stage] / 2; ++k) {
    const Tzapas& z = n.turnaj[stage][k];
    if (z.strana[1].nazev.empty() && z.strana[2].nazev.empty()) continue;
    CupViewRow row;
    row.match = k;
    row.home = z.strana[1].nazev.str();
    row.home_info = z.strana[1].zeme.str();
    row.away = z.strana[2].nazev.str();
    row.away_info = z.strana[2].zeme.str();
    row.played = played;
    row.score = played ? Goals(z.strana[1].goly, z.strana[2].goly) : "-:-";
    row.watched = !played && z.sledovat == 1;
    row.user = z.strana[1].zeme == g.aktliga.zeme || z.strana[2].zeme == g.aktliga.zeme;
    // When several rows involve the user's country, the last one stays selected.
    if (row.user) view.selected = static_cast<int>(view.rows.size());
    view.rows.push_back(std::move(row));
  }
  // The scorers button shows once the first stage has been played.
  view.scorers_button = n.turnajkolo > 1;
  return view;
}

CupView BuildFriendlyView(const Game& g, int date) {
  CupView view;
  view.caption = "Přátelská utkání – " + std::to_string(date) + ". kolo";
  view.headers = {"Domácí tým", "Stát", "Hostující tým", "Stát", "V"};
  if (date < 1 || date > kMaxFriendlies) return view;
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
    const Ttym& club = g.tymy[c];
    const Tpratelsky& f = club.pratelske[date];
    if (f.souperkod.empty()) continue;
    const bool home = f.domavenku == "Doma";
    // A friendly between two clubs of the user's league is stored with both clubs, so only the
    // home club's copy is listed. This keeps each match to one row.
    const bool own_league = Text<4>(f.souperliga) == g.aktliga.klic;
    if (own_league && !home) continue;
    const std::string own_name = club.nazev.str();
    const std::string own_country = g.aktliga.zeme.str();
    const std::string other_name = f.soupernazev.str();
    const std::string other_country = f.souperzeme.str();
    CupViewRow row;
    // The row's match number is the club slot, which is how FriendlyMatchRecord and
    // ToggleFriendlyWatch find the friendly again.
    row.match = c;
    row.home = home ? own_name : other_name;
    row.home_info = home ? own_country : other_country;
    row.away = home ? other_name : own_name;
    row.away_info = home ? other_country : own_country;
    row.played = !f.vysledky[1].kod.empty();
    row.score = row.played ? Goals(f.vysledky[1].goly, f.vysledky[2].goly) : "-:-";
    row.watched = !row.played && f.sledovat == 1;
    row.user = c == g.vastym || (UserSlotValid(g) && f.souperkod == g.tymy[g.vastym].kod);
    if (row.user) view.selected = static_cast<int>(view.rows.size());
    view.rows.push_back(std::move(row));
  }
  return view;
}

std::optional<Tzapas> FriendlyMatchRecord(const Game& g, int date, int club) {
  if (date < 1 || date > kMaxFriendlies || club < 1 || club > g.aktliga.pocettymu) return {};
  const Tpratelsky& f = g.tymy[club].pratelske[date];
  // Only a friendly that has been played gives a record; a played friendly has a code in its first
  // result.
  if (f.souperkod.empty() || f.vysledky[1].kod.empty()) return {};
  const bool home = f.domavenku == "Doma";
  Tzapas z;
  z.divaci = f.divaci;
  z.kapacita = f.kapacita;
  z.stadion = f.misto;
  for (int s = 1; s <= 2; ++s) {
    const Tpratelskastrana& side = f.vysledky[s];
    z.sestavy[s] = f.sestavy[s];
    z.strana[s].nazev = side.nazev;
    z.strana[s].liga = side.liga;
    z.strana[s].goly = side.goly;
    // Side 1 takes the league's country when the club was at home and the opponent's country when
    // it was away; side 2 takes the other one.
    z.strana[s].zeme = (s == 1) == home ? g.aktliga.zeme : f.souperzeme;
    z.strana[s].strelci = side.strelci;
    z.strana[s].minuty = side.minuty;
  }
  return z;
}

std::optional<Tzapas> NationalMatchRecord(const Game& g, int match) {
  const NationalState& n = g.repre;
  // zapasrepre is the next national match, so only matches before it, which have been played, give
  // a record.
  if (match < 1 || match > kNationalMatches || match >= n.zapasrepre) return {};
  const Treprzapas& r = n.zapasy[match];
  if (r.strany[1].zeme.empty() || r.strany[2].zeme.empty()) return {};
  Tzapas z;
  z.divaci = r.divaci;
  z.kapacita = r.kapacita;
  z.stadion = r.stadion;
  for (int s = 1; s <= 2; ++s) {
    const Treprstrana& side = r.strany[s];
    z.sestavy[s] = r.sestavy[s];
    z.strana[s].nazev = NationalTeamName(g, side.zeme);
    z.strana[s].zeme = side.zeme;
    z.strana[s].goly = side.goly;
    // Only the first ten scorer and minute entries of each side are copied.
    for (int k = 1; k <= 10; ++k) {
      z.strana[s].strelci[k] = side.strelci[k];
      z.strana[s].minuty[k] = side.minuty[k];
    }
  }
  return z;
}

std::optional<Tzapas> CupMatchRecord(const Game& g, std::string_view key, int round, int match) {
  // For friendlies, the round is read as the date and the match as the club slot. Other keys copy
  // the match that CupMatch points at, and a null pointer gives no record.
  if (key == kFriendliesKey) return FriendlyMatchRecord(g, round, match);
  if (const Tzapas* z = CupMatch(g, key, round, match)) return *z;
  return {};
}

int TournamentOpeningStage(const Game& g) {
  const NationalState& n = g.repre;
  // Before the tournament starts this opens stage 1, and after it ends it opens the last stage.
  return std::clamp<int>(n.turnajkolo, 1, LastStage(n.faze));
}

std::vector<const Tzapas*> TournamentPlayedMatches(const Game& g) {
  const NationalState& n = g.repre;
  std::vector<const Tzapas*> matches;
  // The loop stops at the first unplayed stage, so the matches come stage by stage up to the
  // current one.
  for (int s = 1; StagePlayed(g, s) && s <= kTournamentStages; ++s) {
    for (int k = 1; k <= n.turnajpocty[s] / 2; ++k) {
      if (!n.turnaj[s][k].strana[1].nazev.empty()) matches.push_back(&n.turnaj[s][k]);
    }
  }
  return matches;
}

const Tzapas* TournamentMatch(const Game& g, int stage, int match) {
  // A match can be opened only in a stage that has been played.
  if (!StagePlayed(g, stage) || match < 1 || match > g.repre.turnajpocty[stage] / 2) return nullptr;
  return &g.repre.turnaj[stage][match];
}

bool ToggleTournamentWatch(Game& g, int stage, int match) {
  NationalState& n = g.repre;
  if (stage < 1 || stage > kTournamentStages || StagePlayed(g, stage) || match < 1 ||
      match > n.turnajpocty[stage] / 2) {
    return false;
  }
  Tzapas& z = n.turnaj[stage][match];
  if (z.strana[1].nazev.empty()) return false;
  // Watching can be toggled only for a filled pairing in a stage not yet played. Any watch value
  // other than 1 becomes 1.
  z.sledovat = z.sledovat == 1 ? 0 : 1;
  return true;
}

bool ToggleFriendlyWatch(Game& g, int date, int club) {
  // The user's own friendlies, whether listed under the user's club or under the opponent, cannot
  // be toggled, and neither can a friendly already played.
  if (date < 1 || date > kMaxFriendlies || club < 1 || club > g.aktliga.pocettymu ||
      club == g.vastym) {
    return false;
  }
  Tpratelsky& f = g.tymy[club].pratelske[date];
  if (f.souperkod.empty() || !f.vysledky[1].kod.empty()) return false;
  if (UserSlotValid(g) && f.souperkod == g.tymy[g.vastym].kod) return false;
  f.sledovat = f.sledovat == 1 ? 0 : 1;
  return true;
}

NationalFixturesView BuildNationalFixtures(const Game& g) {
  const NationalState& n = g.repre;
  NationalFixturesView view;
  view.caption = "Reprezentační zápasy";
  // The picture name is built from at most the first seven characters of the league's country.
  view.picture = "i_s_" + g.aktliga.zeme.str().substr(0, 7) + ".jpg";
  // A row is kept for every national match, so row i - 1 is match i; a match with no sides yet
  // leaves its row blank.
  for (int i = 1; i <= kNationalMatches; ++i) {
    const Treprzapas& z = n.zapasy[i];
    NationalFixtureRow row;
    if (!z.strany[1].zeme.empty()) {
      row.home = NationalTeamName(g, z.strany[1].zeme).str();
      row.away = NationalTeamName(g, z.strany[2].zeme).str();
      row.played = i < n.zapasrepre;
      row.score = row.played ? Goals(z.strany[1].goly, z.strany[2].goly) : "-:-";
      row.watched = !row.played && z.sledovat == 1;
    }
    view.rows.push_back(std::move(row));
  }
  // The selected row is the next match, counted from 0 and clamped to the list; after the last
  // match the last row stays selected.
  view.selected = std::clamp<int>(n.zapasrepre, 1, kNationalMatches) - 1;
  for (int k = 1; k <= 4; ++k) {
    ChampionRow& row = view.champions[static_cast<size_t>(k - 1)];
    if (!n.vitezovems[k].empty()) {
      row.world_team = CountryName(g, n.vitezovems[k]).str();
      row.world_code = n.vitezovems[k].str();
    }
    if (!n.vitezoveme[k].empty()) {
      row.euro_team = CountryName(g, n.vitezoveme[k]).str();
      row.euro_code = n.vitezoveme[k].str();
    }
  }
  // The champions' counters select the row of the tournament to come.
  const bool world = n.faze == "ks" || n.faze == "ms";
  view.champions_selected = std::clamp<int>(world ? n.pocetms : n.pocetme, 0, 3);
  view.groups_shown = IsQualificationPhase(n.faze);
  return view;
}

QualificationGroupView BuildQualificationGroup(const Game& g, int group) {
  const NationalState& n = g.repre;
  QualificationGroupView view;
  // A group outside 1..pocetskupin gives an empty view.
  if (group < 1 || group > n.pocetskupin) return view;
  // The phase "ks" labels the group as World Cup qualification; every other phase labels it as
  // European Championship qualification.
  view.label = std::to_string(group) + ". kvalifikační skupina " + (n.faze == "ks" ? "MS" : "ME");
  for (const Tkvalzapas& f : n.kvalzapasy[group]) {
    if (f.domaci.empty()) continue;
    view.fixtures.push_back({CountryName(g, f.domaci).str(), CountryName(g, f.hoste).str(),
                             f.odehran ? Goals(f.golydomaci, f.golyhoste) : "-:-"});
  }
  int place = 0;
  for (const Tkvalifikant& c : RankedGroup(g, group)) {
    view.table.push_back({std::to_string(++place) + ".", c.nazev.str(), std::to_string(c.body),
                          Goals(c.golydane, c.golydostane)});
  }
  // A full group of kGroupPlaces teams marks two qualifying rows; any smaller group marks one.
  view.qualifying_rows = n.kvalifikace[group].pocet == kGroupPlaces ? 2 : 1;
  return view;
}

int OpeningQualificationGroup(const Game& g) {
  // A user whose country is in no qualification group (a result of 0 or less) opens on group 1.
  return std::max(1, UserQualificationGroup(g));
}

bool ToggleNationalWatch(Game& g, int match) {
  NationalState& n = g.repre;
  // Only matches from zapasrepre on, which have not been played yet, can be toggled, and only when
  // their home side is set.
  if (match < 1 || match > kNationalMatches || match < n.zapasrepre) return false;
  Treprzapas& z = n.zapasy[match];
  if (z.strany[1].zeme.empty()) return false;
  z.sledovat = z.sledovat == 1 ? 0 : 1;
  return true;
}

}  // namespace dux
