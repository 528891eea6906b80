// The European competitions' set-up at the change of season.
#include "competitions/european_setup.h"

#include <algorithm>
#include <array>
#include <string>

#include "competitions/european_cups.h"
#include "competitions/european_data.h"
#include "frontend/frontend.h"
#include "model/club_file.h"
#include "model/league_registry.h"
#include "model/numeric.h"
#include "model/season_data_files.h"
#include "model/user_club.h"
#include "services/lineup.h"
#include "services/notify.h"

namespace dux {
namespace {

// League key written into the Teuro of clubs taken from the foreign club file rather than from a
// registry league.
constexpr const char* kForeignLeague = "evropa";
// Number of tries at a pair of different final grounds, neither a current-league club's home;
// after the last try, the last pair drawn stands.
constexpr int kVenueAttempts = 200;

// A registry league counts as a first division when its key contains the character '1' anywhere.
bool IsFirstLeague(const Tligainfo& l) {
  return l.klic.raw().find('1') != std::string_view::npos;
}

// The registry league holding a club of this name, 0 when none does.
int LeagueOfClub(const Game& g, const Text<40>& nazev) {
  // Leagues are searched in registry order, and the first one holding the name wins.
  for (int l = 1; l <= g.pocetlig; ++l) {
    if (ClubIndexInLeague(g, l, nazev) != 0) return l;
  }
  return 0;
}

// Empty slots never match, so an empty name is never listed.
template <int N>
bool Listed(const Arr<Text<40>, 1, N>& list, const Text<40>& nazev) {
  for (const auto& t : list) {
    if (!t.empty() && t == nazev) return true;
  }
  return false;
}

// Appends to a 1-based list whose filled count is n. It refuses an empty name, a duplicate, or a
// full list, where full means the smaller of limit and N. The result tells callers whether to grow
// their limit.
template <int N>
bool Add(Arr<Text<40>, 1, N>& list, int& n, int limit, const Text<40>& nazev) {
  if (nazev.empty() || n >= std::min(limit, N) || Listed(list, nazev)) return false;
  list[++n] = nazev;
  return true;
}

// The national cup's winner, or the other finalist when the winner is already listed; the cup is
// only known for the current league's country.
Text<40> CupEntrant(const Game& g, const Tevropskamista& places) {
  // The national cup's final is tie 1 of its last round; its two sides are the fallback entrants.
  const Tzapas& final = g.cups.pohar[kCupRounds][1];
  const Text<40> holder = g.cups.drzitelpoharu.nazev;
  if (holder.empty()) return {};
  const bool taken =
      Listed(places.lm, holder) || Listed(places.pu, holder) || holder == g.europe.drzitelpu.nazev;
  if (!taken) return holder;
  // The other finalist must itself be unlisted; when both finalists are taken, the cup gives no
  // entrant.
  for (int s = 1; s <= 2; ++s) {
    const Text<40> other(final.strana[s].nazev.str());
    if (!other.empty() && !(other == holder) && !Listed(places.lm, other) &&
        !Listed(places.pu, other))
      return other;
  }
  return {};
}

// The places of registry league l from its standings, best first.
void AllocateLeague(Game& g, int l, const std::vector<Text<40>>& standings,
                    const EuropeanCountry& country, bool national_cup) {
  Tevropskamista& places = g.evropskamista[l];
  // The league's places are reset first, so no club from an earlier allocation lingers.
  places = Tevropskamista{};
  const Tligainfo& league = g.ligy[l];
  // A holder counts for this league only when its country matches and some registry league holds a
  // club of its name.
  const auto of_country = [&](const Tevropskydrzitel& h) {
    return !h.nazev.empty() && h.zeme == league.zeme && LeagueOfClub(g, h.nazev) != 0;
  };
  // p and q are the country's total places in each competition. The Champions League holder is
  // added with room for one extra (p + 1), and adding it raises p, so the standings still fill
  // every place of the country. For example, 4 places and a domestic holder give 5 entrants.
  int p = country.lm[0] + country.lm[1] + country.lm[2] + country.lm[3];
  int q = country.pu[0] + country.pu[1];
  int n = 0;
  if (of_country(g.europe.drzitellm) && Add(places.lm, n, p + 1, g.europe.drzitellm.nazev)) ++p;
  for (const auto& name : standings) Add(places.lm, n, p, name);
  int m = 0;
  // The UEFA cup holder gets the same extra place, unless it already sits in the Champions League
  // list.
  if (of_country(g.europe.drzitelpu) && !Listed(places.lm, g.europe.drzitelpu.nazev) &&
      Add(places.pu, m, q + 1, g.europe.drzitelpu.nazev)) {
    ++q;
  }
  // The national cup entrant goes first but uses one of the q places; the best clubs not in the
  // Champions League then fill the rest.
  if (national_cup) Add(places.pu, m, q, CupEntrant(g, places));
  for (const auto& name : standings) {
    if (!Listed(places.lm, name)) Add(places.pu, m, q, name);
  }
}

const EuropeanCountry* CountryOf(const std::vector<EuropeanCountry>& countries,
                                 const Text<3>& kod) {
  for (const EuropeanCountry& c : countries) {
    if (c.kod == kod) return &c;
  }
  return nullptr;
}

template <typename F>
void AllocateAll(Game& g, F standings_of, bool national_cup) {
  // The countries are read once, so a missing or empty file throws before any league's places are
  // cleared.
  const std::vector<EuropeanCountry> countries = ReadEuropeanCountries(g);
  for (int l = 1; l <= g.pocetlig; ++l) {
    g.evropskamista[l] = Tevropskamista{};
    // Every league's places are cleared, but only the first divisions of listed countries get new
    // ones, and only the current league gets the national cup place.
    if (!IsFirstLeague(g.ligy[l])) continue;
    const EuropeanCountry* country = CountryOf(countries, g.ligy[l].zeme);
    if (country == nullptr) continue;
    AllocateLeague(g, l, standings_of(l), *country,
                   national_cup && g.ligy[l].klic == g.aktliga.klic);
  }
}

// --- Seeding ---

struct Seeded {
  // Rating used to order a country's foreign clubs and the spare pool; higher ratings are placed
  // in later entry stages first.
  Teuro club;
  int rating = 0;
};

Teuro EntrantOfName(const Game& g, const Text<40>& nazev) {
  Teuro e;
  e.nazev = nazev;
  // A registry club takes its league's key; for the current league, the country comes from aktliga
  // rather than from the registry entry.
  if (const int l = LeagueOfClub(g, nazev)) {
    e.liga = g.ligy[l].klic;
    e.zeme = g.ligy[l].klic == g.aktliga.klic ? g.aktliga.zeme : g.ligy[l].zeme;
    return e;
  }
  // Only a national cup finalist comes from below the loaded leagues: a club of the current
  // country's lower-division file.
  e.liga = Text<10>(g.aktliga.zeme.str() + "rtymy");
  e.zeme = g.aktliga.zeme;
  return e;
}

int UserSkill(const Game& g) {
  return StartingSkillSum(g.tymy[g.vastym]) / 22;
}

void AnnounceChampionsEntry(Game& g, int stage) {
  // Both tables are indexed by stage 0..3: one holds the notice's wording, the other the label
  // stored in the season's career row.
  static constexpr const char* kWhere[] = {"1. předkola", "2. předkola", "3. předkola",
                                           "základní skupiny"};
  static constexpr const char* kStage[] = {"1. předkolo", "2. předkolo", "3. předkolo",
                                           "I. skupiny"};
  Notify(g, "Evropské poháry",
         std::string("Váš tým byl pro nadcházející sezónu nasazen do ") + kWhere[stage] +
             " Ligy mistrů.");
  // The season is clamped into the career table, so a season past kMaxSeasons writes the last row.
  g.kariera.rocniky[std::clamp<int>(g.kariera.sezona, 1, kMaxSeasons)].fazelm = kStage[stage];
  // Stages 0..2 count as qualifying, which changes only the goal text for mid-band skill. The two
  // round bands are stored 1-based in cilkolalm and cilkolapu.
  const EuropeanGoal goal = ChampionsLeagueGoal(UserSkill(g), stage < 3);
  for (int k = 0; k < 2; ++k) {
    g.europe.cilkolalm[k + 1] = static_cast<int8_t>(goal.champions_rounds[k]);
    g.europe.cilkolapu[k + 1] = static_cast<int8_t>(goal.uefa_rounds[k]);
  }
  Notify(g, "Liga mistrů", std::string("Cíl v lize mistrů: ") + goal.text + ".",
         std::string("Cíl pro tuto sezónu: ") + goal.text + ".");
}

void AnnounceUefaEntry(Game& g, int stage) {
  Notify(g, "Evropské poháry",
         std::string("Váš tým byl pro nadcházející sezónu nasazen do ") +
             (stage == 0 ? "3. předkola" : "1. kola") + " Poháru UEFA.");
  g.kariera.rocniky[std::clamp<int>(g.kariera.sezona, 1, kMaxSeasons)].fazepu =
      stage == 0 ? "3. předkolo" : "1. kolo";
  const int d = UserSkill(g);
  // The round bands come from the Champions League table with qualifying off, while the text shown
  // comes from UefaCupGoal.
  const EuropeanGoal bands = ChampionsLeagueGoal(d, false);
  for (int k = 0; k < 2; ++k) {
    g.europe.cilkolalm[k + 1] = static_cast<int8_t>(bands.champions_rounds[k]);
    g.europe.cilkolapu[k + 1] = static_cast<int8_t>(bands.uefa_rounds[k]);
  }
  const std::string goal = UefaCupGoal(d);
  Notify(g, "Pohár UEFA", "Cíl v poháru UEFA: " + goal + ".", "Cíl pro tuto sezónu: " + goal + ".");
}

// Moves the surplus of each stage one stage earlier (the weakest country's clubs, listed last)
// and out after the first; fills gaps from the best unused foreign clubs.
template <size_t S>
void Balance(std::array<std::vector<Teuro>, S>& stages, const std::array<int, S>& capacity,
             std::vector<Seeded>& spare) {
  // The first pass runs from the groups back to stage 0. A stage over capacity passes its last
  // entrants to the stage before, and stage 0's surplus is dropped. For example, capacities {20,
  // 20, 17, 16} with 18 group entrants move 2 into stage 2.
  for (size_t s = S; s-- > 0;) {
    while (static_cast<int>(stages[s].size()) > capacity[s]) {
      const Teuro moved = stages[s].back();
      stages[s].pop_back();
      if (s > 0) stages[s - 1].push_back(moved);
    }
  }
  // The second pass also starts at the last stage, so the best spares fill later stages first;
  // gaps stay when the spares run out.
  for (size_t s = S; s-- > 0;) {
    while (static_cast<int>(stages[s].size()) < capacity[s] && !spare.empty()) {
      stages[s].push_back(spare.front().club);
      // Spares are taken from the front, which the caller keeps sorted by rating, best first.
      spare.erase(spare.begin());
    }
  }
}

// Everything of the finished season but the holders and the venues. The tables are megabytes:
// they are cleared in place, never through a temporary.
void ClearSeason(Game& g) {
  EuropeState& e = g.europe;
  // Every match slot is overwritten with g.prazdnyzapas, not default-constructed.
  for (auto& round : e.lm) {
    for (Tzapas& z : round) z = g.prazdnyzapas;
  }
  for (auto& round : e.pu) {
    for (Tzapas& z : round) z = g.prazdnyzapas;
  }
  e.lmkolo = 0;
  e.pukolo = 0;
  e.lmpocty = {};
  e.pupocty = {};
  e.lmucast = {};
  e.puucast = {};
  e.lmtabs = {};
  e.cilkolalm = {};
  e.cilkolapu = {};
}

// The same club means the same name and country; an empty holder never matches.
bool SameClub(const Teuro& a, const Tevropskydrzitel& h) {
  return !h.nazev.empty() && a.nazev == h.nazev && a.zeme == h.zeme;
}

}  // namespace

EuropeanGoal ChampionsLeagueGoal(int d, bool qualifying) {
  // This is the band for d below 38. Higher thresholds are tested first, so each d gets one band.
  // For example, d = 42 gives "Postup do osmifinále" with Champions League rounds 13 and 15.
  EuropeanGoal goal{"Získávání zkušeností", {7, 13}, {5, 9}};
  if (d >= 47) {
    goal = {"Zisk titulu", {15, 19}, {13, 15}};
  } else if (d >= 45) {
    goal = {"Čtvrtfinále", {13, 17}, {11, 15}};
  } else if (d >= 41) {
    goal = {"Postup do osmifinále", {13, 15}, {9, 11}};
  } else if (d >= 38) {
    goal = {"3. místo ve skupině", {7, 13}, {7, 11}};
  }
  // In qualifying, d 38..42 changes only the text; the round bands stay.
  if (qualifying && d >= 38 && d <= 42) goal.text = "Postup do hlavní soutěže";
  return goal;
}

const char* UefaCupGoal(int d) {
  // Thresholds are tested top down, and 45 and 44 are single values. For example, d = 43 gives "4.
  // kolo" and d = 39 gives "2. kolo".
  if (d >= 46) return "Zisk titulu";
  if (d == 45) return "Semifinále";
  if (d == 44) return "Čtvrtfinále";
  if (d >= 42) return "4. kolo";
  if (d >= 40) return "3. kolo";
  if (d >= 37) return "2. kolo";
  return "Získávání zkušeností";
}

// Standings are the final league order with empty names dropped, and the national cup place is
// used.
void AllocateEuropeanPlaces(Game& g) {
  AllocateAll(
      g,
      [&g](int l) {
        std::vector<Text<40>> standings;
        for (const auto& name : g.konecneporadi[l]) {
          if (!name.empty()) standings.emplace_back(name.str());
        }
        return standings;
      },
      true);
}

// In the first season there are no final standings. The current league is ordered by cilporadi,
// with ties keeping club order; other leagues are read from their club files and ordered by
// starting skill sum, strongest first. No national cup place is given.
void AllocateFirstSeasonPlaces(Game& g) {
  AllocateAll(
      g,
      [&g](int l) {
        std::vector<Ttym> clubs;
        if (g.ligy[l].klic == g.aktliga.klic) {
          for (int c = 1; c <= g.aktliga.pocettymu; ++c) clubs.push_back(g.tymy[c]);
          std::stable_sort(clubs.begin(), clubs.end(),
                           [](const Ttym& a, const Ttym& b) { return a.cilporadi < b.cilporadi; });
        } else {
          clubs = ReadClubFile(g.paths.output(std::string(g.ligy[l].klic.raw()) + "tymy.dux"));
          std::stable_sort(clubs.begin(), clubs.end(), [](const Ttym& a, const Ttym& b) {
            return StartingSkillSum(a) > StartingSkillSum(b);
          });
        }
        std::vector<Text<40>> standings;
        for (const Ttym& c : clubs) standings.push_back(c.nazev);
        return standings;
      },
      false);
}

void SetUpEuropeanCompetitions(Game& g) {
  // Everything is read and checked before the state changes.
  const EuropeanRounds rounds = ReadEuropeanRounds(g);
  // The fixtures are read only to check them; the result is discarded.
  ReadGroupFixtures(g);
  const std::vector<EuropeanCountry> countries = ReadEuropeanCountries(g);
  const std::vector<ForeignClub> foreign = ReadForeignClubs(g);

  EuropeState& e = g.europe;
  const Tevropskydrzitel holder_lm = e.drzitellm;
  const Tevropskydrzitel holder_pu = e.drzitelpu;
  ClearSeason(g);
  for (int r = 1; r <= kChampionsLeagueRounds; ++r) e.lmpocty[r] = rounds.lm[r];
  for (int r = 1; r <= kUefaCupRounds; ++r) e.pupocty[r] = rounds.pu[r];

  // Champions League stages 0..3 (qualifying rounds 1..3, the groups); UEFA cup stages 0..1.
  std::array<std::vector<Teuro>, 4> lm;
  std::array<std::vector<Teuro>, 2> pu;
  std::vector<Seeded> spare;
  // Countries go in file order, strongest first, which makes Balance trim the weakest countries'
  // clubs, listed last.
  for (const EuropeanCountry& country : countries) {
    int league = 0;
    // The country's first division in registry order supplies its clubs; without one, its foreign
    // clubs are used.
    for (int l = 1; l <= g.pocetlig && league == 0; ++l) {
      if (IsFirstLeague(g.ligy[l]) && g.ligy[l].zeme == country.kod) league = l;
    }
    if (league != 0) {
      const Tevropskamista& places = g.evropskamista[league];
      std::vector<Teuro> list;
      for (const auto& name : places.lm) {
        if (!name.empty()) list.push_back(EntrantOfName(g, name));
      }
      size_t next = 0;
      // When the country's first Champions League name is the holder, the groups take one extra
      // club. The list fills stage 3 first, so the best placed enter latest. For example, quotas
      // {0, 1, 1, 2} plus the holder give three clubs to the groups, then one each to stages 2 and
      // 1.
      const int extra = !list.empty() && SameClub(list.front(), holder_lm) ? 1 : 0;
      for (int stage = 3; stage >= 0; --stage) {
        const int count = country.lm[static_cast<size_t>(stage)] + (stage == 3 ? extra : 0);
        for (int k = 0; k < count && next < list.size(); ++k) lm[stage].push_back(list[next++]);
      }
      list.clear();
      for (const auto& name : places.pu) {
        if (!name.empty()) list.push_back(EntrantOfName(g, name));
      }
      next = 0;
      const int extra_pu = !list.empty() && SameClub(list.front(), holder_pu) ? 1 : 0;
      for (int stage = 1; stage >= 0; --stage) {
        const int count = country.pu[static_cast<size_t>(stage)] + (stage == 1 ? extra_pu : 0);
        for (int k = 0; k < count && next < list.size(); ++k) pu[stage].push_back(list[next++]);
      }
      continue;
    }
    std::vector<Seeded> clubs;
    for (const ForeignClub& f : foreign) {
      if (!(f.zeme == country.kod)) continue;
      // Foreign holders go straight to the groups or the UEFA cup's second stage, outside the
      // country's quota.
      const Teuro club{f.nazev, Text<10>(kForeignLeague), f.zeme};
      const int rating =
          (f.skills.brankar + f.skills.obrance + f.skills.zaloznik + f.skills.utocnik) / 4 +
          g.random(6);
      if (SameClub(club, holder_lm)) {
        lm[3].push_back(club);
      } else if (SameClub(club, holder_pu)) {
        pu[1].push_back(club);
      } else {
        clubs.push_back({club, rating});
      }
    }
    // A stable sort keeps file order among equal ratings.
    std::stable_sort(clubs.begin(), clubs.end(),
                     [](const Seeded& a, const Seeded& b) { return a.rating > b.rating; });
    size_t next = 0;
    for (int stage = 3; stage >= 0; --stage) {
      for (int k = 0; k < country.lm[static_cast<size_t>(stage)] && next < clubs.size(); ++k)
        lm[stage].push_back(clubs[next++].club);
    }
    for (int stage = 1; stage >= 0; --stage) {
      for (int k = 0; k < country.pu[static_cast<size_t>(stage)] && next < clubs.size(); ++k)
        pu[stage].push_back(clubs[next++].club);
    }
    // Foreign clubs beyond the country's quotas become spares for Balance; registry countries add
    // none.
    spare.insert(spare.end(), clubs.begin() + static_cast<std::ptrdiff_t>(next), clubs.end());
  }
  std::stable_sort(spare.begin(), spare.end(),
                   [](const Seeded& a, const Seeded& b) { return a.rating > b.rating; });
  // The Champions League is balanced before the UEFA cup, so the best spares fill its gaps first.
  Balance(lm, ChampionsLeagueEntries(rounds), spare);
  Balance(pu, UefaCupEntries(rounds), spare);

  for (int stage = 0; stage < 4; ++stage) {
    // Entrants past kChampionsLeagueBlock are not written; the tables are 1-based, so stage s goes
    // to row s + 1 and slot k + 1.
    for (size_t k = 0; k < lm[stage].size() && k < kChampionsLeagueBlock; ++k) {
      e.lmucast[stage + 1][static_cast<int>(k) + 1] = lm[stage][k];
      // Each entry of the user's side triggers its announcement and sets the season goals.
      if (IsUserSide(g, lm[stage][k])) AnnounceChampionsEntry(g, stage);
    }
  }
  for (int stage = 0; stage < 2; ++stage) {
    for (size_t k = 0; k < pu[stage].size() && k < kUefaCupBlock; ++k) {
      e.puucast[stage + 1][static_cast<int>(k) + 1] = pu[stage][k];
      if (IsUserSide(g, pu[stage][k])) AnnounceUefaEntry(g, stage);
    }
  }
  // Both competitions start at round 1, and their first draws are made at once.
  e.lmkolo = 1;
  e.pukolo = 1;
  DrawChampionsLeagueRound(g, 1);
  DrawUefaCupRound(g, 1);
}

void DrawFinalVenues(Game& g) {
  const std::vector<Venue> venues = ReadNeutralVenues(g.paths.data("stadiony.dux"));
  const int count = static_cast<int>(venues.size());
  // With no venues, the stored final grounds stay as they were.
  if (count == 0) return;
  const auto home_ground = [&](const Venue& v) {
    for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
      if (g.tymy[c].stadion.raw() == v.name) return true;
    }
    return false;
  };
  const Venue* lm = nullptr;
  const Venue* pu = nullptr;
  for (int attempt = 0; attempt < kVenueAttempts; ++attempt) {
    // The Champions League ground comes from the first half of the list, drawn with a range of at
    // least 1.
    lm = &venues[static_cast<size_t>(g.random(std::max(1, count / 2)))];
    // Skip k − 1 entries (none when k < 2) and take the next, or the one after it when that is
    // already the Champions League final's ground.
    const int k = g.random(std::max(1, (count - 2) / 2));
    const int at = std::max(k - 1, 0);
    pu = &venues[static_cast<size_t>(at)];
    if (pu->name == lm->name && at + 1 < count) pu = &venues[static_cast<size_t>(at + 1)];
    // The pair is accepted when the grounds differ and neither is a current-league club's home;
    // otherwise, after kVenueAttempts, the last pair stands.
    if (!home_ground(*lm) && !home_ground(*pu) && lm->name != pu->name) break;
  }
  g.europe.finalelm = {Text<40>::FromRaw(lm->name), lm->capacity};
  g.europe.finalepu = {Text<40>::FromRaw(pu->name), pu->capacity};
}

}  // namespace dux
