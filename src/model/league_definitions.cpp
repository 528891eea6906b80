// League definitions and the registry services of job offers.
#include "model/league_definitions.h"

#include <algorithm>
#include <vector>

#include "model/league_definition_file.h"
#include "model/league_registry.h"

namespace dux {
namespace {

// Level 12 asks for the second league of a country whose leagues are first-level.
constexpr int kSecondLeagueOfTopCountry = 12;

bool KeyHas2(const Tligainfo& l) {
  return l.klic.raw().find('2') != std::string_view::npos;
}

// Whether registry league p is a candidate for a club of level t. One rule for the picks and
// for LevelExistsElsewhere, so a guard that passes always leaves something to pick.
bool LeagueFits(const Game& g, int p, int level) {
  const Tligainfo& l = g.ligy[p];
  if (p == LeagueIndex(g, g.aktliga.klic)) return false;
  if (level == 1 && KeyHas2(l)) return false;
  return l.uroven == level || (level == kSecondLeagueOfTopCountry && l.uroven == 1 && KeyHas2(l));
}

std::vector<int> FittingLeagues(const Game& g, int level) {
  std::vector<int> fitting;
  for (int p = 1; p <= g.pocetlig && p <= kMaxLeagues; ++p) {
    if (LeagueFits(g, p, level)) fitting.push_back(p);
  }
  return fitting;
}

// Place in league L's final standings of the club with this name (first match), 0 when absent.
int PlaceInStandings(const Game& g, int league, const Text<40>& nazev) {
  const auto& standings = g.konecneporadi[league];
  for (int place = 1; place <= 25; ++place) {
    if (!standings[place].empty() && standings[place] == nazev) return place;
  }
  return 0;
}

std::optional<RegistryClub> PickNearPlace(Game& g, int a, int level, int below, int above,
                                          int width) {
  const std::vector<int> fitting = FittingLeagues(g, level);
  if (fitting.empty()) return std::nullopt;
  const int p = fitting[g.random(static_cast<int>(fitting.size()))];
  const int count = g.ligy[p].pocettymu;
  int low = a - below;
  int high = std::min(count, a + above);
  low = std::max(low, 1);
  if (high - width < low) low = high - width;
  high = std::min(high, count);
  low = std::max(low, 1);
  if (high < low + width) high = low + width;
  // A league smaller than the window would otherwise point past its last place.
  high = std::min(high, count);
  const int place = low + g.random(high - low + 1);

  // The standings name the club; its index is its position in the registry's list. Before any
  // season has finished there are no standings, and the registry order stands in for them.
  const Text<255>& name = g.konecneporadi[p][place];
  int club = name.empty() ? place : ClubIndexInLeague(g, p, Text<40>(name));
  if (club == 0) club = place;
  return RegistryClub{p, club};
}

}  // namespace

void ReadLeagueDefinition(Game& g, const Text<4>& klic) {
  g.aktliga = ReadLeagueDefinitionFile(g.paths.ligy(LeagueDefinitionFileName(klic)));
  // The national stadium of the league's country is looked up by the national team's rules.
}

std::string LeagueStatusLabel(const Game& g, int league, int club, int length) {
  if (league < 1 || league > g.pocetlig || club < 1 || club > kMaxRegistryClubs) return {};
  const Tligainfo& info = g.ligy[league];
  const Text<40>& nazev = info.kluby[club].nazev;
  const Tliga definition =
      ReadLeagueDefinitionFile(g.paths.ligy(LeagueDefinitionFileName(info.klic)));
  const int place = PlaceInStandings(g, league, nazev);

  std::string label;
  if (place >= 1 && place <= definition.postupuje) label = "Postup";
  if (place >= 1 && place > info.pocettymu - definition.sestupuje) label = "Sestup";
  const Tevropskamista& europe = g.evropskamista[league];
  for (const auto& name : europe.lm) {
    if (!name.empty() && name == nazev) label = "Liga mistrů";
  }
  for (const auto& name : europe.pu) {
    if (!name.empty() && name == nazev) label = "Pohár UEFA";
  }
  // The length counts the game's characters, not UTF-8 bytes.
  return Text<255>::FromRaw(Text<255>(label).raw().substr(0, std::max(length, 0))).str();
}

std::optional<RegistryClub> PickClubNearPlace(Game& g, int place, int level) {
  return PickNearPlace(g, place, level, 2, 2, 4);
}

std::optional<RegistryClub> PickClubNearPlaceLow(Game& g, int place, int level) {
  return PickNearPlace(g, place, level, 4, 1, 5);
}

bool LevelExistsElsewhere(const Game& g, int level) {
  return !FittingLeagues(g, level).empty();
}

}  // namespace dux
