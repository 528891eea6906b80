// Building a national selection.
#include "competitions/national_selection.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/names.h"
#include "frontend/record_message.h"
#include "model/club_file.h"
#include "model/country_data.h"
#include "model/league_registry.h"
#include "model/national_formation_file.h"
#include "model/numeric.h"
#include "model/parsed_career_file.h"
#include "model/squad.h"
#include "services/lineup.h"
#include "services/notify.h"

namespace dux {
namespace {

// A candidate and where to find him: his place among his country's players.
struct Candidate {
  int rating = 0;
  // `club` holds the candidate's index in his country's player list, which BuildNationalSelection
  // uses to find him again; -1, the default, marks an empty slot, so a default-constructed
  // Candidate is empty.
  int club = -1;
  bool empty() const { return club < 0; }
};

// The candidate tables by position, best first, and the sizes of the best from which a squad
// slot draws.
constexpr int kPoolSize[4] = {4, 13, 15, 8};
// Entry k of both tables belongs to position index k from PositionIndex. Each pool keeps that many
// best candidates, and a squad slot draws at random among the filled entries of the first
// kDrawAmong slots; for index 1, thirteen are kept and a slot draws among the top eight.
constexpr int kDrawAmong[4] = {3, 8, 9, 5};

// Letters outside these four give -1; AddFitPlayers drops such players, so players it gathered
// never send BuildNationalSelection to pool -1.
int PositionIndex(const Text<1>& post) {
  if (post == "B") return 0;
  if (post == "O") return 1;
  if (post == "Z") return 2;
  if (post == "U") return 3;
  return -1;
}

// Keeps a fixed-size pool sorted best first with empty slots at the end: the new candidate goes
// before the first empty or lower-rated slot and pop_back drops the last slot. Equal ratings keep
// the earlier offer ahead. Example: ratings {30, 25, empty, empty} offered 25 become {30, 25, 25,
// empty}. The pool must not be empty.
void Offer(std::vector<Candidate>& pool, const Candidate& c) {
  // A full pool whose last rating is at least the offer's cannot take it.
  if (c.rating <= pool.back().rating && !pool.back().empty()) return;
  for (size_t i = 0; i < pool.size(); ++i) {
    if (pool[i].empty() || pool[i].rating < c.rating) {
      pool.insert(pool.begin() + static_cast<std::ptrdiff_t>(i), c);
      pool.pop_back();
      return;
    }
  }
}

// Collects the filled slots among the first `best` and picks one with g.random. The taken slot is
// emptied, so no player is chosen twice, and later draws see fewer filled slots among the top.
bool TakeFrom(Game& g, std::vector<Candidate>& pool, int best, Candidate& out) {
  std::vector<size_t> filled;
  for (size_t i = 0; i < pool.size() && static_cast<int>(i) < best; ++i) {
    if (!pool[i].empty()) filled.push_back(i);
  }
  if (filled.empty()) {
    // When the top slots are exhausted, this loop stops at the first filled slot, so the best left
    // of the position is taken without a draw.
    for (size_t i = 0; i < pool.size() && filled.empty(); ++i) {
      if (!pool[i].empty()) filled.push_back(i);
    }
  }
  if (filled.empty()) return false;
  const size_t i = filled[static_cast<size_t>(g.random(static_cast<int>(filled.size())))];
  out = pool[i];
  pool[i] = Candidate{};
  return true;
}

// Scans every pool for the highest rating; the strict comparison keeps the first found on ties, so
// a lower position index and an earlier slot win.
bool TakeBestOfAny(std::vector<std::vector<Candidate>>& pools, Candidate& out) {
  Candidate* best = nullptr;
  for (auto& pool : pools) {
    for (Candidate& c : pool) {
      if (!c.empty() && (best == nullptr || c.rating > best->rating)) best = &c;
    }
  }
  if (best == nullptr) return false;
  out = *best;
  *best = Candidate{};
  return true;
}

// Joins with commas and " a " before the last: {"X", "Y", "Z"} gives "X, Y a Z", two names give "X
// a Y", one name stands alone.
std::string JoinNames(const std::vector<std::string>& names) {
  std::string text;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " a " : ", ";
    text += names[i];
  }
  return text;
}

}  // namespace

namespace {

using CountryPlayers = std::map<std::string, std::vector<NationalCandidate>>;

// Skips empty slots, injured players (zraneni not 0) and unknown positions. The country key is the
// Text<3> form of `stat`, as NationalPool's map expects.
void AddFitPlayers(CountryPlayers& countries, const Ttym& club, bool current) {
  for (int s = 1; s <= kMaxSquad; ++s) {
    const Thrac& p = club.hraci[s];
    if (!p.occupied() || p.zraneni != 0 || PositionIndex(p.post) < 0) continue;
    countries[std::string(Text<3>(p.stat).raw())].push_back(
        NationalCandidate{p.jmeno, p.post, p.stat, p.cena, p.schopnost1, p.schopnost2, p.vek,
                          p.forma, club.kod, current});
  }
}

// The fit players of a league's club file, by country: kept while the career holds the file's
// bytes, since a national week reads every league and the files change only by transfers.
std::shared_ptr<const CountryPlayers> FileCandidates(const std::filesystem::path& file) {
  // The clubs are read through the club files' own decoded clubs rather than from the bytes.
  return ParsedCareerFile<CountryPlayers, 64>(file, [&file](const std::string&) {
    CountryPlayers countries;
    ForEachClub(file, [&countries](const Ttym& club) { AddFitPlayers(countries, club, false); });
    return countries;
  });
}

}  // namespace

