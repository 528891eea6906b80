// Starting a new career.
#include "season/new_career.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "club/stadium.h"
#include "competitions/european_data.h"
#include "competitions/european_setup.h"
#include "competitions/friendlies.h"
#include "competitions/national_cup.h"
#include "competitions/national_data.h"
#include "competitions/national_team.h"
#include "model/career_files.h"
#include "model/club_file.h"
#include "model/file_error.h"
#include "model/fixture_pattern.h"
#include "model/game_paths.h"
#include "model/league_definition_file.h"
#include "model/name_file.h"
#include "model/season_data_files.h"
#include "model/squad.h"
#include "model/value_encoding.h"
#include "model/world_rules.h"
#include "season/living_world_start.h"
#include "season/new_season.h"
#include "season/season_end.h"
#include "services/lineup.h"
#include "valuation/valuation.h"

namespace dux {
namespace {

// One league as read from the fixed world: its definition and its club file. The list of these is
// built in the order of the league list, so world[k] belongs to keys[k].
struct WorldLeague {
  Tliga definition;
  std::vector<Ttym> clubs;
};

// Saturates to the int32 range instead of overflowing, and truncates any value inside it toward
// zero. For example, 3e9 becomes 2147483647 and -12.7 becomes -12.
int32_t ClampMoney(double v) {
  if (v > 2147483647.0) return 2147483647;
  if (v < -2147483648.0) return -2147483647 - 1;
  return static_cast<int32_t>(v);
}

void CopyWorldFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  WriteFileAtomic(to, ReadFileBytes(from));
}

// The fixed data a season needs, checked before a career starts rather than in the middle of a
// season: each country's cup fills round 2 with exactly 32 clubs from blocks the draw can hold,
// every club country has a name list for the youth it will bring, the neutral venues can host
// the super cup and the finals, the stadium limits are all there, the national squad asks no more
// of a position than the pools give.
void CheckSeasonData(const GamePaths& paths, const std::vector<WorldLeague>& world,
                     const std::vector<std::string>& countries) {
  // Each country's cup definition is read and then checked, so a malformed file throws here and
  // not at the season's draw.
  for (const auto& country : countries) {
    const auto path = paths.ligy(CupDefinitionFileName(country));
    CheckCupDefinition(path, ReadCupDefinition(path));
  }
  // Country codes whose name list has already been read. Twenty clubs and their players from one
  // country read that country's list once.
  std::vector<std::string> named;
  for (const auto& entry : world) {
    for (const auto& club : entry.clubs) {
      // The club's own country, then each player's nationality. The loop stops at the first empty
      // slot, so players after a gap are not looked at.
      std::vector<std::string> codes{std::string(club.zeme.raw())};
      for (int i = 1; i <= kMaxSquad && club.hraci[i].occupied(); ++i)
        codes.emplace_back(club.hraci[i].stat.raw());
      for (const auto& code : codes) {
        if (std::find(named.begin(), named.end(), code) != named.end()) continue;
        // The code becomes part of a file name, so it is checked before any path is built from it.
        if (!IsSafeNamePart(code))
          throw FileError(paths.ligy(), "club " + club.kod.str() + " has a bad country code");
        ReadNameLists(paths.jmena(NameFileName(code)));
        named.push_back(code);
      }
    }
  }
  const auto venues_path = paths.data(kNeutralVenuesFile);
  CheckNeutralVenues(venues_path, ReadNeutralVenues(venues_path));
  // The European cups' places and foreign clubs, copied into the career as they are.
  ReadEuropeanCountries(paths.data(kEuropeanPlacesFile));
  ReadForeignClubs(paths.data(kForeignClubsFile));
  ReadStadiumLimits(paths.data(kStadiumLimitsFile));
  // This file holds a header, a number, then 25 position codes. The count of each code is held
  // against the per-position limits 3, 8, 9 and 5, so four slots of position 1 make it fail.
  ValueFile squad(paths.data("repsest.dux"));
  squad->SkipHeader();
  squad->ReadNumber();
  // Indexed by the position 1..4. Slot 0 stays unused.
  int posts[5] = {};
  for (int i = 0; i < 25; ++i) {
    const int p = squad->ReadNumber();
    if (squad->eof() || p < 1 || p > 4)
      squad->Fail("a national squad slot without a position 1..4");
    ++posts[p];
  }
  if (posts[1] > 3 || posts[2] > 8 || posts[3] > 9 || posts[4] > 5) {
    squad->Fail("the national squad asks for more players of a position than the nominations hold");
  }
  CheckNationalData(paths);
}

// A new club's players are valued and contracted for the league they enter.
void PrepareEnteringPlayers(Game& g, Ttym& club) {
  // The level comes from g.aktliga, so the league the club enters must be set there before this is
  // called.
  const int level = g.aktliga.uroven;
  for (int i = 1; i <= kMaxSquad; ++i) {
    Thrac& p = club.hraci[i];
    if (!p.occupied()) continue;
    p.urovenceny = static_cast<int8_t>(level);
    p.cena = PlayerValue(p.schopnost1, p.schopnost2, level, g.random);
    p.smlouva = 2 + g.random(3);
    p.plat = PlayerWage(p.schopnost1, p.schopnost2, level, g.random);
    // Form is random(11) plus a base set by the squad slot: 8 for the starting slots, 6 up to the
    // last substitute, 3 for the rest.
    p.forma = static_cast<int8_t>(g.random(11) + (i <= kStarters         ? 8
                                                  : i <= kLastSubstitute ? 6
                                                                         : 3));
  }
}

// A living world's leagues at real football's mean skills, and its European places where real
// football's differ, in the world as read and in the files to be copied.
void StartFromRealFootball(const GamePaths& paths, std::vector<WorldLeague>& world,
                           std::vector<std::pair<std::filesystem::path, std::string>>& copies) {
  // Each strength moves every league with that key. A key that matches no league is ignored, and
  // the floor comes from the league's own level.
  const LivingWorldStart start = ReadLivingWorldStart(paths.data(kLivingWorldFile));
  for (const LeagueStrength& s : start.strength) {
    for (WorldLeague& league : world) {
      if (league.definition.klic == s.liga)
        MoveMeanSkill(league.clubs, s.skill, ValueFloor(league.definition.uroven));
    }
  }
  // The places are read again from the fixed world and the replaced bytes go into the pending copy
  // of the European places file. That entry must already be in `copies`; without it the change
  // would be lost.
  const auto places =
      WithPlaces(ReadEuropeanCountries(paths.data(kEuropeanPlacesFile)), start.places);
  for (auto& [name, bytes] : copies) {
    if (name == kEuropeanPlacesFile) bytes = EuropeanPlacesBytes(places);
  }
}

}  // namespace

