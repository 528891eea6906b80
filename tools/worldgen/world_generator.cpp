// Writing the game's fixed data files.
#include "tools/worldgen/world_generator.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/match_character.h"
#include "model/club_file.h"
#include "model/cp1250.h"
#include "model/declension.h"
#include "model/fixture_pattern.h"
#include "model/league_definition_file.h"
#include "model/name_file.h"
#include "model/random.h"
#include "model/scenario_file.h"
#include "model/season_data_files.h"
#include "model/value_encoding.h"
#include "season/new_career.h"
#include "tools/worldgen/squad_generator.h"

namespace dux::worldgen {
namespace {

namespace fs = std::filesystem;

// A line-oriented file of the value encoding: one value per line.
class LineFile {
 public:
  // Every line file begins with the line "." ahead of any value written through the methods below.
  LineFile() { Text("."); }
  // Converts UTF-8 to cp1250 and then ends the line. Returning *this lets values chain, as in
  // Text(name).Number(level).
  LineFile& Text(std::string_view utf8) {
    out_.WriteText(Utf8ToCp1250(utf8));
    out_.WriteRaw("\n");
    return *this;
  }
  LineFile& Number(int64_t n) {
    out_.WriteNumber(n);
    out_.WriteRaw("\n");
    return *this;
  }
  // Raw and Byte add no newline, so their bytes share a line with whatever is written next.
  void Raw(std::string_view bytes) { out_.WriteRaw(bytes); }
  void Byte(int v) { out_.WriteByte(v); }
  const std::string& bytes() const { return out_.bytes(); }

 private:
  ValueWriter out_;
};

// Creates the five data folders up front and records every relative path it writes or hands out,
// in order. GenerateWorld returns that list, and main compares it with the previous run's list to
// delete the files no longer written.
class Output {
 public:
  explicit Output(fs::path root) : root_(std::move(root)) {
    for (const char* folder : {"data", "ligy", "repre", "jmena", "help"})
      fs::create_directories(root_ / folder);
  }
  // The name is recorded only after WriteFileAtomic returns, so a failed write leaves it unlisted.
  void Write(const std::string& relative, const std::string& bytes) {
    WriteFileAtomic(root_ / relative, bytes);
    files_.push_back(relative);
  }
  // For writers that open the file themselves. The path is recorded before anything is written, so
  // it stays listed even if that write fails.
  fs::path Path(const std::string& relative) {
    files_.push_back(relative);
    return root_ / relative;
  }
  // Returns a copy, so later writes do not change a list already taken.
  std::vector<std::string> files() const { return files_; }

