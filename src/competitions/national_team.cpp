// The national team's cycle, its weeks and the tournaments.
#include "competitions/national_team.h"

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <string>

#include "club/stadium_building.h"
#include "competitions/cup_week.h"
#include "competitions/generic_team.h"
#include "competitions/national_data.h"
#include "competitions/national_selection.h"
#include "engine/match_day.h"
#include "frontend/frontend.h"
#include "frontend/record_message.h"
#include "frontend/screens.h"
#include "model/career_files.h"
#include "model/club_file.h"
#include "model/country_data.h"
#include "model/national_formation_file.h"
#include "model/numeric.h"
#include "model/week_code.h"
#include "services/lineup.h"
#include "services/notify.h"

namespace dux {
namespace {

constexpr const char* kSquadsFile = "repre.dux";
constexpr int kWorldCupTeams[kTournamentStages] = {32, 32, 32, 16, 8, 4, 2};
constexpr int kEuroTeams[kEuroStages] = {16, 16, 16, 8, 4, 2};
constexpr int kGroupStages = kTournamentGroupStages;
// Shuffles of the knock-out draw before the pairs are taken in rotation: the draw must end.
constexpr int kKnockOutDraws = 100;
// Countries of the national team's friendlies may be this much stronger on average.
constexpr int kFriendlyStrengthMargin = 8;
constexpr int kFriendlyClubStadiums = 8;

Screens* ScreensOf(Game& g) {
  return g.automat ? nullptr : g.frontend->screens();
}

Text<3>& Holder(NationalState& n, const Text<2>& tournament) {
  return tournament == "ms" ? n.mistrsvetazeme : n.mistrevropyzeme;
}
Text<40>& HolderName(NationalState& n, const Text<2>& tournament) {
  return tournament == "ms" ? n.mistrsveta : n.mistrevropy;
}
Text<3>& Host(Game& g, const Text<2>& tournament) {
  return tournament == "ms" ? g.engine.hostitelms : g.engine.hostitelme;
}

template <typename T>
void Shuffle(Game& g, std::vector<T>& items) {
  for (size_t i = 0; i < items.size(); ++i) {
    std::swap(items[i], items[static_cast<size_t>(g.random(static_cast<int>(items.size())))]);
  }
}

bool BetterInTable(const Tkvalifikant& a, const Tkvalifikant& b) {
  if (a.body != b.body) return a.body > b.body;
  const int64_t da = int64_t{a.golydane} - a.golydostane;
  const int64_t db = int64_t{b.golydane} - b.golydostane;
  if (da != db) return da > db;
  return a.golydane > b.golydane;
}

void Score(int32_t& body, int32_t& dane, int32_t& dostane, int own, int other) {
  AddSaturating(dane, own);
  AddSaturating(dostane, other);
  if (own > other) AddSaturating(body, 3);
  if (own == other) AddSaturating(body, 1);
}

// --- Sides ---

// The user's national team from the nominations: home players by their national squad slot,
// players abroad from the list of nominees.
bool NominatedSquad(Game& g, Ttym& out) {
  int filled = 0;
  for (int i = 1; i <= kNationalSquad && filled < kMaxSquad; ++i) {
    const Thrac* home = nullptr;
    for (int c = 1; c <= g.aktliga.pocettymu && home == nullptr; ++c) {
      for (const Thrac& p : g.tymy[c].hraci) {
        if (p.occupied() && p.reprezentace == i) home = &p;
      }
    }
    Thrac p;
    if (home != nullptr) {
      p = *home;
    } else if (const Tnominovany& n = g.week.nominovani[i]; !n.jmeno.empty()) {
      p.jmeno = n.jmeno;
      p.schopnost1 = n.schopnost1;
      p.schopnost2 = n.schopnost2;
      p.vek = n.vek;
      p.post = n.post;
      p.stat = g.aktliga.zeme;
      p.kondice = 100;
    } else {
      continue;
    }
    // Club bans do not reach the national team; nobody injured was nominated.
    p.nehraje = 0;
    p.hral = 0;
    p.stridani.clear();
    out.hraci[++filled] = p;
  }
  return filled >= kStarters;
}

// The national team of a country for a match (the user's country from its nominations when
// `nominations` is set): a country with a loaded league fields its best players (from the
// squads file, or selected now when the file does not hold it), any other a generated team.
void BuildNationalSide(Game& g, const Text<3>& kod, Ttym& out, bool nominations) {
  out = g.BlankClub;
  const bool user_country = kod == g.aktliga.zeme;
  if (!(nominations && user_country && NominatedSquad(g, out))) {
    out = g.BlankClub;
    if (HasLoadedLeague(g, kod)) {
      const bool filed =
          g.week.narodnisoubor != 0 &&
          LoadClub(g.paths.output(kSquadsFile), Text<8>(kod), out, ClubFileMode::kRepr);
      if (!filed) out = BuildNationalSelection(g, kod);
    } else {
      const auto data = FindNationalTeam(g.paths, kod);
      BuildGenericTeam(g, out, data ? data->skills : kFallbackSkills, kod);
    }
  }
  const CountryData stadium = NationalStadium(g.paths, kod);
  out.nazev = NationalTeamName(g, kod);
  out.kratkynazev = out.nazev;
  out.kod = kod;
  out.zeme = kod;
  out.uroven = 1;
  out.stadion = stadium.stadion;
  out.kapacita = stadium.kapacita;
  if (user_country && !g.repre.narodnistadion.empty()) {
    out.stadion = g.repre.narodnistadion;
    out.kapacita = g.repre.narodnikapacita;
  }
}

// Plays home against away into `match`. A national team match is played at the home side's
// ground, or at `ground` when it names one; a tournament's match at the venue in `match`.
void PlayNationalMatch(Game& g, const Text<3>& home, const Text<3>& away, Tzapas& match,
                       bool nominations, const Ttym* ground = nullptr) {
  ClearMatchSlots(g);
  BuildNationalSide(g, home, g.zapastymy[1], nominations);
  BuildNationalSide(g, away, g.zapastymy[2], nominations);
  if (ground != nullptr) {
    g.zapastymy[1].stadion = ground->stadion;
    g.zapastymy[1].kapacita = ground->kapacita;
  }
  for (int s = 1; s <= 2; ++s) {
    Tstrana& side = match.strana[s];
    if (side.nazev.empty()) side.nazev = g.zapastymy[s].nazev;
    side.zeme = g.zapastymy[s].zeme;
    side.uroven = 1;
    if (side.liga.empty()) side.liga = HasLoadedLeague(g, side.zeme) ? "repre" : "narodni";
  }
  PlayCupMatch(g, match);
  ClearMatchSlots(g);
}

void StoreNationalMatch(Treprzapas& r, const Tzapas& z) {
  r.stadion = z.stadion;
  r.kapacita = z.kapacita;
  r.divaci = z.divaci;
  for (int s = 1; s <= 2; ++s) {
    r.sestavy[s] = z.sestavy[s];
    Treprstrana& side = r.strany[s];
    side.goly = z.strana[s].goly;
    for (int k = 1; k <= 10; ++k) {
      side.strelci[k] = z.strana[s].strelci[k];
      side.minuty[k] = z.strana[s].minuty[k];
    }
  }
}

// --- Qualification ---

// The qualification fixtures of the current matchday in every group; a group of five leaves a
// country free (an empty side).
void FillMatchday(Game& g) {
  NationalState& n = g.repre;
  n.kvalzapasy = {};
  const int m = n.zapasrepre;
  if (m < 1 || m > kQualificationMatchdays) return;
  const std::vector<MatchdayPairs> days = ReadQualificationFixtures(g.paths);
  for (int gi = 1; gi <= n.pocetskupin; ++gi) {
    const Tkvalskupina& group = n.kvalifikace[gi];
    for (int k = 1; k <= kGroupFixtures; ++k) {
      const auto [h, a] = days[static_cast<size_t>(m - 1)][static_cast<size_t>(k - 1)];
      if (h > group.pocet || a > group.pocet) continue;
      n.kvalzapasy[gi][k].domaci = group.zeme[h].kod;
      n.kvalzapasy[gi][k].hoste = group.zeme[a].kod;
    }
  }
}

Tkvalifikant* GroupEntry(NationalState& n, int group, const Text<3>& kod) {
  for (int p = 1; p <= n.kvalifikace[group].pocet; ++p) {
    if (n.kvalifikace[group].zeme[p].kod == kod) return &n.kvalifikace[group].zeme[p];
  }
  return nullptr;
}

void RecordQualifier(NationalState& n, int group, Tkvalzapas& f, int home_goals, int away_goals) {
  f.golydomaci = SaturateI8(home_goals);
  f.golyhoste = SaturateI8(away_goals);
  f.odehran = 1;
  Tkvalifikant* h = GroupEntry(n, group, f.domaci);
  Tkvalifikant* a = GroupEntry(n, group, f.hoste);
  if (h != nullptr) Score(h->body, h->golydane, h->golydostane, home_goals, away_goals);
  if (a != nullptr) Score(a->body, a->golydane, a->golydostane, away_goals, home_goals);
}

// The pots fill the groups block by block: a pot of a countries fills a/6 groups of its own,
// its first a/6 countries place 1 of them in random order, the next place 2, and so on.
void DrawGroups(Game& g, const std::vector<QualificationPot>& pots) {
  NationalState& n = g.repre;
  n.kvalifikace = {};
  n.pocetskupin = 0;
  const std::vector<NationalTeamData> teams = ReadNationalTeams(g.paths);
  const auto name = [&](const Text<3>& kod) {
    for (const auto& t : teams) {
      if (t.kod == kod) return t.nazev;
    }
    return Text<40>(kod);
  };
  int first = 1;
  for (const QualificationPot& pot : pots) {
    const int groups = static_cast<int>(pot.countries.size()) / kGroupPlaces;
    for (int place = 1; place <= kGroupPlaces; ++place) {
      std::vector<int> open;
      for (int gi = first; gi < first + groups; ++gi) open.push_back(gi);
      for (int j = 0; j < groups; ++j) {
        const size_t pick = static_cast<size_t>(g.random(static_cast<int>(open.size())));
        const int gi = open[pick];
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(pick));
        Tkvalifikant& entry = n.kvalifikace[gi].zeme[place];
        entry = Tkvalifikant{};
        entry.kod = pot.countries[static_cast<size_t>((place - 1) * groups + j)];
        entry.nazev = name(entry.kod);
      }
    }
    for (int gi = first; gi < first + groups; ++gi) n.kvalifikace[gi].pocet = kGroupPlaces;
    first += groups;
  }
  n.pocetskupin = static_cast<int8_t>(first - 1);
}

void RemoveFromGroups(NationalState& n, const Text<3>& kod) {
  if (kod.empty()) return;
  for (int gi = 1; gi <= n.pocetskupin; ++gi) {
    Tkvalskupina& group = n.kvalifikace[gi];
    for (int p = 1; p <= group.pocet; ++p) {
      if (!(group.zeme[p].kod == kod)) continue;
      for (int q = p; q < group.pocet; ++q) group.zeme[q] = group.zeme[q + 1];
      group.zeme[group.pocet] = Tkvalifikant{};
      --group.pocet;
      break;
    }
  }
}

// A group left with four countries takes the first of a full group: both count five.
void MendShortGroups(Game& g) {
  NationalState& n = g.repre;
  for (int gi = 1; gi <= n.pocetskupin; ++gi) {
    Tkvalskupina& group = n.kvalifikace[gi];
    if (group.pocet != 4) continue;
    std::vector<int> full;
    for (int o = 1; o <= n.pocetskupin; ++o) {
      if (o != gi && n.kvalifikace[o].pocet == kGroupPlaces) full.push_back(o);
    }
    if (full.empty()) continue;
    Tkvalskupina& other =
        n.kvalifikace[full[static_cast<size_t>(g.random(static_cast<int>(full.size())))]];
    group.zeme[5] = group.zeme[1];
    group.zeme[1] = other.zeme[1];
    for (int q = 1; q < other.pocet; ++q) other.zeme[q] = other.zeme[q + 1];
    other.zeme[other.pocet] = Tkvalifikant{};
    group.pocet = 5;
    other.pocet = 5;
  }
}

Treprzapas NationalFixture(const Text<3>& home, const Text<3>& away) {
  Treprzapas z;
  z.strany[1].zeme = home;
  z.strany[2].zeme = away;
  return z;
}

// The user's ten qualification matches from the group's fixtures; outside any group, friendlies
// against countries that a group of five leaves free on that matchday.
void SetQualificationMatches(Game& g) {
  NationalState& n = g.repre;
  n.zapasy = {};
  n.zapasrepre = 1;
  const Text<3>& user = g.aktliga.zeme;
  const std::vector<MatchdayPairs> days = ReadQualificationFixtures(g.paths);
  const int ug = UserQualificationGroup(g);
  int place = 0;
  if (ug != 0) {
    for (int p = 1; p <= n.kvalifikace[ug].pocet; ++p) {
      if (n.kvalifikace[ug].zeme[p].kod == user) place = p;
    }
  }
  for (int m = 1; m <= kQualificationMatchdays; ++m) {
    const MatchdayPairs& day = days[static_cast<size_t>(m - 1)];
    if (ug != 0) {
      const Tkvalskupina& group = n.kvalifikace[ug];
      for (const auto& [h, a] : day) {
        if ((h == place || a == place) && h <= group.pocet && a <= group.pocet)
          n.zapasy[m] = NationalFixture(group.zeme[h].kod, group.zeme[a].kod);
      }
      continue;
    }
    std::vector<Text<3>> free;
    for (int gi = 1; gi <= n.pocetskupin; ++gi) {
      const Tkvalskupina& group = n.kvalifikace[gi];
      if (group.pocet != 5) continue;
      for (const auto& [h, a] : day) {
        if (h == 6 && a <= 5) free.push_back(group.zeme[a].kod);
        if (a == 6 && h <= 5) free.push_back(group.zeme[h].kod);
      }
    }
    if (free.empty()) continue;
    const Text<3> other = free[static_cast<size_t>(g.random(static_cast<int>(free.size())))];
    n.zapasy[m] = g.random(2) == 0 ? NationalFixture(user, other) : NationalFixture(other, user);
  }
}

void DrawQualification(Game& g, const char* pots_file, const Text<2>& tournament) {
  DrawGroups(g, ReadQualificationPots(g.paths, pots_file));
  NationalState& n = g.repre;
  RemoveFromGroups(n, Holder(n, tournament));
  RemoveFromGroups(n, Host(g, tournament));
  MendShortGroups(g);
  n.kvalzapasy = {};
  SetQualificationMatches(g);
}

// --- The tournament ---

Tzapas TournamentSide(const Tzapas& base, int s, const Tnarodniskupinatym& team) {
  Tzapas z = base;
  z.strana[s].nazev = team.nazev;
  z.strana[s].zeme = team.kod;
  z.strana[s].liga = team.zdroj;
  z.strana[s].uroven = 1;
  return z;
}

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

Tnarodniskupinatym Entrant(const Game& g, const Text<3>& kod) {
  Tnarodniskupinatym t;
  t.kod = kod;
  t.nazev = NationalTeamName(g, kod);
  t.zdroj = HasLoadedLeague(g, kod) ? "repre" : "narodni";
  return t;
}

void TellQualified(Game& g, const Text<2>& tournament, const std::string& how) {
  if (g.automat) return;
  const std::string short_name = tournament == "ms" ? "MS." : "ME.";
  Inform(g, NationalTeamName(g, g.aktliga.zeme).str(), "Reprezentace se " + how + short_name);
}

// The end of a qualification: group winners (and runners-up of groups of six), the holder and
// the host enter the tournament's groups.
void EnterTournament(Game& g) {
  NationalState& n = g.repre;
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
  if (!(host == holder)) {
    add(host);
    if (!host.empty() && host == user)
      TellQualified(g, tournament, "jako pořadatel automaticky kvalifikovala na ");
  }
  // Data that qualify too few fill the groups with the best of the rest, group by group.
  for (size_t r = 0; static_cast<int>(entrants.size()) < capacity && r < reserves.size(); ++r)
    add(reserves[r]);
  if (static_cast<int>(entrants.size()) > capacity) entrants.resize(static_cast<size_t>(capacity));

  Shuffle(g, entrants);
  n.turnaj = {};
  n.skupiny = {};
  n.turnajstadiony = {};
  n.turnajkapacity = {};
  const int groups = capacity / 4;
  for (size_t k = 0; k < entrants.size(); ++k)
    n.skupiny[static_cast<int>(k) / 4 + 1][static_cast<int>(k) % 4 + 1] = Entrant(g, entrants[k]);
  WriteGroupFixtures(g, groups);
  n.turnajpocty = {};
  for (int s = 1; s <= LastStage(tournament); ++s) {
    n.turnajpocty[s] =
        static_cast<int8_t>(tournament == "ms" ? kWorldCupTeams[s - 1] : kEuroTeams[s - 1]);
  }
  n.turnajkolo = 1;
  n.faze = tournament;
}

// A tournament season's ten friendlies against countries at most a little stronger; home
// matches go to the largest club grounds of a top league first.
void SetTournamentSeasonFriendlies(Game& g) {
  NationalState& n = g.repre;
  n.zapasy = {};
  n.zapasrepre = 1;
  const Text<3>& user = g.aktliga.zeme;
  const std::vector<NationalTeamData> teams = ReadNationalTeams(g.paths);
  int own = 50;
  for (const auto& t : teams) {
    if (t.kod == user) own = t.AverageSkill();
  }
  std::vector<Text<3>> strong_enough;
  std::vector<Text<3>> others;
  for (const auto& t : teams) {
    if (t.kod == user) continue;
    others.push_back(t.kod);
    if (t.AverageSkill() <= own + kFriendlyStrengthMargin) strong_enough.push_back(t.kod);
  }
  if (others.empty()) return;
  // Without ten fitting countries the skill rule gives way, then repeats are allowed.
  std::vector<Text<3>> pool = strong_enough.size() >= kNationalMatches ? strong_enough : others;
  std::vector<Text<3>> opponents;
  while (static_cast<int>(opponents.size()) < kNationalMatches) {
    if (pool.empty()) pool = others;
    const size_t pick = static_cast<size_t>(g.random(static_cast<int>(pool.size())));
    opponents.push_back(pool[pick]);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  std::vector<int> grounds;
  if (g.aktliga.vyssi.empty()) {
    std::vector<int> clubs(static_cast<size_t>(std::max<int>(g.aktliga.pocettymu, 0)));
    std::iota(clubs.begin(), clubs.end(), 1);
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
  g.week.narodnisoubor = 0;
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
  static constexpr const char* kNorthAmerica[] = {"USA", "MEX", "JAM", "COS", "CAN", "TRI"};
  const auto holder_rule = [&](const Text<3>& c) {
    if (tournament == "ms") {
      if (c == n.mistrsvetazeme) return false;
      const bool american_holder =
          std::any_of(std::begin(kNorthAmerica), std::end(kNorthAmerica),
                      [&](const char* k) { return n.mistrsvetazeme == k; });
      return !(american_holder && (c == "USA" || c == "MEX"));
    }
    return !(c == n.mistrsvetazeme) && !(c == n.mistrevropyzeme);
  };
  const auto recent_rule = [&](const Text<3>& c) {
    return !Contains(n.poradatelems, c) && !Contains(n.poradatelemee, c);
  };
  std::vector<Text<3>> fitting;
  for (int relax = 0; relax < 3 && fitting.empty(); ++relax) {
    for (const Text<3>& c : candidates) {
      if ((relax >= 2 || holder_rule(c)) && (relax >= 1 || recent_rule(c))) fitting.push_back(c);
    }
  }
  if (fitting.empty()) return;
  const Text<3> host = fitting[static_cast<size_t>(g.random(static_cast<int>(fitting.size())))];
  Arr<Text<3>, 1, kHostMemory>& list = tournament == "ms" ? n.poradatelems : n.poradatelemee;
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

Tnarodniskupinatym TeamOf(const Tzapas& z, int s) {
  Tnarodniskupinatym t;
  t.nazev = WithoutWentThrough(z.strana[s].nazev);
  t.kod = z.strana[s].zeme;
  t.zdroj = z.strana[s].liga;
  return t;
}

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

int WinnerOf(const Tzapas& z) {
  if (z.strana[2].nazev.empty()) return 1;
  if (z.strana[1].nazev.empty()) return 2;
  return z.strana[1].goly >= z.strana[2].goly ? 1 : 2;
}

void ShowStage(Game& g, int stage) {
  ShowCupView(g, "rt", stage);
}

}  // namespace

bool IsQualificationPhase(const Text<2>& faze) {
  return faze == "ks" || faze == "ke";
}

bool IsTournamentPhase(const Text<2>& faze) {
  return faze == "ms" || faze == "me";
}

std::string TournamentName(const Text<2>& faze) {
  return faze == "ms" || faze == "ks" ? "Mistrovství Světa" : "Mistrovství Evropy";
}

Text<40> NationalTeamName(const Game& g, const Text<3>& kod) {
  if (kod == g.aktliga.zeme && !g.aktliga.nazevreprezentace.empty())
    return g.aktliga.nazevreprezentace;
  return CountryName(g, kod);
}

int UserQualificationGroup(const Game& g) {
  const NationalState& n = g.repre;
  for (int gi = 1; gi <= n.pocetskupin; ++gi) {
    for (int p = 1; p <= n.kvalifikace[gi].pocet; ++p) {
      if (n.kvalifikace[gi].zeme[p].kod == g.aktliga.zeme) return gi;
    }
  }
  return 0;
}

std::vector<Tkvalifikant> RankedGroup(const Game& g, int group) {
  const Tkvalskupina& q = g.repre.kvalifikace[group];
  std::vector<Tkvalifikant> table;
  for (int p = 1; p <= q.pocet; ++p) table.push_back(q.zeme[p]);
  std::stable_sort(table.begin(), table.end(), BetterInTable);
  return table;
}

std::vector<Tnarodniskupinatym> RankedTournamentGroup(const NationalState& n, int gi) {
  std::vector<Tnarodniskupinatym> table(n.skupiny[gi].begin(), n.skupiny[gi].end());
  std::stable_sort(table.begin(), table.end(),
                   [](const Tnarodniskupinatym& a, const Tnarodniskupinatym& b) {
                     Tkvalifikant x{a.body, a.golydane, a.golydostane, a.kod, a.nazev};
                     Tkvalifikant y{b.body, b.golydane, b.golydostane, b.kod, b.nazev};
                     return BetterInTable(x, y);
                   });
  return table;
}

int TournamentGroups(const NationalState& n) {
  return std::clamp(n.turnajpocty[1] / 4, 0, kTournamentGroups);
}

std::vector<int> DrawKnockOutPairs(Game& g, int groups) {
  std::vector<int> pairs(static_cast<size_t>(groups));
  std::iota(pairs.begin(), pairs.end(), 1);
  if (groups < 2) return pairs;
  for (int attempt = 0; attempt < kKnockOutDraws; ++attempt) {
    Shuffle(g, pairs);
    bool valid = true;
    for (int gi = 1; gi <= groups; ++gi) valid = valid && pairs[static_cast<size_t>(gi - 1)] != gi;
    if (valid) return pairs;
  }
  // The winner of each group meets the runner-up of the next.
  for (int gi = 1; gi <= groups; ++gi) pairs[static_cast<size_t>(gi - 1)] = gi % groups + 1;
  return pairs;
}

void RefreshNationalStadium(Game& g) {
  NationalState& n = g.repre;
  if (n.stadionzeme == g.aktliga.zeme && !n.narodnistadion.empty()) return;
  const CountryData c = NationalStadium(g.paths, g.aktliga.zeme);
  n.stadionzeme = g.aktliga.zeme;
  n.narodnistadion = c.stadion;
  n.narodnikapacita = c.kapacita;
}

void SetUpNationalTeam(Game& g) {
  NationalState& n = g.repre;
  n = NationalState{};
  const TitleHolders holders = ReadTitleHolders(g.paths);
  n.mistrsvetazeme = holders.mistrsveta;
  n.mistrsveta = CountryName(g, holders.mistrsveta);
  n.mistrevropyzeme = holders.mistrevropy;
  n.mistrevropy = CountryName(g, holders.mistrevropy);
  n.vitezovems[1] = holders.mistrsveta;
  n.vitezoveme[1] = holders.mistrevropy;
  g.engine.hostitelms = holders.hostitelms;
  g.engine.hostitelme = holders.hostitelme;
  n.poradatelems[kHostMemory] = holders.hostitelms;
  n.poradatelemee[kHostMemory] = holders.hostitelme;
  RefreshNationalStadium(g);
  n.faze = "ks";
  DrawQualification(g, kWorldCupPotsFile, "ms");
}

void AdvanceNationalPhase(Game& g) {
  NationalState& n = g.repre;
  RefreshNationalStadium(g);
  if (IsQualificationPhase(n.faze)) {
    EnterTournament(g);
    SetTournamentSeasonFriendlies(g);
    return;
  }
  const bool world_cup = n.faze == "ms";
  ClearTournament(n);
  RemoveSquadsFile(g);
  if (world_cup) {
    n.pocetms = SaturateI8(n.pocetms + 1);
  } else {
    n.pocetme = SaturateI8(n.pocetme + 1);
  }
  n.faze = world_cup ? "ke" : "ks";
  DrawQualification(g, world_cup ? kEuroPotsFile : kWorldCupPotsFile, world_cup ? "me" : "ms");
}

void WriteNationalSquads(Game& g) {
  NationalState& n = g.repre;
  if (IsQualificationPhase(n.faze)) FillMatchday(g);
  std::vector<Text<3>> codes;
  const auto want = [&](const Text<3>& kod) {
    if (kod.empty() || kod == g.aktliga.zeme || !HasLoadedLeague(g, kod)) return;
    if (std::find(codes.begin(), codes.end(), kod) == codes.end()) codes.push_back(kod);
  };
  if (n.zapasrepre >= 1 && n.zapasrepre <= kNationalMatches) {
    for (const Treprstrana& side : n.zapasy[n.zapasrepre].strany) want(side.zeme);
  }
  for (const auto& group : n.kvalzapasy) {
    for (const Tkvalzapas& f : group) {
      want(f.domaci);
      want(f.hoste);
    }
  }
  if (codes.empty()) return;
  const NationalPool pool = ReadNationalPool(g);
  std::vector<Ttym> squads;
  for (const Text<3>& kod : codes) squads.push_back(BuildNationalSelection(g, pool, kod));
  WriteClubFile(g.paths.output(kSquadsFile), squads, ClubFileMode::kRepr);
  g.week.narodnisoubor = 1;
}

void PlayNationalTeamMatch(Game& g) {
  Frontend& ui = *g.frontend;
  ui.TraceStep("POKR_R");
  NationalState& n = g.repre;
  const bool qualification = IsQualificationPhase(n.faze);
  if (qualification) FillMatchday(g);
  // The national team's matches only inform the user: the setting keeps them out of his way.
  Screens* screens = InformativeToNews(g) ? nullptr : ScreensOf(g);
  if (screens != nullptr) screens->ShowFixtures(g, "repr", false);
  g.engine.kolosouteze = n.zapasrepre;
  const int i = n.zapasrepre;
  const bool has_match = i >= 1 && i <= kNationalMatches && !n.zapasy[i].strany[1].zeme.empty() &&
                         !n.zapasy[i].strany[2].zeme.empty();
  if (has_match) {
    Treprzapas& r = n.zapasy[i];
    Tzapas z = g.prazdnyzapas;
    z.sledovat = r.sledovat;
    // A home friendly given to a club's ground is played there, unless that club has left the
    // league's slots.
    const bool club_ground = r.tym >= 1 && r.tym <= g.aktliga.pocettymu;
    PlayNationalMatch(g, r.strany[1].zeme, r.strany[2].zeme, z, true,
                      club_ground ? &g.tymy[r.tym] : nullptr);
    StoreNationalMatch(r, z);
  }
  if (qualification) {
    for (int gi = 1; gi <= n.pocetskupin; ++gi) {
      for (Tkvalzapas& f : n.kvalzapasy[gi]) {
        if (f.domaci.empty() || f.hoste.empty() || f.odehran != 0) continue;
        if (f.domaci == g.aktliga.zeme || f.hoste == g.aktliga.zeme) {
          if (!has_match) continue;
          const Treprzapas& r = n.zapasy[i];
          const bool same_order = r.strany[1].zeme == f.domaci;
          RecordQualifier(n, gi, f, r.strany[same_order ? 1 : 2].goly,
                          r.strany[same_order ? 2 : 1].goly);
          continue;
        }
        Tzapas z = g.prazdnyzapas;
        PlayNationalMatch(g, f.domaci, f.hoste, z, false);
        RecordQualifier(n, gi, f, z.strana[1].goly, z.strana[2].goly);
      }
    }
  }
  n.zapasrepre = SaturateI8(n.zapasrepre + 1);
  ++g.pozice;
  if (screens != nullptr) screens->ShowFixtures(g, "repr", true);
  AfterMatchUpkeep(g, CupKind::kNational);
}

bool TournamentRunning(const Game& g) {
  const NationalState& n = g.repre;
  return IsTournamentPhase(n.faze) && n.turnajkolo >= 1 && n.turnajkolo <= LastStage(n.faze);
}

void PrepareTournament(Game& g) {
  NationalState& n = g.repre;
  if (!TournamentRunning(g) || n.turnajkolo != 1) return;
  Frontend& ui = *g.frontend;
  ui.ShowWait();
  std::vector<Text<3>> codes;
  for (const auto& group : n.skupiny) {
    for (const Tnarodniskupinatym& t : group) {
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
      if (!(g.tymy[c].stadion == n.narodnistadion)) add(g.tymy[c].stadion, g.tymy[c].kapacita);
    }
  } else if (HasLoadedLeague(g, host)) {
    int first = 0;
    for (int l = 1; l <= g.pocetlig; ++l) {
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
    for (int k = 0; k < 8; ++k) venues.emplace_back(Text<40>("Stadion"), capacity);
  }
  std::stable_sort(venues.begin(), venues.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  const int count = n.faze == "ms" ? 7 : 3;
  for (int k = 1; k <= count; ++k) {
    const auto& v = venues[static_cast<size_t>(k - 1) % venues.size()];
    n.turnajstadiony[k] = v.first;
    n.turnajkapacity[k] = v.second;
  }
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
    if (z.strana[1].nazev.empty() || z.strana[2].nazev.empty()) continue;
    const int venue = stage == last ? kTournamentStages + 1 : (k - 1) % grounds + 1;
    z.stadion = n.turnajstadiony[venue];
    z.kapacita = n.turnajkapacity[venue];
    if (z.stadion.empty()) {
      z.stadion = CountryInfo(g, Host(g, n.faze), 'n');
      z.kapacita = static_cast<int32_t>(
          std::strtol(CountryInfo(g, Host(g, n.faze), 'k').c_str(), nullptr, 10));
    }
    PlayNationalMatch(g, z.strana[1].zeme, z.strana[2].zeme, z, false);
    if (stage <= kGroupStages) ScoreGroupMatch(n, z);
  }
  if (stage == kGroupStages) DrawFirstKnockOut(g);
  if (stage > kGroupStages) {
    for (int k = 1; k <= matches; ++k) {
      Tzapas& z = n.turnaj[stage][k];
      if (z.strana[1].nazev.empty() && z.strana[2].nazev.empty()) continue;
      const int w = WinnerOf(z);
      const Tnarodniskupinatym winner = TeamOf(z, w);
      if (stage < last) {
        z.strana[w].nazev = winner.nazev.str() + std::string(kWentThrough);
        Tzapas& next = n.turnaj[stage + 1][(k + 1) / 2];
        next = TournamentSide(next, k % 2 == 1 ? 1 : 2, winner);
        continue;
      }
      HolderName(n, n.faze) = winner.nazev;
      Holder(n, n.faze) = winner.kod;
      auto& winners = n.faze == "ms" ? n.vitezovems : n.vitezoveme;
      for (int i = kHostMemory; i > 1; --i) winners[i] = winners[i - 1];
      winners[1] = winner.kod;
      if (winner.kod == g.aktliga.zeme) {
        NoteInCareer(g,
                     n.faze == "ms" ? "Reprezentace mistrem světa" : "Reprezentace mistrem Evropy");
      }
    }
  }
  n.turnajkolo = SaturateI8(stage + 1);
  ShowStage(g, stage);
  if (n.turnajkolo > last) {
    const int held = n.faze == "ms" ? n.pocetms : n.pocetme;
    if (held < kTournamentsHeld) DrawNextHost(g, n.faze);
  }
  ui.CloseWait();
}

}  // namespace dux