void PrepareEnteringClub(Game& g, Ttym& club) {
  // Only a club without a style is prepared. The style is set here, so a second call leaves the
  // club as it is.
  if (club.styl.empty()) {
    club.utok = 50;
    club.styl = "n";
    // EconomyRatio can rewrite aktliga's ratio to 1/1. With r = 1, a level-3 club of strength d =
    // 20 gets 12000·400/55 = 87272. At level 2 a strength under 20 gives negative money. Other
    // levels keep their money.
    const double r = EconomyRatio(g.aktliga);
    const double d = StartingStrength(club);
    switch (g.aktliga.uroven) {
      case 1:
        club.penize = ClampMoney(std::trunc(r * 8 * d * d * d * d * 0.8));
        break;
      case 2:
        club.penize = ToInteger(r * (3000000.0 * d - 60000000.0)) / 55;
        break;
      case 3:
        club.penize = ToInteger(r * 12000.0 * d * d) / 55;
        break;
      default:
        break;
    }
    SetTicketPrices(g, club);
    PrepareEnteringPlayers(g, club);
  }
}

void TakeScenario(Game& g, const ScenarioDefinition& scenario) {
  g.scenar = scenario.scenar;
  g.scenar.aktivni = true;
  // Goals are indexed 1..pocetcilu, and each one starts unmet.
  for (int i = 1; i <= g.scenar.pocetcilu; ++i) g.scenar.cile[i].splnen = false;
  g.scenario_over = false;
}