 private:
  fs::path root_;
  std::vector<std::string> files_;
};

// Lowers only ASCII A–Z, byte by byte; any other byte, UTF-8 letters included, passes through
// unchanged.
std::string Lower(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

// Returns the first league of that country and tier in source order, or nullptr. Callers treat
// nullptr as a league of zero clubs.
const LeagueSource* FirstLeague(const WorldSources& w, const std::string& country, int tier) {
  for (const auto& l : w.leagues) {
    if (l.country == country && l.tier() == tier) return &l;
  }
  return nullptr;
}

// Lists the countries in the order of their first league. The linear search keeps that order,
// which a std::set would sort away.
std::vector<std::string> LeagueCountries(const WorldSources& w) {
  std::vector<std::string> countries;
  for (const auto& l : w.leagues) {
    if (std::find(countries.begin(), countries.end(), l.country) == countries.end())
      countries.push_back(l.country);
  }
  return countries;
}

// Rounds each pattern must hold: the most any league of that size plays.
std::map<int, int> PatternMeetings(const WorldSources& w) {
  std::map<int, int> meetings;
  // For example, 16-club leagues playing 2 and 3 meetings give {16: 3}, so one pattern per club
  // count serves every league of that size.
  for (const auto& l : w.leagues) meetings[l.clubs] = std::max(meetings[l.clubs], l.meetings);
  return meetings;
}

// Writes each league's definition and club file, then the league list in the same order. Clubs are
// drawn in source order from the shared random stream, so reordering leagues or clubs changes
// every later squad for the same seed. w.Country must find each league's country.
void WriteLeagues(const WorldSources& w, Output& out, Random& random) {
  std::vector<Text<4>> keys;
  for (const auto& l : w.leagues) {
    const CountrySource& country = *w.Country(l.country);
    Tliga liga;
    liga.klic = l.key;
    liga.nazevligy = l.name;
    liga.pocettymu = static_cast<int8_t>(l.clubs);
    liga.zeme = l.country;
    liga.postupuje = static_cast<int8_t>(l.promoted);
    liga.sestupuje = static_cast<int8_t>(l.relegated);
    liga.vyssi = l.above;
    liga.nizsi = l.below;
    liga.nazevreprezentace = country.team;
    liga.nazevpoharu = country.cup;
    liga.text1 = l.text1;
    liga.text2 = l.text2;
    liga.koef1 = static_cast<int8_t>(l.ratio1);
    liga.koef2 = static_cast<int8_t>(l.ratio2);
    liga.uroven = static_cast<int8_t>(l.level);
    liga.opakovani = static_cast<int8_t>(l.meetings);
    WriteLeagueDefinitionFile(out.Path("ligy/" + LeagueDefinitionFileName(liga.klic)), liga);
    std::vector<Ttym> clubs;
    for (const auto& c : l.club_list) clubs.push_back(GenerateClub(w, l, c, random));
    WriteClubFile(out.Path("ligy/" + l.key + "tymy.dux"), clubs);
    keys.push_back(l.key);
  }
  WriteLeagueList(out.Path(std::string("ligy/") + kLeagueListFile), keys);
}

// The national cup: the first league enters in round 2, the rest of the 32 places of round 2
// are won in round 1 by the second league and the lower-division clubs.
int CupRoundOneClubs(const WorldSources& w, const std::string& country) {
  // A first league of 16 clubs leaves kCupBlockSize − 32 clubs for round 1, and half of them win
  // through to fill round 2. Without a first league, the whole block plays round 1.
  const LeagueSource* first = FirstLeague(w, country, 1);
  return kCupBlockSize - 2 * (first ? first->clubs : 0);
}

void WriteCountries(const WorldSources& w, Output& out, Random& random) {
  for (const auto& code : LeagueCountries(w)) {
    const LeagueSource* first = FirstLeague(w, code, 1);
    const LeagueSource* second = FirstLeague(w, code, 2);
    const int round1 = CupRoundOneClubs(w, code);
    // These are the round-1 places left after the whole second league enters. Zero or less means
    // no lower-division group is entered.
    const int lower_in_cup = round1 - (second ? second->clubs : 0);
    CupDefinition cup;
    cup.round1.clubs = round1;
    if (second) cup.round1.groups.push_back({second->key, second->clubs});
    if (lower_in_cup > 0) cup.round1.groups.push_back({code + "rtymy", lower_in_cup});
    cup.round2.clubs = first ? first->clubs : 0;
    if (first) cup.round2.groups.push_back({first->key, first->clubs});
    WriteCupDefinition(out.Path("ligy/" + CupDefinitionFileName(code)), cup);

    // Lower-division clubs: enough for the cup and for the buyers from below.
    const LowerDivisionSource& lower = w.lower.at(code);
    // At least 20 clubs are made even when the cup needs fewer. Each club takes six values (name,
    // level and four strengths), hence the count 6 * count.
    const int count = std::max(lower_in_cup, 20);
    LineFile file;
    file.Number(6 * count);
    std::set<std::string> names;
    for (int i = 0; i < count; ++i) {
      const int towns = static_cast<int>(lower.towns.size());
      const int patterns = static_cast<int>(lower.patterns.size());
      // Towns cycle with i % towns, and the pattern shifts each time the towns wrap. With 3 towns
      // and 2 patterns, i = 0..3 picks patterns 0, 1, 0, 0, so club 3 repeats club 0's name and
      // becomes "<name> 2". Both lists must be non-empty, and every pattern must hold "%s" for
      // find/replace.
      std::string name = lower.patterns[(i + i / towns) % patterns];
      name.replace(name.find("%s"), 2, lower.towns[i % towns]);
      if (!names.insert(name).second) name += " " + std::to_string(i / towns + 1);
      // A strength from weakest to strongest inclusive. Each of the four values below stays within
      // one of it and inside 0..50.
      const int strength = lower.weakest + random(lower.strongest - lower.weakest + 1);
      file.Text(name).Number(lower.level);
      for (int k = 0; k < 4; ++k) file.Number(std::clamp(strength - 1 + random(3), 0, 50));
    }
    out.Write("ligy/" + code + "rtymy.dux", file.bytes());
  }
}

void WriteNames(const WorldSources& w, Output& out) {
  for (const auto& [code, source] : w.names) {
    NameLists lists;
    for (const auto& n : source.first) lists.krestni.push_back(Utf8ToCp1250(n));
    for (const auto& n : source.last) lists.prijmeni.push_back(Utf8ToCp1250(n));
    WriteNameLists(out.Path("jmena/" + NameFileName(code)), lists);
  }
}

void WriteEurope(const WorldSources& w, Output& out, Random& random) {
  LineFile places;
  places.Number(static_cast<int64_t>(w.places.size()));
  // Each row holds the code, the champions numbers, the UEFA numbers and then two zeros.
  for (const auto& [code, p] : w.places) {
    places.Text(code);
    for (int n : p.champions) places.Number(n);
    for (int n : p.uefa) places.Number(n);
    places.Number(0).Number(0);
  }
  out.Write(std::string("data/") + kEuropeanPlacesFile, places.bytes());

  // Foreign clubs of the countries without a loaded league, strongest countries first.
  const std::vector<std::string> loaded = LeagueCountries(w);
  int clubs = 0;
  // Counts the clubs of each foreign list whose country has no loaded league. Each club writes
  // seven values: code, name, stadium and four strengths.
  for (const auto& [code, list] : w.foreign) {
    if (std::find(loaded.begin(), loaded.end(), code) == loaded.end())
      clubs += static_cast<int>(list.size());
  }
  LineFile foreign;
  foreign.Number(7 * clubs);
  // Walks w.places rather than w.foreign, so the clubs come in the places file's order. Countries
  // with a loaded league or without a foreign list are skipped.
  for (const auto& [code, unused] : w.places) {
    if (std::find(loaded.begin(), loaded.end(), code) != loaded.end() || !w.foreign.count(code))
      continue;
    for (const auto& club : w.foreign.at(code)) {
      foreign.Text(code).Text(club.name).Text(club.stadium);
      for (int k = 0; k < 4; ++k) foreign.Number(std::clamp(club.strength - 1 + random(3), 0, 50));
    }
  }
  out.Write(std::string("data/") + kForeignClubsFile, foreign.bytes());

  // What a career under "Živý svět" takes from real football: a league's mean skill in tenths,
  // and the places in the rows of the places file.
  LineFile living;
  living.Number(static_cast<int64_t>(w.living_strength.size()));
  for (const auto& [key, strength] : w.living_strength)
    living.Text(key).Number(std::lround(strength * 10));
  living.Number(static_cast<int64_t>(w.living_places.size()));
  for (const auto& [code, p] : w.living_places) {
    living.Text(code);
    for (int n : p.champions) living.Number(n);
    for (int n : p.uefa) living.Number(n);
    living.Number(0).Number(0);
  }
  out.Write(std::string("data/") + kLivingWorldFile, living.bytes());

  // The countries' characters under the realistic results: goals in thousandths, home wins in
  // hundredths of a percent, yellow cards in thousandths, real then plain, 0 where not counted.
  LineFile character;
  character.Number(static_cast<int64_t>(w.characters.size()));
  for (const CharacterSource& c : w.characters) {
    // For example, 2.753 goals become 2753, and a home-win share of 45.67 becomes 4567.
    character.Text(c.code)
        .Number(std::lround(c.goals * 1000))
        .Number(std::lround(c.home_wins * 100))
        .Number(std::lround(c.yellows * 1000))
        .Number(std::lround(c.plain_goals * 1000))
        .Number(std::lround(c.plain_home_wins * 100))
        .Number(std::lround(c.plain_yellows * 1000));
  }
  out.Write(std::string("data/") + kCharacterFile, character.bytes());

  LineFile rounds;
  // The count is fixed at 34, so the champions and UEFA round lists together must hold 34 numbers.
  rounds.Number(34);
  for (int n : w.champions_rounds) rounds.Number(n);
  for (int n : w.uefa_rounds) rounds.Number(n);
  out.Write("data/epkola.dux", rounds.bytes());

  // Group fixtures: each of the four meets the others home and away, three home games each.
  static constexpr int kGroupDays[6][4] = {{1, 2, 3, 4}, {4, 1, 2, 3}, {1, 3, 4, 2},
                                           {2, 1, 4, 3}, {1, 4, 3, 2}, {3, 1, 2, 4}};
  LineFile groups;
  // Six matchdays of four numbers each make 24 values.
  groups.Number(24);
  for (const auto& day : kGroupDays) {
    for (int n : day) groups.Number(n);
  }
  out.Write("data/lmtabs.dux", groups.bytes());
}

void WriteVenues(const WorldSources& w, Output& out) {
  // European national stadiums, largest first: the super cup and the finals need big grounds.
  std::vector<const CountrySource*> europe;
  for (const auto& c : w.countries) {
    if (c.region == "europe") europe.push_back(&c);
  }
  // stable_sort keeps the countries file's order among grounds of equal capacity.
  std::stable_sort(
      europe.begin(), europe.end(),
      [](const CountrySource* a, const CountrySource* b) { return a->capacity > b->capacity; });
  std::vector<Venue> venues;
  for (const CountrySource* c : europe) venues.push_back({Utf8ToCp1250(c->stadium), c->capacity});
  WriteNeutralVenues(out.Path("data/stadiony.dux"), venues);
}

void WriteFixtures(const WorldSources& w, Output& out) {
  // Writes one round-robin per club count, using the most meetings any league of that size plays.
  for (const auto& [clubs, meetings] : PatternMeetings(w)) {
    WriteFixturePattern(out.Path("data/" + FixturePatternFileName(clubs)),
                        MakeRoundRobin(clubs, meetings));
  }
  LineFile calendar;
  const auto weeks = SeasonCalendar();
  calendar.Number(static_cast<int64_t>(weeks.size()));
  // Each week is one character, written on its own line after the count.
  for (const auto& week : weeks) calendar.Text(week);
  out.Write(std::string("data/") + kCalendarFile, calendar.bytes());
}

void WriteMarketCalendars(const WorldSources& w, Output& out) {
  const auto rounds_file = [&out](const std::string& name, const std::vector<int>& rounds) {
    LineFile file;
    file.Number(static_cast<int64_t>(rounds.size()));
    for (int r : rounds) file.Number(r);
    out.Write("data/" + name, file.bytes());
  };
  std::vector<int> every_fifth;
  std::vector<int> every_second;
  // Covers rounds 1..kMaxRounds: every fifth round goes to one file and every even round to the
  // other.
  for (int r = 1; r <= kMaxRounds; ++r) {
    if (r % 5 == 0) every_fifth.push_back(r);
    if (r % 2 == 0) every_second.push_back(r);
  }
  rounds_file("5kol.dux", every_fifth);
  rounds_file("obchody.dux", every_second);
  for (const auto& [clubs, meetings] : PatternMeetings(w)) {
    // 16 clubs meeting twice play 30 rounds: sponsors pay after rounds 15 and 30, and wages after
    // 3, 6, …, 30. max(1, …) keeps short seasons off round 0, so a 3-round season pays its first
    // six wages at round 1.
    const int season = (clubs - 1) * meetings;
    // Sponsors pay at the half and at the end of the season; wages are paid ten times a season.
    rounds_file("spon" + std::to_string(clubs) + ".dux", {season / 2, season});
    std::vector<int> wages;
    for (int k = 1; k <= 10; ++k) wages.push_back(std::max(1, season * k / 10));
    rounds_file("platy" + std::to_string(clubs) + ".dux", wages);
  }
}

void WriteStadiumLimits(Output& out) {
  // The largest capacity a ground of quality coefficient 2..20 may have.
  static constexpr int kLimits[19] = {3000,  5000,  7000,  9000,  12000, 15000, 18000,
                                      22000, 26000, 30000, 35000, 40000, 45000, 52000,
                                      60000, 70000, 80000, 95000, 150000};
  LineFile file;
  // The count 19 matches the nineteen coefficients 2..20.
  file.Number(19);
  for (int n : kLimits) file.Number(n);
  out.Write("data/stlimity.dux", file.bytes());
}

// For each country with a league, writes its code in lower case, one "*a**b*" line per pair of
// lower-cased club keys, then "end"; the file ends with "end.". Pairs come first from clubs of one
// city across the country's leagues, then from listed derbies of exactly two clubs that both play
// there.
void WriteDerbies(const WorldSources& w, Output& out) {
  LineFile file;
  file.Number(static_cast<int64_t>(LeagueCountries(w).size()));
  for (const auto& code : LeagueCountries(w)) {
    std::vector<const ClubSource*> clubs;
    for (const auto& l : w.leagues) {
      if (l.country != code) continue;
      for (const auto& c : l.club_list) clubs.push_back(&c);
    }
    file.Text(Lower(code));
    std::set<std::string> written;
    // written drops an entry already written, so a listed derby between two same-city clubs, given
    // in the same order, appears once.
    const auto pair = [&](const std::string& a, const std::string& b) {
      const std::string entry = "*" + Lower(a) + "**" + Lower(b) + "*";
      if (written.insert(entry).second) file.Text(entry);
    };
    for (size_t i = 0; i < clubs.size(); ++i) {
      for (size_t j = i + 1; j < clubs.size(); ++j) {
        if (clubs[i]->city == clubs[j]->city) pair(clubs[i]->key, clubs[j]->key);
      }
    }
    for (const auto& derby : w.derbies) {
      const bool ours = std::all_of(derby.begin(), derby.end(), [&](const std::string& key) {
        return std::any_of(clubs.begin(), clubs.end(),
                           [&](const ClubSource* c) { return c->key == key; });
      });
      if (ours && derby.size() == 2) pair(derby[0], derby[1]);
    }
    file.Text("end");
  }
  file.Text("end.");
  out.Write("data/derby.dux", file.bytes());
}

void WriteNationalTeams(const WorldSources& w, Output& out) {
  LineFile teams;
  // The count allows six values per country: code, name and the skills.
  teams.Number(6 * static_cast<int64_t>(w.countries.size()));
  for (const auto& c : w.countries) {
    teams.Text(c.code).Text(c.name);
    for (int s : c.skills) teams.Number(s);
  }
  out.Write("repre/narodni.dux", teams.bytes());

  // The national stadiums and names behind the country lookups.
  LineFile info;
  info.Number(static_cast<int64_t>(w.countries.size()));
  for (const auto& c : w.countries) {
    info.Text(c.code).Text(c.name).Text(c.team).Text(c.cup).Text(c.stadium).Number(c.capacity);
  }
  out.Write("repre/zeme.dux", info.bytes());

  // Qualification pots: regions in file order, each a multiple of six countries, seeded by
  // strength (the order of the countries file).
  const auto pot = [&](const std::string& name, const std::vector<std::string>& regions) {
    std::vector<std::string> codes;
    for (const auto& c : w.countries) {
      if (std::find(regions.begin(), regions.end(), c.region) != regions.end())
        codes.push_back(c.code);
    }
    LineFile file;
    file.Number(static_cast<int64_t>(codes.size()));
    for (const auto& code : codes) file.Text(code);
    out.Write("repre/" + name + ".dux", file.bytes());
    return static_cast<int>(codes.size());
  };
  const int europe = pot("pevropa", {"europe"});
  const int america = pot("pamerika", {"southamerica", "northamerica"});
  const int africa = pot("pafrika", {"africa"});
  const int asia = pot("pasie", {"asia"});
  LineFile world_cup;
  // Writes 0, the total of the four pots, and then each pot's name with its size. The European
  // file has the single European pot.
  world_cup.Number(0).Number(europe + america + africa + asia);
  world_cup.Text("pevropa").Number(europe).Text("pamerika").Number(america);
  world_cup.Text("pafrika").Number(africa).Text("pasie").Number(asia);
  out.Write("repre/mskval.dux", world_cup.bytes());
  LineFile euro;
  euro.Number(0).Number(europe).Text("pevropa").Number(europe);
  out.Write("repre/mekval.dux", euro.bytes());

  // Qualification groups of six: a double round robin, three matches a matchday; a group of
  // five leaves the country drawn against place 6 free.
  const FixturePattern six = MakeRoundRobin(6, 2);
  LineFile fixtures;
  fixtures.Number(static_cast<int64_t>(six.rounds.size()));
  for (const auto& round : six.rounds) {
    for (const auto& match : round) {
      fixtures.Byte(match.home);
      fixtures.Byte(match.away);
    }
  }
  out.Write("repre/loskval.dux", fixtures.bytes());

  // Each hosts file holds a count and then the codes, one per line.
  const auto hosts = [&](const std::string& name, const std::vector<std::string>& codes) {
    LineFile file;
    file.Number(static_cast<int64_t>(codes.size()));
    for (const auto& code : codes) file.Text(code);
    out.Write("repre/" + name, file.bytes());
  };
  hosts("porms.dux", {"GER", "JPN", "KOR", "USA", "MEX", "BRA", "ARG", "FRA", "ENG", "ITA", "ESP",
                      "RSA", "NED", "POR", "CHN", "AUS"});
  hosts("porme.dux", {"POR", "AUT", "SUI", "POL", "UKR", "BEL", "NED", "CZE", "SWE", "DEN",
                      "GRE", "SCO", "IRL", "TUR", "HUN", "GER", "FRA", "ENG", "ITA", "ESP"});

  // The holders and the hosts of the coming tournaments when a career starts: World Cup holder,
  // European Championship holder, the next World Cup's host and the next European one's.
  hosts("drzitele.dux", {"FRA", "FRA", "KOR", "POR"});

  // The national squad: a goalkeeper and a 4-4-2 eleven, five substitutes and nine more.
  static constexpr int kSquad[25] = {1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 1, 2,
                                     3, 3, 4, 1, 2, 2, 2, 3, 3, 3, 4, 4};
  // Writes the count, then one position value per squad slot.
  LineFile squad;
  squad.Number(25);
  for (int p : kSquad) squad.Number(p);
  out.Write("data/repsest.dux", squad.bytes());
}

// Holds 0, the number of main items, and for each main item its two picture names and its sub-item
// count. The picture pairs of all sub-items follow afterwards, in the same order.
void WriteInterfaceFiles(const WorldSources& w, Output& out) {
  LineFile items;
  items.Number(0).Number(static_cast<int64_t>(w.menu.size()));
  for (const auto& m : w.menu) {
    items.Text(m.picture + ".gif")
        .Text(m.picture + "_over.gif")
        .Number(static_cast<int64_t>(m.items.size()));
  }
  for (const auto& m : w.menu) {
    for (const auto& [picture, caption] : m.items)
      items.Text(picture + ".gif").Text(picture + "_over.gif");
  }
  out.Write("data/items.dat", items.bytes());

  LineFile scenarios;
  // The scenario list file holds only a zero count.
  scenarios.Number(0);
  out.Write("data/scid.dux", scenarios.bytes());

  // The credits window shows two pages, split at the line "---".
  std::vector<std::string> pages[2];
  int page = 0;
  for (const auto& line : w.credits) {
    // Only the first "---" splits the pages; a later one stays as a line of page 2. Without one,
    // page 2 is written with a count of 0.
    if (line == "---" && page == 0) {
      page = 1;
      continue;
    }
    pages[page].push_back(line);
  }
  for (int p = 0; p < 2; ++p) {
    LineFile file;
    file.Number(static_cast<int64_t>(pages[p].size()));
    for (const auto& line : pages[p]) file.Text(line);
    out.Write("data/tab" + std::to_string(p + 1) + ".dux", file.bytes());
  }
}

// A view text in pieces of at most 255 characters, cut after a space, so that the pieces joined
// without separators give the text again.
template <int N>
int8_t Pieces(const std::string& utf8, Arr<Text<N>, 1, kMaxScenarioTexts>& pieces) {
  // The split works on the cp1250 text, so N counts bytes after conversion. Pieces are stored from
  // index 1, and text beyond kMaxScenarioTexts pieces is dropped.
  const std::string text = Utf8ToCp1250(utf8);
  int count = 0;
  size_t start = 0;
  while (start < text.size() && count < kMaxScenarioTexts) {
    size_t end = std::min(text.size(), start + N);
    if (end < text.size()) {
      // Cuts after the last space before end that lies past start; with no such space, the piece
      // is cut at N. With N = 10, "aaaa bbbbbbb" gives "aaaa " and "bbbbbbb".
      const size_t space = text.rfind(' ', end - 1);
      if (space != std::string::npos && space > start) end = space + 1;
    }
    pieces[++count] = Text<N>::FromRaw(std::string_view(text).substr(start, end - start));
    start = end;
  }
  return static_cast<int8_t>(count);
}

// Goals fill slots 1.. in source order. Story and supplement go through Pieces, and their piece
// counts are stored beside them.
void WriteScenarios(const WorldSources& w, Output& out) {
  std::vector<ScenarioDefinition> list;
  for (const ScenarioSource& source : w.scenarios) {
    ScenarioDefinition d;
    d.liga = source.league;
    d.klub = source.club;
    Tscenar& s = d.scenar;
    s.klic = source.key;
    s.nazev = source.name;
    s.nabidky = source.offers;
    s.pokracovat = source.go_on;
    s.pocetpopisu = Pieces(source.story, s.popis);
    s.pocetdoplnku = Pieces(source.supplement, s.doplnek);
    s.pocetcilu = static_cast<int8_t>(source.goals.size());
    for (size_t i = 0; i < source.goals.size(); ++i) {
      const ScenarioGoalSource& goal = source.goals[i];
      Tcil& c = s.cile[static_cast<int>(i) + 1];
      c.druh = goal.kind;
      c.relace = goal.relation;
      c.hodnota = goal.value;
      c.nazev = goal.name;
      c.odsezony = static_cast<int8_t>(goal.from);
      c.dosezony = static_cast<int8_t>(goal.to);
      c.skupina = static_cast<int8_t>(goal.group);
    }
    list.push_back(d);
  }
  out.Write(std::string("data/") + kScenarioFile, ScenarioFileBytes(list));
}

// Writes the header, the phrase total over all sections, and then each section's key, its phrases
// in cp1250 and "end". Keys and "end" are not converted.
void WriteCommentary(const WorldSources& w, Output& out) {
  ValueWriter file;
  file.WriteHeader();
  int phrases = 0;
  for (const auto& section : w.commentary) phrases += static_cast<int>(section.phrases.size());
  file.WriteNumber(phrases);
  // One value a line, so the reader names the line of a phrase it refuses.
  const auto line = [&file](std::string_view text) {
    file.WriteText(text);
    file.WriteRaw("\n");
  };
  // WriteNumber adds no newline, so this ends the count's line.
  file.WriteRaw("\n");
  for (const auto& section : w.commentary) {
    line(section.key);
    for (const auto& phrase : section.phrases) line(Utf8ToCp1250(phrase));
    line("end");
  }
  out.Write("data/komentar.dux", file.bytes());
  // The declension source is copied byte for byte.
  out.Write(std::string("data/") + kDeclensionFile, w.declension);
}

// Help texts: the table abbreviations as value lines; the manual as it is written, Markdown in
// UTF-8, which the manual window renders and searches.
void WriteHelp(const WorldSources& w, Output& out) {
  out.Write("help/navod.md", w.manual);
  for (const auto& [name, text] : w.help) {
    // Every other help text: one value per line, with its line count first.
    std::vector<std::string> lines;
    size_t start = 0;
    // Splits on '\n', drops a trailing '\r' from each line, and skips the empty piece after a
    // final newline. "a\r\n\nb\n" gives "a", "", "b", and an empty text gives no lines.
    while (start <= text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      std::string line = text.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!(end == text.size() && line.empty())) lines.push_back(line);
      start = end + 1;
    }
    LineFile file;
    file.Number(static_cast<int64_t>(lines.size()));
    for (const auto& line : lines) file.Text(line);
    // Only "tabs" gets the ".zkr" extension.
    out.Write("help/" + name + (name == "tabs" ? ".zkr" : ".dux"), file.bytes());
  }
}

}  // namespace

// Each non-space character becomes one week, in order; the separate strings only group the season.
std::vector<std::string> SeasonCalendar() {
  std::vector<std::string> weeks;
  const auto add = [&weeks](std::string_view codes) {
    for (char c : codes) {
      if (c != ' ') weeks.emplace_back(1, c);
    }
  };
  add("p p c r p c u p c u p c s");                                      // summer
  add("l c l c r l u l c n l u r l c l u l c r l n l c l u l c l c r");  // autumn
  add("* * * * * * * * * *");                                            // extra rounds
  add("p p p p p");                                                      // winter
  add("* * * * * * * * * *");                                            // extra rounds
  add("u c u l c l u r l c u l n c l u r l c u l n r l c u l r n l l u l n u r l c o");  // spring
  return weeks;
}

std::vector<std::string> GenerateWorld(const WorldSources& world, const fs::path& root,
                                       uint64_t seed) {
  // Constructing Output creates the folders before any writer runs.
  Output out(root);
  // All writers share this one stream. WriteLeagues, WriteCountries and WriteEurope draw from it
  // in this order, so moving one of them, or changing what an earlier one draws, changes later
  // values for the same seed.
  Random random(seed);
  WriteLeagues(world, out, random);
  WriteCountries(world, out, random);
  WriteNames(world, out);
  WriteFixtures(world, out);
  WriteEurope(world, out, random);
  WriteVenues(world, out);
  WriteMarketCalendars(world, out);
  WriteStadiumLimits(out);
  WriteDerbies(world, out);
  WriteNationalTeams(world, out);
  WriteInterfaceFiles(world, out);
  WriteCommentary(world, out);
  WriteScenarios(world, out);
  WriteHelp(world, out);
  return out.files();
}

}  // namespace dux::worldgen
