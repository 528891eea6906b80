// The tournament: its groups and fixtures, the venues, the stages from the groups to the final,
// the holders and the next host.
#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "competitions/cup_week.h"
#include "competitions/national_data.h"
#include "competitions/national_selection.h"
#include "competitions/national_team.h"
#include "competitions/national_team_parts.h"
#include "frontend/frontend.h"
#include "model/career_files.h"
#include "model/club_file.h"
#include "model/competition_key.h"
#include "model/country_data.h"
#include "model/numeric.h"
#include "model/week_code.h"
#include "services/notify.h"

namespace dux {

// The helpers the national team's files share.
using namespace national;

namespace {

// Teams in each stage: the three group matchdays hold all entrants and each knock-out stage halves
// them; a stage plays half its team count in matches, so 32 gives 16 matches per group matchday.
constexpr int kWorldCupTeams[kTournamentStages] = {32, 32, 32, 16, 8, 4, 2};
constexpr int kEuroTeams[kEuroStages] = {16, 16, 16, 8, 4, 2};
constexpr int kGroupStages = kTournamentGroupStages;
// Shuffles of the knock-out draw before the pairs are taken in rotation: the draw must end.
constexpr int kKnockOutDraws = 100;
// Countries of the national team's friendlies may be this much stronger on average.
constexpr int kFriendlyStrengthMargin = 8;
// At most this many distinct club grounds host the home friendlies.
constexpr int kFriendlyClubStadiums = 8;

// Copies `base` and sets side s, so a knock-out slot can be filled one side at a time while the
// other side is kept.
Tzapas TournamentSide(const Tzapas& base, int s, const Tnarodniskupinatym& team) {
  Tzapas z = base;
  z.strana[s].nazev = team.nazev;
  z.strana[s].zeme = team.kod;
  z.strana[s].liga = team.zdroj;
  z.strana[s].uroven = 1;
  return z;
}

// Each of the three matchdays gives two matches per group from the pairs file, indexing the
// group's places; group gi's matches go to slots (gi - 1) * 2 + 1 and + 2, so group 3 fills slots
// 5 and 6.
void WriteGroupFixtures(Game& g, int groups) {
  NationalState& n = g.repre;
  const std::vector<MatchdayPairs> days = ReadTournamentGroupFixtures(g.paths);
  for (int d = 1; d <= kGroupStages; ++d) {
    for (int gi = 1; gi <= groups; ++gi) {
      for (int m = 1; m <= 2; ++m) {
        const auto [h, a] = days[static_cast<size_t>(d - 1)][static_cast<size_t>(m - 1)];
        Tzapas z = g.prazdnyzapas;
        z = TournamentSide(z, 1, n.skupiny[gi][h]);
        z = TournamentSide(z, 2, n.skupiny[gi][a]);
        n.turnaj[d][(gi - 1) * 2 + m] = z;
      }
    }
  }
}

// zdroj becomes the side's league in PlayNationalMatch, marking a selected or a generated team.
Tnarodniskupinatym Entrant(const Game& g, const Text<3>& kod) {
  Tnarodniskupinatym t;
  t.kod = kod;
  t.nazev = NationalTeamName(g, kod);
  t.zdroj = HasLoadedLeague(g, kod) ? "repre" : "narodni";
  return t;
}

// No message in automatic mode. The text is "Reprezentace se ", then `how`, then "MS." or "ME.",
// so `how` ends with a space.
void TellQualified(Game& g, const Text<2>& tournament, const std::string& how) {
  if (g.automat) return;
  const std::string short_name = tournament == "ms" ? "MS." : "ME.";
  Inform(g, NationalTeamName(g, g.aktliga.zeme).str(), "Reprezentace se " + how + short_name);
}

bool Contains(const Arr<Text<3>, 1, kHostMemory>& list, const Text<3>& kod) {
  return std::any_of(list.begin(), list.end(), [&](const Text<3>& x) { return x == kod; });
}

// The next host of a tournament: not a holder's country (for the World Cup the holder's only),
// not a recent host; a World Cup held in North America is followed by none there. When the
// candidates admit nobody the recent-host rule gives way, then the holder rule.
void DrawNextHost(Game& g, const Text<2>& tournament) {
  NationalState& n = g.repre;
  const std::vector<Text<3>> candidates =
      ReadHostCandidates(g.paths, tournament == "ms" ? kWorldCupHostsFile : kEuroHostsFile);
  // While the World Cup holder's code is in this list, USA and MEX are left out of the World Cup
  // hosts.
  static constexpr const char* kNorthAmerica[] = {"USA", "MEX", "JAM", "COS", "CAN", "TRI"};
  const auto holder_rule = [&](const Text<3>& c) {
    if (tournament == "ms") {
      if (c == n.mistrsvetazeme) return false;
      const bool american_holder =
          std::any_of(std::begin(kNorthAmerica), std::end(kNorthAmerica),
                      [&](const char* k) { return n.mistrsvetazeme == k; });
      return !(american_holder && (c == "USA" || c == "MEX"));
    }
    // The European Championship's host may be neither holder.
    return !(c == n.mistrsvetazeme) && !(c == n.mistrevropyzeme);
  };
  const auto recent_rule = [&](const Text<3>& c) {
    return !Contains(n.poradatelems, c) && !Contains(n.poradatelemee, c);
  };
  std::vector<Text<3>> fitting;
  // Pass 0 applies both rules, pass 1 only the holder rule, pass 2 none; the first pass that
  // admits anyone decides.
  for (int relax = 0; relax < 3 && fitting.empty(); ++relax) {
    for (const Text<3>& c : candidates) {
      if ((relax >= 2 || holder_rule(c)) && (relax >= 1 || recent_rule(c))) fitting.push_back(c);
    }
  }
  // An empty candidate list leaves the host and the memory unchanged and tells nobody.
  if (fitting.empty()) return;
  const Text<3> host = fitting[static_cast<size_t>(g.random(static_cast<int>(fitting.size())))];
  Arr<Text<3>, 1, kHostMemory>& list = tournament == "ms" ? n.poradatelems : n.poradatelemee;
  // The memory shifts down one place, dropping slot 1, and the new host takes the last slot.
  for (int i = 1; i < kHostMemory; ++i) list[i] = list[i + 1];
  list[kHostMemory] = host;
  Host(g, tournament) = host;
  const std::string name = CountryName(g, host).str();
  if (tournament == "ms") {
    Inform(g, "Mistrovství Světa", "Příští Mistrovství Světa bude pořádat " + name + ".");
  } else {
    Inform(g, "Mistrovství Evropy", "Příští Mistrovství Evropy bude pořádat " + name + ".");
  }
}

// Writes into the first free event of the current season; a season outside 1..kMaxSeasons or a
// full list records nothing.
void NoteInCareer(Game& g, const std::string& text) {
  const int season = g.kariera.sezona;
  if (season < 1 || season > kMaxSeasons) return;
  for (Tudalost& e : g.kariera.rocniky[season].udalosti) {
    if (!e.text.empty()) continue;
    e.kolo = g.kolo;
    e.text = text;
    e.doplnek = NationalTeamName(g, g.aktliga.zeme);
    return;
  }
}

// The went-through mark added to a knock-out winner's name is stripped, so it does not pile up
// from stage to stage.
Tnarodniskupinatym TeamOf(const Tzapas& z, int s) {
  Tnarodniskupinatym t;
  t.nazev = WithoutWentThrough(z.strana[s].nazev);
  t.kod = z.strana[s].zeme;
  t.zdroj = z.strana[s].liga;
  return t;
}

// Every place of every group is checked against both sides, so each country of the match is scored
// where it stands.
void ScoreGroupMatch(NationalState& n, const Tzapas& z) {
  for (auto& group : n.skupiny) {
    for (Tnarodniskupinatym& t : group) {
      for (int s = 1; s <= 2; ++s) {
        if (!t.kod.empty() && t.kod == z.strana[s].zeme)
          Score(t.body, t.golydane, t.golydostane, z.strana[s].goly, z.strana[3 - s].goly);
      }
    }
  }
}

// Group gi's winner meets the runner-up of the group the draw pairs with it, in match gi of the
// first knock-out stage; eight groups give eight matches, the 16 teams of that stage.
void DrawFirstKnockOut(Game& g) {
  NationalState& n = g.repre;
  const int groups = TournamentGroups(n);
  const std::vector<int> pairs = DrawKnockOutPairs(g, groups);
  for (int gi = 1; gi <= groups; ++gi) {
    const auto winners = RankedTournamentGroup(n, gi);
    const auto runners = RankedTournamentGroup(n, pairs[static_cast<size_t>(gi - 1)]);
    Tzapas z = g.prazdnyzapas;
    z = TournamentSide(z, 1, winners[0]);
    z = TournamentSide(z, 2, runners[1]);
    n.turnaj[kGroupStages + 1][gi] = z;
  }
}

// An empty side is a bye for the other one; equal goals count for side 1.
int WinnerOf(const Tzapas& z) {
  if (z.strana[2].nazev.empty()) return 1;
  if (z.strana[1].nazev.empty()) return 2;
  return z.strana[1].goly >= z.strana[2].goly ? 1 : 2;
}

void ShowStage(Game& g, int stage) {
  ShowCupView(g, kTournamentKey, stage);
}

}  // namespace

namespace national {

void EnterTournament(Game& g) {
  NationalState& n = g.repre;
  // The tournament follows from the qualification: "ks" leads to the World Cup, any other code to
  // the European Championship.
  const Text<2> tournament = n.faze == "ks" ? Text<2>("ms") : Text<2>("me");
  const int capacity = tournament == "ms" ? 32 : 16;
  std::vector<Text<3>> entrants;
  std::vector<Text<3>> reserves;
  const auto add = [&](const Text<3>& kod) {
    if (!kod.empty() && std::find(entrants.begin(), entrants.end(), kod) == entrants.end())
      entrants.push_back(kod);
  };
  const Text<3>& user = g.aktliga.zeme;
  for (int gi = 1; gi <= n.pocetskupin; ++gi) {
    const std::vector<Tkvalifikant> table = RankedGroup(g, gi);
    // A group of kGroupPlaces sends its top two, any other group its winner; the rest become
    // reserves in group order, each group by rank.
    const size_t through = n.kvalifikace[gi].pocet == kGroupPlaces ? 2 : 1;
    for (size_t p = 0; p < table.size(); ++p) {
      if (p < through) {
        add(table[p].kod);
        if (table[p].kod == user) TellQualified(g, tournament, "kvalifikovala na ");
      } else {
        reserves.push_back(table[p].kod);
      }
    }
  }
  const Text<3> holder = Holder(n, tournament);
  const Text<3> host = Host(g, tournament);
  add(holder);
  if (!holder.empty() && holder == user)
    TellQualified(g, tournament, "jako úřadující vítěz automaticky kvalifikovala na ");
  // A host that holds the title is already in and would otherwise be told twice.
  if (!(host == holder)) {
    add(host);
    if (!host.empty() && host == user)
      TellQualified(g, tournament, "jako pořadatel automaticky kvalifikovala na ");
  }
  // Data that qualify too few fill the groups with the best of the rest, group by group.
  for (size_t r = 0; static_cast<int>(entrants.size()) < capacity && r < reserves.size(); ++r)
    add(reserves[r]);
  // A list longer than the capacity loses the entrants added last.
  if (static_cast<int>(entrants.size()) > capacity) entrants.resize(static_cast<size_t>(capacity));

  // Shuffled before grouping so the groups are drawn at random; entrant k goes to group k / 4 + 1,
  // place k % 4 + 1, so k = 9 is the second of group 3.
  Shuffle(g, entrants);
  n.turnaj = {};
  n.skupiny = {};
  n.turnajstadiony = {};
  n.turnajkapacity = {};
  // 32 entrants make eight groups, 16 make four.
  const int groups = capacity / 4;
  for (size_t k = 0; k < entrants.size(); ++k)
    n.skupiny[static_cast<int>(k) / 4 + 1][static_cast<int>(k) % 4 + 1] = Entrant(g, entrants[k]);
  WriteGroupFixtures(g, groups);
  n.turnajpocty = {};
  for (int s = 1; s <= LastStage(tournament); ++s) {
    n.turnajpocty[s] =
        static_cast<int8_t>(tournament == "ms" ? kWorldCupTeams[s - 1] : kEuroTeams[s - 1]);
  }
  // The tournament starts at its first group matchday and the phase takes the tournament's code.
  n.turnajkolo = 1;
  n.faze = tournament;
}

void SetTournamentSeasonFriendlies(Game& g) {
  NationalState& n = g.repre;
  n.zapasy = {};
  n.zapasrepre = 1;
  const Text<3>& user = g.aktliga.zeme;
  const std::vector<NationalTeamData> teams = ReadNationalTeams(g.paths);
  // 50 stands when the user's country has no data.
  int own = 50;
  for (const auto& t : teams) {
    if (t.kod == user) own = t.AverageSkill();
  }
  std::vector<Text<3>> strong_enough;
  std::vector<Text<3>> others;
  for (const auto& t : teams) {
    if (t.kod == user) continue;
    others.push_back(t.kod);
    // Opponents may be at most kFriendlyStrengthMargin stronger on average: with an own average of
    // 60, those up to 68.
    if (t.AverageSkill() <= own + kFriendlyStrengthMargin) strong_enough.push_back(t.kod);
  }
  // With no other country there are no friendlies; the fixtures stay cleared.
  if (others.empty()) return;
  // Without ten fitting countries the skill rule gives way, then repeats are allowed.
  std::vector<Text<3>> pool = strong_enough.size() >= kNationalMatches ? strong_enough : others;
  std::vector<Text<3>> opponents;
  // Picks are removed from the pool, so no opponent repeats until the pool runs dry and is
  // refilled with every other country.
  while (static_cast<int>(opponents.size()) < kNationalMatches) {
    if (pool.empty()) pool = others;
    const size_t pick = static_cast<size_t>(g.random(static_cast<int>(pool.size())));
    opponents.push_back(pool[pick]);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  std::vector<int> grounds;
  // Club grounds are used only when the user's league has no higher league.
  if (g.aktliga.vyssi.empty()) {
    std::vector<int> clubs(static_cast<size_t>(std::max<int>(g.aktliga.pocettymu, 0)));
    std::iota(clubs.begin(), clubs.end(), 1);
    // Largest capacity first; the stable sort keeps the league's club order on ties, and a stadium
    // name already taken is skipped.
    std::stable_sort(clubs.begin(), clubs.end(),
                     [&g](int a, int b) { return g.tymy[a].kapacita > g.tymy[b].kapacita; });
    for (int c : clubs) {
      const bool seen = std::any_of(grounds.begin(), grounds.end(),
                                    [&](int o) { return g.tymy[o].stadion == g.tymy[c].stadion; });
      if (!seen && static_cast<int>(grounds.size()) < kFriendlyClubStadiums) grounds.push_back(c);
    }
  }
  size_t home_matches = 0;
  for (int i = 1; i <= kNationalMatches; ++i) {
    const Text<3>& other = opponents[static_cast<size_t>(i - 1)];
    // A coin toss decides home or away; home matches take the grounds in order, largest first.
    if (g.random(2) == 0) {
      n.zapasy[i] = NationalFixture(user, other);
      // Fewer grounds than home matches leave the rest to the national stadium.
      if (home_matches < grounds.size())
        n.zapasy[i].tym = static_cast<int8_t>(grounds[home_matches]);
      ++home_matches;
    } else {
      n.zapasy[i] = NationalFixture(other, user);
    }
  }
}

// Leaves the phase, holders and hosts as they are.
void ClearTournament(NationalState& n) {
  n.turnaj = {};
  n.skupiny = {};
  n.turnajpocty = {};
  n.turnajkolo = 0;
  n.turnajstadiony = {};
  n.turnajkapacity = {};
}

void RemoveSquadsFile(Game& g) {
  RemoveCareerFile(g.paths.output(kSquadsFile));
  // Clearing the flag stops BuildNationalSide from looking for squads in a file that is gone.
  g.week.narodnisoubor = 0;
}

}  // namespace national

std::vector<Tnarodniskupinatym> RankedTournamentGroup(const NationalState& n, int gi) {
  std::vector<Tnarodniskupinatym> table(n.skupiny[gi].begin(), n.skupiny[gi].end());
  std::stable_sort(table.begin(), table.end(),
                   [](const Tnarodniskupinatym& a, const Tnarodniskupinatym& b) {
                     // Converted to Tkvalifikant to share BetterInTable; the stable sort keeps the
                     // draw's order for full ties.
                     Tkvalifikant x{a.body, a.golydane, a.golydostane, a.kod, a.nazev};
                     Tkvalifikant y{b.body, b.golydane, b.golydostane, b.kod, b.nazev};
                     return BetterInTable(x, y);
                   });
  return table;
}

int TournamentGroups(const NationalState& n) {
  // The first stage's team count over four: 32 gives 8, 16 gives 4; a cleared tournament gives 0.
  return std::clamp(n.turnajpocty[1] / 4, 0, kTournamentGroups);
}

std::vector<int> DrawKnockOutPairs(Game& g, int groups) {
  std::vector<int> pairs(static_cast<size_t>(groups));
  std::iota(pairs.begin(), pairs.end(), 1);
  // With fewer than two groups the pairs stay as they are, so a lone group's winner meets its own
  // runner-up.
  if (groups < 2) return pairs;
  // Up to kKnockOutDraws shuffles look for a draw in which no group meets itself.
  for (int attempt = 0; attempt < kKnockOutDraws; ++attempt) {
    Shuffle(g, pairs);
    bool valid = true;
    for (int gi = 1; gi <= groups; ++gi) valid = valid && pairs[static_cast<size_t>(gi - 1)] != gi;
    if (valid) return pairs;
  }
  // The winner of each group meets the runner-up of the next.
  for (int gi = 1; gi <= groups; ++gi) pairs[static_cast<size_t>(gi - 1)] = gi % groups + 1;
  // With four groups the rotation gives 2, 3, 4, 1.
  return pairs;
}

bool TournamentRunning(const Game& g) {
  const NationalState& n = g.repre;
  // Running while the phase is a tournament and the stage counter is within its stages; after the
  // final the counter passes LastStage.
  return IsTournamentPhase(n.faze) && n.turnajkolo >= 1 && n.turnajkolo <= LastStage(n.faze);
}

void PrepareTournament(Game& g) {
  NationalState& n = g.repre;
  // Runs only before the first stage.
  if (!TournamentRunning(g) || n.turnajkolo != 1) return;
  Frontend& ui = *g.frontend;
  ui.ShowWait();
  std::vector<Text<3>> codes;
  for (const auto& group : n.skupiny) {
    for (const Tnarodniskupinatym& t : group) {
      // Unlike WriteNationalSquads, the user's country is written too when it takes part.
      if (!t.kod.empty() && HasLoadedLeague(g, t.kod)) codes.push_back(t.kod);
    }
  }
  if (!codes.empty()) {
    const NationalPool pool = ReadNationalPool(g);
    std::vector<Ttym> squads;
    for (const Text<3>& kod : codes) {
      squads.push_back(BuildNationalSelection(g, pool, kod));
      squads.back().nazev = NationalTeamName(g, kod);
    }
    WriteClubFile(g.paths.output(kSquadsFile), squads, ClubFileMode::kRepr);
    g.week.narodnisoubor = 1;
  }
  g.week.narodnivyber = 0;

  // The venues, largest first: the user's league's grounds when the user's country hosts, the
  // host's first league's grounds when it is loaded, else eight plain grounds.
  const Text<3> host = Host(g, n.faze);
  std::vector<std::pair<Text<40>, int32_t>> venues;
  const auto add = [&venues](const Text<40>& name, int32_t capacity) {
    if (name.empty()) return;
    for (const auto& v : venues) {
      if (v.first == name) return;
    }
    venues.emplace_back(name, capacity);
  };
  if (host == g.aktliga.zeme) {
    for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
      // The national stadium is kept out of the ordinary venues, since it hosts the final.
      if (!(g.tymy[c].stadion == n.narodnistadion)) add(g.tymy[c].stadion, g.tymy[c].kapacita);
    }
  } else if (HasLoadedLeague(g, host)) {
    int first = 0;
    for (int l = 1; l <= g.pocetlig; ++l) {
      // The host's league of the lowest uroven is taken, the earlier one on ties.
      if (g.ligy[l].zeme == host && (first == 0 || g.ligy[l].uroven < g.ligy[first].uroven))
        first = l;
    }
    if (IsSafeNamePart(g.ligy[first].klic.raw())) {
      for (const Ttym& club :
           ReadClubFile(g.paths.output(std::string(g.ligy[first].klic.raw()) + "tymy.dux")))
        add(club.stadion, club.kapacita);
    }
  }
  if (venues.empty()) {
    const int32_t capacity = NationalStadium(g.paths, host).kapacita / 2;
    // Eight plain grounds at half the national stadium's capacity.
    for (int k = 0; k < 8; ++k) venues.emplace_back(Text<40>("Stadion"), capacity);
  }
  std::stable_sort(venues.begin(), venues.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  const int count = n.faze == "ms" ? 7 : 3;
  for (int k = 1; k <= count; ++k) {
    // Fewer venues than slots wrap round: three venues fill seven slots as 1, 2, 3, 1, 2, 3, 1.
    const auto& v = venues[static_cast<size_t>(k - 1) % venues.size()];
    n.turnajstadiony[k] = v.first;
    n.turnajkapacity[k] = v.second;
  }
  // The slot after the stages holds the host's national stadium for the final; strtol gives 0 for
  // a capacity that is not a number.
  n.turnajstadiony[kTournamentStages + 1] = CountryInfo(g, host, 'n');
  n.turnajkapacity[kTournamentStages + 1] =
      static_cast<int32_t>(std::strtol(CountryInfo(g, host, 'k').c_str(), nullptr, 10));
  ui.CloseWait();
}

void PlayTournamentStage(Game& g) {
  Frontend& ui = *g.frontend;
  NationalState& n = g.repre;
  if (!TournamentRunning(g)) return;
  ui.TraceStep("POKR_RT");
  ui.ShowWait();
  const int stage = n.turnajkolo;
  const int last = LastStage(n.faze);
  g.tyden = std::string(1, kWeekTournament);
  g.engine.turnaj = n.faze;
  g.engine.kolosouteze = stage;
  ShowStage(g, stage);
  const int matches = n.turnajpocty[stage] / 2;
  const int grounds = n.faze == "ms" ? 7 : 3;
  for (int k = 1; k <= matches; ++k) {
    Tzapas& z = n.turnaj[stage][k];
    // A match missing a side is not played in this loop.
    if (z.strana[1].nazev.empty() || z.strana[2].nazev.empty()) continue;
    // The final goes to the national stadium; other matches rotate through the grounds by their
    // number, so World Cup match 9 plays at ground 2.
    const int venue = stage == last ? kTournamentStages + 1 : (k - 1) % grounds + 1;
    z.stadion = n.turnajstadiony[venue];
    z.kapacita = n.turnajkapacity[venue];
    // An empty venue falls back to the host's national stadium.
    if (z.stadion.empty()) {
      z.stadion = CountryInfo(g, Host(g, n.faze), 'n');
      z.kapacita = static_cast<int32_t>(
          std::strtol(CountryInfo(g, Host(g, n.faze), 'k').c_str(), nullptr, 10));
    }
    PlayNationalMatch(g, z.strana[1].zeme, z.strana[2].zeme, z, false);
    if (stage <= kGroupStages) ScoreGroupMatch(n, z);
  }
  // After the third group matchday the tables are complete and the first knock-out stage is drawn.
  if (stage == kGroupStages) DrawFirstKnockOut(g);
  if (stage > kGroupStages) {
    for (int k = 1; k <= matches; ++k) {
      Tzapas& z = n.turnaj[stage][k];
      // Only a fully empty slot is skipped; one side alone goes through as a bye.
      if (z.strana[1].nazev.empty() && z.strana[2].nazev.empty()) continue;
      const int w = WinnerOf(z);
      const Tnarodniskupinatym winner = TeamOf(z, w);
      if (stage < last) {
        z.strana[w].nazev = winner.nazev.str() + std::string(kWentThrough);
        // Matches k and k + 1 feed one next match: odd k fills side 1, even k side 2, so match 3
        // sends its winner to side 1 and match 4 to side 2 of next match 2.
        Tzapas& next = n.turnaj[stage + 1][(k + 1) / 2];
        next = TournamentSide(next, k % 2 == 1 ? 1 : 2, winner);
        continue;
      }
      HolderName(n, n.faze) = winner.nazev;
      Holder(n, n.faze) = winner.kod;
      auto& winners = n.faze == "ms" ? n.vitezovems : n.vitezoveme;
      // The winners list keeps the newest first, the opposite of the host memory.
      for (int i = kHostMemory; i > 1; --i) winners[i] = winners[i - 1];
      winners[1] = winner.kod;
      if (winner.kod == g.aktliga.zeme) {
        NoteInCareer(g,
                     n.faze == "ms" ? "Reprezentace mistrem světa" : "Reprezentace mistrem Evropy");
      }
    }
  }
  n.turnajkolo = SaturateI8(stage + 1);
  // The stage is shown again, now with its results.
  ShowStage(g, stage);
  if (n.turnajkolo > last) {
    // pocetms and pocetme grow only in AdvanceNationalPhase, so here they count the earlier
    // tournaments.
    const int held = n.faze == "ms" ? n.pocetms : n.pocetme;
    if (held < kTournamentsHeld) DrawNextHost(g, n.faze);
  }
  ui.CloseWait();
}

}  // namespace dux