void NewCareer(Game& g, const Text<4>& league, const Text<8>& club, uint64_t seed,
               const CareerSettings& settings) {
  // The key becomes part of file names, so it is checked before any file is read. An empty key is
  // rejected too.
  if (!IsSafeNamePart(league.raw()) || league.empty()) {
    throw NewCareerError("Liga \"" + league.str() + "\" neexistuje.");
  }
  if (!IsSafeNamePart(club.raw()) || club.empty())
    throw NewCareerError("Klub \"" + club.str() + "\" neexistuje.");

  // Check everything first.
  const std::vector<Text<4>> keys = ReadLeagueList(g.paths.ligy(kLeagueListFile));
  std::vector<WorldLeague> world;
  int chosen = 0;
  for (const auto& key : keys) {
    WorldLeague entry;
    entry.definition = ReadLeagueDefinitionFile(g.paths.ligy(LeagueDefinitionFileName(key)));
    const auto clubs_path = g.paths.ligy(std::string(key.raw()) + "tymy.dux");
    entry.clubs = ReadClubFile(clubs_path);
    // A club file whose count differs from its definition stops the start. Later code indexes the
    // clubs by pocettymu.
    if (static_cast<int>(entry.clubs.size()) != entry.definition.pocettymu) {
      throw FileError(clubs_path, "holds " + std::to_string(entry.clubs.size()) +
                                      " clubs, the league has " +
                                      std::to_string(entry.definition.pocettymu));
    }
    world.push_back(std::move(entry));
    // A 1-based index, where 0 means not found. A key listed twice leaves the later entry chosen.
    if (key == league) chosen = static_cast<int>(world.size());
  }
  if (chosen == 0) throw NewCareerError("Liga \"" + league.str() + "\" neexistuje.");
  int club_slot = 0;
  const auto& chosen_clubs = world[chosen - 1].clubs;
  for (size_t i = 0; i < chosen_clubs.size(); ++i) {
    if (chosen_clubs[i].kod == club) club_slot = static_cast<int>(i) + 1;
  }
  // Tells a club that plays in another league apart from a code that no league holds.
  if (club_slot == 0) {
    for (const auto& other : world) {
      for (const auto& c : other.clubs) {
        if (c.kod == club) {
          throw NewCareerError("Klub " + c.nazev.str() + " nehraje v lize " +
                               world[chosen - 1].definition.nazevligy.str() + ", ale v lize " +
                               other.definition.nazevligy.str() + ".");
        }
      }
    }
    throw NewCareerError("Klub \"" + club.str() + "\" neexistuje.");
  }
  // Distinct countries in the order they first appear. The cup and lower-division files are per
  // country, not per league.
  std::vector<std::string> countries;
  for (const auto& entry : world) {
    const std::string country(entry.definition.zeme.raw());
    if (std::find(countries.begin(), countries.end(), country) == countries.end())
      countries.push_back(country);
  }
  // Every file to be copied is read into memory before the output folder is cleared. A missing
  // file therefore throws while the folder is still untouched.
  std::vector<std::pair<std::filesystem::path, std::string>> copies;
  for (const auto& country : countries) {
    for (const std::string& name : {CupDefinitionFileName(country), country + "rtymy.dux"}) {
      copies.emplace_back(name, ReadFileBytes(g.paths.ligy(name)));
    }
  }
  for (const char* name : {kCalendarFile, kEuropeanPlacesFile, kForeignClubsFile}) {
    copies.emplace_back(name, ReadFileBytes(g.paths.data(name)));
  }
  CheckSeasonData(g.paths, world, countries);
  const bool real_football = WorldRulesOf(settings).real_football_start;
  // This must run after `copies` is filled, since it rewrites one of its entries, and before
  // anything is written.
  if (real_football) StartFromRealFootball(g.paths, world, copies);
  ReadEuropeanRounds(g);
  ReadGroupFixtures(g);
  const Tliga& definition = world[chosen - 1].definition;
  const int rounds = LeagueRounds(definition);
  const FixturePattern pattern = ReadFixturePattern(
      g.paths.data(FixturePatternFileName(definition.pocettymu)), definition.pocettymu, rounds);

  // Then write the output folder.
  ClearCareerFolder(g.paths.output());
  // The chosen league's club file is skipped: its clubs live in g.tymy from here on.
  for (size_t k = 0; k < world.size(); ++k) {
    const std::string key(keys[k].raw());
    CopyWorldFile(g.paths.ligy(key + "info.dux"), g.paths.output(key + "info.dux"));
    if (static_cast<int>(k) + 1 == chosen) continue;
    // The fixed files would lose the moved skills, so in a living world the clubs are written from
    // memory.
    if (real_football) {
      WriteClubFile(g.paths.output(key + "tymy.dux"), world[k].clubs);
    } else {
      CopyWorldFile(g.paths.ligy(key + "tymy.dux"), g.paths.output(key + "tymy.dux"));
    }
  }
  // Each copy is written under its bare file name, straight into the output folder.
  for (const auto& [name, bytes] : copies) WriteFileAtomic(g.paths.output() / name, bytes);
  // The choice file holds a header, the league key and the club code.
  ValueWriter choice;
  choice.WriteHeader();
  choice.WriteText(league.raw());
  choice.WriteText(club.raw());
  WriteFileAtomic(g.paths.output(kChoiceFile), choice.bytes());

  // And set the game.
  g.random.Seed(seed);
  g.pocetlig = static_cast<int8_t>(world.size());
  for (int k = 1; k <= g.pocetlig; ++k) {
    const WorldLeague& entry = world[k - 1];
    Tligainfo& info = g.ligy[k];
    info = {};
    info.nazev = entry.definition.nazevligy;
    info.klic = entry.definition.klic;
    info.zeme = entry.definition.zeme;
    info.pocettymu = entry.definition.pocettymu;
    info.uroven = entry.definition.uroven;
    // Registry slots stop at kMaxRegistryClubs, even if a league holds more clubs.
    for (int i = 1; i <= static_cast<int>(entry.clubs.size()) && i <= kMaxRegistryClubs; ++i) {
      info.kluby[i] =
          Tligaklub{entry.clubs[i - 1].nazev, entry.clubs[i - 1].kod, entry.clubs[i - 1].uroven};
    }
  }
  g.aktliga = definition;
  // Every slot is blanked, so no club from an earlier game remains past pocettymu.
  for (auto& slot : g.tymy) slot = g.BlankClub;
  for (int i = 1; i <= definition.pocettymu; ++i) g.tymy[i] = chosen_clubs[i - 1];
  g.vastym = static_cast<int8_t>(club_slot);
  g.kolo = 1;
  g.pozice = 1;
  g.kariera = Tkariera{};
  g.nastaveni = settings;
  g.kariera.sezona = 1;

  // This follows g.aktliga being set, because the preparation reads its level and economy ratio.
  for (int i = 1; i <= definition.pocettymu; ++i) PrepareEnteringClub(g, g.tymy[i]);
  ApplyFixturePattern(g, pattern);
  ShuffleClubOrder(g);
  RankBeforeSeason(g);
  SetGrounds(g);
  SetUpNationalTeam(g);
  ArrangeFriendlies(g);
  SetUpNationalCup(g);
  // The first season has no finished one behind it: Europe is seeded from the world as it stands.
  AllocateFirstSeasonPlaces(g);
  SetUpEuropeanCompetitions(g);
  DrawFinalVenues(g);
  RecordSeasonStart(g);
  // A career kept in memory has its folder written once at its start, so that a crash leaves
  // the folder that tells the next start a career was lost.
  FlushCareerFiles(g.paths.output());
}

}  // namespace dux