NationalPool ReadNationalPool(Game& g) {
  // Every club of every loaded league, the user's league from `tymy`, the others from their
  // files; a club's players are kept, not the club.
  NationalPool pool;
  for (int l = 1; l <= g.pocetlig; ++l) {
    const Tligainfo& league = g.ligy[l];
    // The user's league is read from the clubs in memory and its players are marked current; the
    // other leagues come from their club files.
    if (league.klic == g.aktliga.klic) {
      for (int c = 1; c <= g.aktliga.pocettymu; ++c) AddFitPlayers(pool.countries, g.tymy[c], true);
      continue;
    }
    // A league whose key IsSafeNamePart rejects adds no players, since no file path is built from
    // it.
    if (!IsSafeNamePart(league.klic.raw())) continue;
    const auto file = FileCandidates(g.paths.output(std::string(league.klic.raw()) + "tymy.dux"));
    for (const auto& [country, players] : *file) {
      std::vector<NationalCandidate>& to = pool.countries[country];
      to.insert(to.end(), players.begin(), players.end());
    }
  }
  return pool;
}

// Reads a whole pool for a single country; WriteNationalSquads and PrepareTournament read it once
// and call the overload below for each country.
Ttym BuildNationalSelection(Game& g, const Text<3>& zeme) {
  return BuildNationalSelection(g, ReadNationalPool(g), zeme);
}

Ttym BuildNationalSelection(Game& g, const NationalPool& source, const Text<3>& zeme) {
  // An unknown country leaves every pool empty, so the first slot finds nobody and the squad has
  // no players.
  static const std::vector<NationalCandidate> kNobody;
  const auto found = source.countries.find(std::string(zeme.raw()));
  const std::vector<NationalCandidate>& players =
      found == source.countries.end() ? kNobody : found->second;
  std::vector<std::vector<Candidate>> pools;
  for (int size : kPoolSize) pools.emplace_back(static_cast<size_t>(size));
  for (size_t i = 0; i < players.size(); ++i) {
    const NationalCandidate& p = players[i];
    // The rating is the sum of both skills; the index into `players` is what a take later resolves
    // to the player.
    Offer(pools[static_cast<size_t>(PositionIndex(p.post))],
          Candidate{p.schopnost1 + p.schopnost2, static_cast<int>(i)});
  }

  Ttym team = g.BlankClub;
  // The code stays "repr" while the squad is built and ordered, and becomes the country code only
  // after OrderLineup.
  team.kod = "repr";
  team.zeme = zeme;
  const CountryData country = NationalStadium(g.paths, zeme);
  // Without a name in the country data the team is named by its code.
  team.nazev = country.nazev.empty() ? Text<40>(zeme) : country.nazev;
  team.kratkynazev = team.nazev;
  team.stadion = country.stadion;
  team.kapacita = country.kapacita;
  team.uroven = 1;

  const NationalFormation formation = ReadNationalFormation(g.paths.data("repsest.dux"));
  std::vector<std::string> own_players;
  int filled = 0;
  for (int slot = 1; slot <= kNationalSquad; ++slot) {
    // The clamp turns any out-of-range formation value into the nearest position: 0 gives index 0,
    // 7 gives index 3.
    const int position = std::clamp<int>(formation[slot], 1, 4) - 1;
    Candidate chosen;
    if (!TakeFrom(g, pools[static_cast<size_t>(position)], kDrawAmong[position], chosen) &&
        !TakeBestOfAny(pools, chosen)) {
      break;  // nobody is left: a shorter squad
    }
    const NationalCandidate& source = players[static_cast<size_t>(chosen.club)];
    Thrac& p = team.hraci[++filled];
    p.jmeno = source.jmeno;
    p.schopnost1 = source.schopnost1;
    p.schopnost2 = source.schopnost2;
    p.vek = source.vek;
    p.stat = source.stat;
    p.post = source.post;
    p.cena = source.cena;
    p.forma = source.forma;
    // A stored form of 0 is replaced by g.random(11) plus a base set by the pick's place: 8 up to
    // kStarters, 7 up to kLastSubstitute, 6 after; the third pick gets 8 plus the draw.
    if (p.forma == 0) {
      const int base = filled <= kStarters ? 8 : filled <= kLastSubstitute ? 7 : 6;
      p.forma = static_cast<int8_t>(g.random(11) + base);
    }
    // Only players of the user's league (current) can belong to the user's club, and a vastym
    // below 1 means there is no user club to compare.
    if (source.current && g.vastym >= 1 && source.club == g.tymy[g.vastym].kod) {
      own_players.push_back(DisplayName(source.jmeno));
    }
  }
  OrderLineup(team);
  team.kod = zeme;

  const std::string country_name = team.nazev.str();
  // One nominee gets the singular message, several the plural with the names joined.
  if (own_players.size() == 1) {
    RecordMessage(g, "Váš hráč " + own_players.front() + " byl nominován do reprezentace týmu " +
                         country_name + ".");
  } else if (own_players.size() > 1) {
    RecordMessage(g, "Vaši hráči " + JoinNames(own_players) +
                         " byli nominováni do reprezentace týmu " + country_name + ".");
  }
  return team;
}

}  // namespace dux
