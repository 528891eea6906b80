// Loading and checking the world's sources.
#include "tools/worldgen/world_sources.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/commentary.h"
#include "engine/commentary_keys.h"
#include "model/cp1250.h"
#include "model/declension.h"
#include "model/file_error.h"
#include "model/game_paths.h"
#include "model/records.h"
#include "model/scenario.h"
#include "model/scenario_file.h"
#include "model/value_encoding.h"

namespace dux::worldgen {
namespace {

using nlohmann::json;

// Reads and parses a whole file as JSON. A file that cannot be opened and a file that does not
// parse both become a SourceError that starts with the path, so each loader's message names the
// file at fault.
json ReadJson(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SourceError(path.string() + ": cannot be opened");
  try {
    return json::parse(in);
  } catch (const json::exception& e) {
    throw SourceError(path.string() + ": " + e.what());
  }
}

// Fails unless the text survives the game's code page and fits `max` characters.
void CheckText(const std::filesystem::path& file, const std::string& text, int max,
               std::string_view what) {
  // Round trip through the code page: a character CP1250 cannot hold does not come back as it went
  // in, so the comparison fails. The length is measured on the converted bytes, which is the form
  // the game stores.
  const std::string stored = Utf8ToCp1250(text);
  if (Cp1250ToUtf8(stored) != text) {
    throw SourceError(file.string() + ": " + std::string(what) + " \"" + text +
                      "\" has characters the game cannot show");
  }
  // A `max` of zero or below turns the length check off. Callers pass 0 for cities, town patterns,
  // menu captions and help texts, so only the code page limits those.
  if (max > 0 && static_cast<int>(stored.size()) > max) {
    throw SourceError(file.string() + ": " + std::string(what) + " \"" + text +
                      "\" is longer than " + std::to_string(max) + " characters");
  }
}

// A missing field and a field of the wrong JSON type give different messages. The contains test
// runs first, so "missing" is reported before nlohmann's type error; that type error is wrapped
// with the field name.
template <typename T>
T Get(const std::filesystem::path& file, const json& j, const char* field) {
  if (!j.contains(field)) throw SourceError(file.string() + ": missing \"" + field + "\"");
  try {
    return j.at(field).get<T>();
  } catch (const json::exception& e) {
    throw SourceError(file.string() + ": \"" + field + "\": " + e.what());
  }
}

// Reads a string field and checks it against the code page and `max`. The field name also serves
// as the label in any error.
std::string Text(const std::filesystem::path& file, const json& j, const char* field, int max) {
  std::string text = Get<std::string>(file, j, field);
  CheckText(file, text, max, field);
  return text;
}

// The key must be non-empty, at most `max` bytes long, and pass IsSafeNamePart. The loaders use 3
// for country codes, 4 for league keys and 8 for club keys.
void CheckKey(const std::filesystem::path& file, const std::string& key, size_t max) {
  if (key.empty() || key.size() > max || !IsSafeNamePart(key)) {
    throw SourceError(file.string() + ": \"" + key + "\" is not a key of up to " +
                      std::to_string(max) + " letters and digits");
  }
}

// Fills w.countries in file order. Each code must be unique within the file. Capacity and region
// are taken as written, without checks.
void LoadCountries(const std::filesystem::path& world, WorldSources& w) {
  const auto file = world / "countries.json";
  std::set<std::string> codes;
  for (const auto& c : Get<json>(file, ReadJson(file), "countries")) {
    CountrySource country;
    country.code = Get<std::string>(file, c, "code");
    CheckKey(file, country.code, 3);
    // A set's insert reports false in `second` when the code is already present, which makes a
    // repeated code an error.
    if (!codes.insert(country.code).second)
      throw SourceError(file.string() + ": country " + country.code + " twice");
    country.name = Text(file, c, "name", 40);
    country.team = Text(file, c, "team", 25);
    country.cup = Text(file, c, "cup", 30);
    country.stadium = Text(file, c, "stadium", 40);
    country.capacity = Get<int>(file, c, "capacity");
    country.region = Get<std::string>(file, c, "region");
    const auto skills = Get<std::vector<int>>(file, c, "skills");
    if (skills.size() != 4)
      throw SourceError(file.string() + ": " + country.code + " needs four skills");
    // Skills out of range are clamped instead of refused. For example, [60, -3, 20, 50] is stored
    // as 50, 0, 20, 50. Only the count of four is an error.
    for (int i = 0; i < 4; ++i) country.skills[i] = std::clamp(skills[i], 0, 50);
    w.countries.push_back(std::move(country));
  }
}

// Needs countries already loaded, because each league's country is looked up. Club keys go into
// one set across all leagues, so a club key must be unique in the whole world, not just within its
// league.
void LoadLeagues(const std::filesystem::path& world, WorldSources& w) {
  const auto file = world / "leagues.json";
  std::set<std::string> club_keys;
  for (const auto& l : Get<json>(file, ReadJson(file), "leagues")) {
    LeagueSource league;
    league.key = Get<std::string>(file, l, "key");
    CheckKey(file, league.key, 4);
    league.name = Text(file, l, "name", 30);
    league.country = Get<std::string>(file, l, "country");
    if (!w.Country(league.country))
      throw SourceError(file.string() + ": unknown country " + league.country);
    league.clubs = Get<int>(file, l, "clubs");
    league.meetings = Get<int>(file, l, "meetings");
    league.level = Get<int>(file, l, "level");
    league.promoted = Get<int>(file, l, "promoted");
    league.relegated = Get<int>(file, l, "relegated");
    league.above = Get<std::string>(file, l, "above");
    league.below = Get<std::string>(file, l, "below");
    const auto ratio = Get<std::vector<int>>(file, l, "ratio");
    if (ratio.size() != 2 || ratio[0] < 1 || ratio[1] < 1)
      throw SourceError(file.string() + ": bad ratio");
    league.ratio1 = ratio[0];
    league.ratio2 = ratio[1];
    // Spread is the one optional league field; it is 0 when absent. It must still fall within
    // 0..3.
    league.spread = l.value("spread", 0.0);
    if (league.spread < 0 || league.spread > 3)
      throw SourceError(file.string() + ": " + league.key + ": spread must lie in 0..3");
    const auto texts = Get<std::vector<std::string>>(file, l, "texts");
    if (texts.size() != 2)
      throw SourceError(file.string() + ": " + league.key + " needs two texts");
    league.text1 = texts[0];
    league.text2 = texts[1];
    // Both short texts are checked here, not through Text, because they arrive as an array rather
    // than as named fields.
    CheckText(file, league.text1, 20, "texts");
    CheckText(file, league.text2, 20, "texts");
    // The number of league rounds in each half. For example, 16 clubs meeting twice give 15*2/2 =
    // 15, which fits 13..23. 12 clubs meeting twice give 11 and are refused. 12 clubs meeting four
    // times give 22 and are accepted.
    const int half = (league.clubs - 1) * league.meetings / 2;
    // The calendar has 13 fixed and up to 10 optional league weeks in each half of the season.
    if (league.clubs < 2 || league.clubs > 24 || league.clubs % 2 != 0 ||
        league.meetings % 2 != 0 || half < 13 || half > 23 || league.level < 1 ||
        league.level > 3 || (league.key.back() != '1' && league.key.back() != '2')) {
      throw SourceError(file.string() + ": league " + league.key +
                        " does not fit the records and the calendar");
    }
    // Each league's clubs live in their own file, named after the league key:
    // world/clubs/<key>.json.
    const auto clubs_file = world / "clubs" / (league.key + ".json");
    for (const auto& c : Get<json>(clubs_file, ReadJson(clubs_file), "clubs")) {
      ClubSource club;
      club.key = Get<std::string>(clubs_file, c, "key");
      CheckKey(clubs_file, club.key, 8);
      if (!club_keys.insert(club.key).second)
        throw SourceError(clubs_file.string() + ": club key " + club.key + " twice");
      club.name = Text(clubs_file, c, "name", 40);
      club.short_name = Text(clubs_file, c, "short", 25);
      club.city = Text(clubs_file, c, "city", 0);
      club.stadium = Text(clubs_file, c, "stadium", 40);
      club.capacity = Get<int>(clubs_file, c, "capacity");
      club.strength = std::clamp(Get<int>(clubs_file, c, "strength"), 0, 50);
      club.colours = Get<std::vector<std::string>>(clubs_file, c, "colours");
      // A spoken form is optional. When it is given, a one-letter gender from m, i, f, n, p must
      // come with it. Clubs without a spoken form keep the default gender, and LoadDeclension adds
      // no line for them.
      if (c.contains("spoken")) {
        club.spoken = Text(clubs_file, c, "spoken", 25);
        const std::string gender = Get<std::string>(clubs_file, c, "gender");
        if (gender.size() != 1 || std::string_view("mifnp").find(gender[0]) == std::string::npos)
          throw SourceError(clubs_file.string() + ": club " + club.key +
                            ": the gender is m, i, f, n or p");
        club.gender = gender[0];
      }
      league.club_list.push_back(std::move(club));
    }
    // The club file must list exactly the number of clubs declared in leagues.json, no more and no
    // fewer.
    if (static_cast<int>(league.club_list.size()) != league.clubs) {
      throw SourceError(clubs_file.string() + ": " + std::to_string(league.club_list.size()) +
                        " clubs, the league has " + std::to_string(league.clubs));
    }
    w.leagues.push_back(std::move(league));
  }
  // The league count and the above/below links are checked only once every league is loaded. This
  // lets a league name a neighbour that appears later in the file. An empty link means there is no
  // neighbour on that side.
  if (w.leagues.empty() || w.leagues.size() > 25)
    throw SourceError(file.string() + ": 1..25 leagues");
  for (const auto& league : w.leagues) {
    for (const auto& other : {league.above, league.below}) {
      if (!other.empty() && std::none_of(w.leagues.begin(), w.leagues.end(),
                                         [&](const LeagueSource& l) { return l.key == other; })) {
        throw SourceError(file.string() + ": " + league.key + " refers to the unknown league " +
                          other);
      }
    }
  }
}

// Reads the rounds of both cups and each country's places in them. Each country's places are four
// Champions League numbers and two UEFA cup numbers. Summed over all countries, these must equal
// the entrants each stage can take.
void LoadEurope(const std::filesystem::path& world, WorldSources& w) {
  const auto file = world / "europe.json";
  const json j = ReadJson(file);
  const json rounds = Get<json>(file, j, "rounds");
  w.champions_rounds = Get<std::vector<int>>(file, rounds, "champions");
  w.uefa_rounds = Get<std::vector<int>>(file, rounds, "uefa");
  if (w.champions_rounds.size() != 19 || w.uefa_rounds.size() != 15) {
    throw SourceError(file.string() + ": 19 Champions League and 15 UEFA cup rounds");
  }
  // Running totals per stage: entries 0..3 are the four Champions League stages and 4..5 the two
  // UEFA cup stages. They are added across every country in the file.
  std::array<int, 6> totals{};
  const json all_places = Get<json>(file, j, "places");
  for (const auto& [code, p] : all_places.items()) {
    if (!w.Country(code)) throw SourceError(file.string() + ": unknown country " + code);
    EuropeanPlaces places;
    const auto cl = Get<std::vector<int>>(file, p, "champions");
    const auto uefa = Get<std::vector<int>>(file, p, "uefa");
    if (cl.size() != 4 || uefa.size() != 2)
      throw SourceError(file.string() + ": " + code + " needs 4 + 2 numbers");
    std::copy(cl.begin(), cl.end(), places.champions.begin());
    std::copy(uefa.begin(), uefa.end(), places.uefa.begin());
    for (int i = 0; i < 4; ++i) totals[i] += cl[i];
    for (int i = 0; i < 2; ++i) totals[4 + i] += uefa[i];
    w.places.emplace_back(code, places);
  }
  // Entrants at each stage: the first round alone, later stages beside the winners before them.
  const std::array<int, 6> expected{
      w.champions_rounds[0],
      w.champions_rounds[2] - w.champions_rounds[0] / 2,
      w.champions_rounds[4] - w.champions_rounds[2] / 2,
      w.champions_rounds[6] - w.champions_rounds[4] / 2,
      w.uefa_rounds[0],
      w.uefa_rounds[2] - w.uefa_rounds[0] / 2 - w.champions_rounds[4] / 2};
  // Example: champions_rounds[0] = 32 and champions_rounds[2] = 32 expect 32 places in the first
  // stage and 32 - 16 = 16 in the second. The second UEFA stage also loses half of
  // champions_rounds[4], so those entrants are not counted as places.
  if (totals != expected) throw SourceError(file.string() + ": the places do not fill the rounds");
}

// Read after europe.json and leagues.json: a league must be loaded, and a country's living
// places must keep every stage of the rounds filled, as the game's places do.
void LoadLiving(const std::filesystem::path& world, WorldSources& w) {
  // Needs leagues and w.places loaded. Strengths are keyed by league key; places are keyed by
  // country code. A country absent from living.json adds no entry here.
  const auto file = world / "living.json";
  const json j = ReadJson(file);
  const json strengths = Get<json>(file, j, "strength");
  for (const auto& item : strengths.items()) {
    // Named copies, not structured bindings: a lambda may not capture a binding in every compiler.
    const std::string key = item.key();
    const json& value = item.value();
    const bool loaded = std::any_of(w.leagues.begin(), w.leagues.end(),
                                    [&key](const LeagueSource& l) { return l.key == key; });
    if (!loaded) throw SourceError(file.string() + ": unknown league " + key);
    // The number test comes before get<double>, so a string or null gives a SourceError rather
    // than a JSON exception.
    if (!value.is_number()) throw SourceError(file.string() + ": the strength of " + key);
    const double strength = value.get<double>();
    // Written as a negated range test, so any value outside 0..50 fails. Example: 50 is accepted,
    // while 50.5 and -1 are refused.
    if (!(strength >= 0 && strength <= 50))
      throw SourceError(file.string() + ": the strength of " + key + " must be 0..50");
    w.living_strength.emplace_back(key, strength);
  }
  // Per stage, the sum over listed countries of (living places minus European places).
  std::array<int, 6> change{};
  const json all_places = Get<json>(file, j, "places");
  for (const auto& item : all_places.items()) {
    const std::string code = item.key();
    const json& p = item.value();
    const auto own = std::find_if(w.places.begin(), w.places.end(),
                                  [&code](const auto& entry) { return entry.first == code; });
    if (own == w.places.end())
      throw SourceError(file.string() + ": no European places for " + code);
    const auto cl = Get<std::vector<int>>(file, p, "champions");
    const auto uefa = Get<std::vector<int>>(file, p, "uefa");
    if (cl.size() != 4 || uefa.size() != 2)
      throw SourceError(file.string() + ": " + code + " needs 4 + 2 numbers");
    EuropeanPlaces places;
    std::copy(cl.begin(), cl.end(), places.champions.begin());
    std::copy(uefa.begin(), uefa.end(), places.uefa.begin());
    // Places may move between countries but not appear or vanish. Example: country A with
    // champions[0] one higher and country B with it one lower sum to zero and are accepted. A
    // alone one higher leaves 1 and is refused.
    for (size_t i = 0; i < 4; ++i) change[i] += places.champions[i] - own->second.champions[i];
    for (size_t i = 0; i < 2; ++i) change[4 + i] += places.uefa[i] - own->second.uefa[i];
    w.living_places.emplace_back(code, places);
  }
  if (change != std::array<int, 6>{})
    throw SourceError(file.string() + ": the places do not fill the rounds");
}

// Formats a bound for error messages with %g, so 30 reads "30" and 0.5 reads "0.5", without
// trailing zeros.
std::string Number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

// Read after leagues.json: a country with figures must have a league loaded. Each real figure
// needs the plain set's beside it, within the ranges the game reads.
void LoadCharacter(const std::filesystem::path& world, WorldSources& w) {
  const auto file = world / "character.json";
  const json countries = Get<json>(file, ReadJson(file), "countries");
  for (const auto& item : countries.items()) {
    CharacterSource c;
    c.code = item.key();
    const bool loaded = std::any_of(w.leagues.begin(), w.leagues.end(),
                                    [&c](const LeagueSource& l) { return l.country == c.code; });
    if (!loaded) throw SourceError(file.string() + ": no league of " + c.code);
    const json& value = item.value();
    // The "real" or "plain" block itself is required, since Get throws when it is absent. A figure
    // inside it is optional and returns 0.0 when missing. Every lower bound is at least 0.5, so a
    // stored 0 can only mean the figure was absent.
    auto figure = [&](const char* part, const char* name, double low, double high) {
      const json block = Get<json>(file, value, part);
      if (!block.contains(name)) return 0.0;
      const json& f = block.at(name);
      if (!f.is_number() || !(f.get<double>() >= low && f.get<double>() <= high))
        throw SourceError(file.string() + ": " + c.code + " " + part + " " + name + " must be " +
                          Number(low) + ".." + Number(high));
      return f.get<double>();
    };
    c.goals = figure("real", "goals", 1, 5);
    c.home_wins = figure("real", "homeWins", 30, 60);
    c.yellows = figure("real", "yellows", 0.5, 4);
    c.plain_goals = figure("plain", "goals", 1, 5);
    c.plain_home_wins = figure("plain", "homeWins", 30, 60);
    c.plain_yellows = figure("plain", "yellows", 0.5, 4);
    // A real figure needs its plain counterpart, but a plain figure may stand alone. Example: real
    // goals 2.5 with no plain goals is refused; plain goals 2.5 with no real goals is accepted.
    if ((c.goals > 0 && c.plain_goals == 0) || (c.home_wins > 0 && c.plain_home_wins == 0) ||
        (c.yellows > 0 && c.plain_yellows == 0))
      throw SourceError(file.string() + ": " + c.code +
                        " needs the plain figure beside each real one");
    w.characters.push_back(c);
  }
}

// Needs countries, leagues and w.places loaded. Foreign clubs are collected per country code, and
// each club's strength is clamped into 0..50 like a league club's.
void LoadForeign(const std::filesystem::path& world, WorldSources& w) {
  const auto file = world / "clubs" / "foreign.json";
  const json countries = Get<json>(file, ReadJson(file), "countries");
  for (const auto& [code, list] : countries.items()) {
    if (!w.Country(code)) throw SourceError(file.string() + ": unknown country " + code);
    for (const auto& c : list) {
      ForeignClubSource club;
      club.name = Text(file, c, "name", 40);
      club.stadium = Text(file, c, "stadium", 40);
      club.strength = std::clamp(Get<int>(file, c, "strength"), 0, 50);
      w.foreign[code].push_back(std::move(club));
    }
  }
  for (const auto& [code, places] : w.places) {
    // clang before 16 lets no lambda capture a structured binding.
    const bool loaded =
        std::any_of(w.leagues.begin(), w.leagues.end(),
                    [&country = code](const LeagueSource& l) { return l.country == country; });
    // The sum of all six European places of the country. Example: champions {1,0,0,0} and uefa
    // {2,0} need 3 foreign clubs.
    int needed = 0;
    for (int n : places.champions) needed += n;
    for (int n : places.uefa) needed += n;
    // A country with a loaded league is exempt from this count. Only countries with places but no
    // league must list enough foreign clubs.
    if (!loaded && static_cast<int>(w.foreign[code].size()) < needed) {
      throw SourceError(file.string() + ": " + code + " needs at least " + std::to_string(needed) +
                        " clubs");
    }
  }
}

// Each country's entry gives a weakest..strongest range, with the weakest not above the strongest,
// plus lists of name patterns and towns. Both lists must be non-empty. The level is taken
// unchecked.
void LoadLower(const std::filesystem::path& world, WorldSources& w) {
  const auto file = world / "lower.json";
  const json countries = Get<json>(file, ReadJson(file), "countries");
  for (const auto& [code, c] : countries.items()) {
    LowerDivisionSource lower;
    lower.level = Get<int>(file, c, "level");
    const auto strength = Get<std::vector<int>>(file, c, "strength");
    if (strength.size() != 2 || strength[0] > strength[1])
      throw SourceError(file.string() + ": bad strength of " + code);
    lower.weakest = strength[0];
    lower.strongest = strength[1];
    lower.patterns = Get<std::vector<std::string>>(file, c, "patterns");
    lower.towns = Get<std::vector<std::string>>(file, c, "towns");
    // The same message covers an empty pattern list and an empty town list.
    if (lower.patterns.empty() || lower.towns.empty())
      throw SourceError(file.string() + ": " + code + " needs towns");
    for (const auto& p : lower.patterns) CheckText(file, p, 0, "pattern");
    for (const auto& t : lower.towns) CheckText(file, t, 30, "town");
    w.lower[code] = std::move(lower);
  }
  // Every country that has a league needs a lower division entry. Countries without a league may
  // have one too.
  for (const auto& league : w.leagues) {
    if (!w.lower.count(league.country))
      throw SourceError(file.string() + ": no lower division for " + league.country);
  }
}

// Every .json file in world/names becomes a name list, keyed by its file stem; files with other
// extensions are skipped. Each country with a league must have such a file.
void LoadNames(const std::filesystem::path& world, WorldSources& w) {
  for (const auto& entry : std::filesystem::directory_iterator(world / "names")) {
    if (entry.path().extension() != ".json") continue;
    const auto file = entry.path();
    const json j = ReadJson(file);
    NameSource names;
    names.first = Get<std::vector<std::string>>(file, j, "first");
    names.last = Get<std::vector<std::string>>(file, j, "last");
    if (names.first.empty()) throw SourceError(file.string() + ": empty name list");
    // A squad draws its surnames without repeats, so a list must cover a whole squad.
    if (std::set<std::string>(names.last.begin(), names.last.end()).size() <
        static_cast<size_t>(kMaxSquad))
      throw SourceError(file.string() + ": fewer than " + std::to_string(kMaxSquad) +
                        " different surnames");
    for (const auto& n : names.first) CheckText(file, n, 25, "first name");
    for (const auto& n : names.last) CheckText(file, n, 30, "surname");
    w.names[file.stem().string()] = std::move(names);
  }
  for (const auto& league : w.leagues) {
    // This message carries no file path, because the gap is a missing file rather than a fault
    // inside one.
    if (!w.names.count(league.country)) throw SourceError("no name list for " + league.country);
  }
}

// Needs names loaded, since the countries foreign players come from must have name lists. The four
// position ranges bound the squad size: each range's low end must be at least 1 and not above its
// high end.
void LoadSquads(const std::filesystem::path& world, WorldSources& w) {
  const auto file = world / "squads.json";
  const json j = ReadJson(file);
  SquadRules& r = w.squads;
  r.min_size = Get<int>(file, Get<json>(file, j, "size"), "min");
  r.max_size = Get<int>(file, Get<json>(file, j, "size"), "max");
  int min_total = 0;
  int max_total = 0;
  for (const char* post : {"B", "O", "Z", "U"}) {
    const auto range = Get<std::vector<int>>(file, Get<json>(file, j, "positions"), post);
    if (range.size() != 2 || range[0] > range[1] || range[0] < 1)
      throw SourceError(file.string() + ": bad range of " + post);
    r.positions[post] = {range[0], range[1]};
    min_total += range[0];
    max_total += range[1];
  }
  r.lineup = Get<std::vector<std::string>>(file, j, "lineup");
  // The minimum squad must hold every position's minimum, and the maximum may not exceed all
  // position maxima together or 30. The line-up must have exactly 16 entries. Example: lows 2, 5,
  // 5, 3 need min_size 15 or more.
  if (r.lineup.size() != 16 || r.min_size < min_total || r.max_size > max_total ||
      r.max_size > 30) {
    throw SourceError(file.string() + ": squad sizes, positions and line-up do not agree");
  }
  const json& age = Get<json>(file, j, "age");
  r.min_age = Get<int>(file, age, "min");
  r.max_age = Get<int>(file, age, "max");
  r.age_weights = Get<std::vector<int>>(file, age, "weights");
  // Ages run inclusively, so one weight is needed per age. For example, ages 17..35 need 19
  // weights.
  if (static_cast<int>(r.age_weights.size()) != r.max_age - r.min_age + 1) {
    throw SourceError(file.string() + ": one age weight per age");
  }
  const json& skill = Get<json>(file, j, "skill");
  r.spread = Get<double>(file, skill, "spread");
  if (r.spread < 0 || r.spread > 3) throw SourceError(file.string() + ": spread must lie in 0..3");
  r.starters = Get<int>(file, skill, "starters");
  r.substitutes = Get<int>(file, skill, "substitutes");
  r.reserves = Get<int>(file, skill, "reserves");
  r.noise = Get<int>(file, skill, "noise");
  r.split = Get<int>(file, skill, "split");
  r.young = Get<int>(file, skill, "young");
  r.veteran = Get<int>(file, skill, "veteran");
  r.max_skill = Get<int>(file, skill, "max");
  const json& foreign = Get<json>(file, j, "foreign");
  const json shares = Get<json>(file, foreign, "share");
  // The keys are level numbers written as strings and turned into ints. The same applies to the
  // "from" lists below.
  for (const auto& [level, share] : shares.items()) r.foreign_share[std::stoi(level)] = share;
  const json from = Get<json>(file, foreign, "from");
  for (const auto& [level, list] : from.items()) {
    for (const auto& code : list) {
      if (!w.names.count(code))
        throw SourceError(file.string() + ": no name list for foreign players from " +
                          std::string(code));
    }
    r.foreign_from[std::stoi(level)] = list.get<std::vector<std::string>>();
  }
}

// Reads from assets/commentary rather than world. Every key in kCommentaryKeys must have phrases,
// and w.commentary follows the order of kCommentaryKeys, not the order of the file.
void LoadCommentary(const std::filesystem::path& assets, WorldSources& w) {
  const auto file = assets / "commentary" / "komentar.json";
  const json j = ReadJson(file);
  const json& phrases = Get<json>(file, j, "phrases");
  for (const std::string_view k : kCommentaryKeys) {
    const std::string key(k);
    const auto list = Get<std::vector<std::string>>(file, phrases, key.c_str());
    if (list.empty()) throw SourceError(file.string() + ": no phrases for " + key);
    for (const auto& phrase : list) {
      CheckText(file, phrase, 200, "phrase");
      if (phrase == "end") throw SourceError(file.string() + ": a phrase cannot read \"end\"");
      // PhraseProblem is given the names allowed for this key. Any non-empty answer is reported
      // together with the key and the phrase.
      if (const std::string problem = PhraseProblem(phrase, CommentaryNames(key));
          !problem.empty()) {
        throw SourceError(file.string() + ": " + key + ": \"" + phrase + "\": " + problem);
      }
    }
    w.commentary.push_back({key, list});
  }
  // The reverse check: a key in the file that is not in kCommentaryKeys is refused, so a misspelt
  // key cannot go unused without notice.
  for (const auto& [key, list] : phrases.items()) {
    if (std::find(kCommentaryKeys.begin(), kCommentaryKeys.end(), key) == kCommentaryKeys.end()) {
      throw SourceError(file.string() + ": unknown commentary key " + key);
    }
  }
}

// The table the game declines names by, with the clubs' spoken forms added; every name of the
// name lists must decline, since the game makes its players from them.
void LoadDeclension(const std::filesystem::path& world, WorldSources& w) {
  // Needs leagues and names loaded. The file's text gets a line for each club with a spoken form,
  // and the combined table is what the world keeps.
  const auto file = world / kDeclensionFile;
  std::string text = ReadFileBytes(file);
  // Makes sure the last line of the file ends with a newline before club lines are appended, so
  // the first club line does not join it. An empty file is left as it is.
  if (!text.empty() && text.back() != '\n') text += '\n';
  for (const auto& league : w.leagues) {
    for (const auto& club : league.club_list) {
      if (!club.spoken.empty())
        text += "club " + club.key + " " + club.gender + " " + club.spoken + "\n";
    }
  }
  DeclensionTable table;
  try {
    // Parse failures become SourceError, which is the one error type that LoadWorldSources lets
    // callers expect.
    table = DeclensionTable::Parse(text, file);
  } catch (const FileError& e) {
    throw SourceError(e.what());
  }
  for (const auto& [country, names] : w.names) {
    for (const auto* list : {&names.first, &names.last}) {
      for (const auto& name : *list) {
        if (!table.Name(name)) {
          // The path is rebuilt from the country key, since a name list's key is its file stem.
          throw SourceError((world / "names" / (country + ".json")).string() + ": \"" + name +
                            "\" cannot be declined by " + kDeclensionFile);
        }
      }
    }
  }
  w.declension = std::move(text);
}

// Derbies must name known club keys; the number of clubs in an entry is not checked. The menu,
// credits, help texts and manual are also read here from assets.
void LoadExtras(const std::filesystem::path& assets, WorldSources& w) {
  const auto derby_file = assets / "world" / "derbies.json";
  std::set<std::string> keys;
  for (const auto& league : w.leagues) {
    for (const auto& club : league.club_list) keys.insert(club.key);
  }
  for (const auto& pair : Get<json>(derby_file, ReadJson(derby_file), "derbies")) {
    auto clubs = pair.get<std::vector<std::string>>();
    for (const auto& key : clubs) {
      if (!keys.count(key)) throw SourceError(derby_file.string() + ": unknown club " + key);
    }
    w.derbies.push_back(std::move(clubs));
  }
  const auto menu_file = assets / "world" / "menu.json";
  for (const auto& m : Get<json>(menu_file, ReadJson(menu_file), "menu")) {
    MenuItem item;
    item.picture = Get<std::string>(menu_file, m, "picture");
    item.caption = Text(menu_file, m, "caption", 0);
    for (const auto& s : Get<json>(menu_file, m, "items")) {
      item.items.emplace_back(Get<std::string>(menu_file, s, "picture"),
                              Text(menu_file, s, "caption", 0));
    }
    w.menu.push_back(std::move(item));
  }
  const auto help = assets / "help";
  const auto credits_file = help / "credits.json";
  for (const auto& line : Get<json>(credits_file, ReadJson(credits_file), "lines")) {
    w.credits.push_back(line.get<std::string>());
    CheckText(credits_file, w.credits.back(), 200, "line");
  }
  // .txt files become help texts keyed by their stem, and the only .md file allowed is navod.md.
  // Any other .md file is refused, even when navod.md is present. All other extensions are
  // skipped.
  for (const auto& entry : std::filesystem::directory_iterator(help)) {
    const auto extension = entry.path().extension();
    if (extension != ".txt" && extension != ".md") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    CheckText(entry.path(), text, 0, "text");
    if (extension == ".md") {
      if (entry.path().stem() != "navod")
        throw SourceError(entry.path().string() + ": the manual is navod.md");
      w.manual = std::move(text);
    } else {
      w.help[entry.path().stem().string()] = std::move(text);
    }
  }
  // An empty navod.md fails here as well as a missing one, since both leave the manual empty.
  if (w.manual.empty()) throw SourceError((help / "navod.md").string() + ": the manual is missing");
}

// The goal kinds the game tests, with their relations; a goal of any other form would never be
// reached, so the sources refuse it.
bool KnownGoal(const std::string& kind, const std::string& relation) {
  // Each goal kind maps to the relations it allows. An empty relation means the goal takes none.
  // Example: "liga1" with "<=" is known, while "penize" with "<=" is refused.
  static const std::map<std::string, std::set<std::string>> kKinds = {{"penize", {">="}},
                                                                      {"vybaveni", {">="}},
                                                                      {"travnik", {">="}},
                                                                      {"kapacita", {">="}},
                                                                      {"hrac", {"mit", "nemit"}},
                                                                      {"liga1", {">=", "<=", "="}},
                                                                      {"liga2", {">=", "<=", "="}},
                                                                      {"np", {""}},
                                                                      {"pu", {""}},
                                                                      {"lm", {""}},
                                                                      {"pdux", {"r", "v"}},
                                                                      {"uspech", {">="}},
                                                                      {"prestup", {"liga", "klub"}},
                                                                      {"repre", {">="}}};
  const auto it = kKinds.find(kind);
  return it != kKinds.end() && it->second.count(relation) > 0;
}

// Goals whose value must be a whole number. It is called only after KnownGoal has passed, so
// unknown kinds never reach it.
bool NumericGoal(const std::string& kind) {
  return kind != "hrac" && kind != "np" && kind != "pu" && kind != "lm" && kind != "pdux" &&
         kind != "prestup";
}

// Needs leagues loaded. Scenario keys must be valid and unique, and each scenario's club must
// belong to its league.
void LoadScenarios(const std::filesystem::path& world, WorldSources& w) {
  const auto file = world / "scenarios.json";
  std::map<std::string, std::set<std::string>> clubs;  // league -> its club keys
  for (const auto& league : w.leagues) {
    for (const auto& club : league.club_list) clubs[league.key].insert(club.key);
  }
  std::set<std::string> keys;
  const auto fail = [&](const std::string& key, const std::string& what) {
    throw SourceError(file.string() + ": scenario " + key + ": " + what);
  };
  for (const auto& s : Get<json>(file, ReadJson(file), "scenarios")) {
    ScenarioSource scenario;
    scenario.key = Get<std::string>(file, s, "key");
    if (!ValidScenarioKey(scenario.key) || !keys.insert(scenario.key).second)
      fail(scenario.key, "the key must be unique, of a-z, 0-9 and _, at most 10 long");
    scenario.name = Text(file, s, "name", 30);
    scenario.league = Get<std::string>(file, s, "league");
    scenario.club = Get<std::string>(file, s, "club");
    // The count test runs first, so clubs[] only indexes an existing league and never inserts an
    // empty one. An inserted entry would let the "prestup liga" check below accept an unknown
    // league.
    if (!clubs.count(scenario.league) || !clubs[scenario.league].count(scenario.club))
      fail(scenario.key, "club " + scenario.club + " is not in league " + scenario.league);
    scenario.offers = Get<bool>(file, s, "offers");
    scenario.go_on = Get<bool>(file, s, "goOn");
    // Each view text is stored in pieces of 255 characters at most.
    scenario.story = Text(file, s, "story", kMaxScenarioTexts * 200);
    scenario.supplement = Text(file, s, "supplement", kMaxScenarioTexts * 200);
    for (const auto& c : Get<json>(file, s, "goals")) {
      ScenarioGoalSource goal;
      goal.kind = Get<std::string>(file, c, "kind");
      goal.relation = Get<std::string>(file, c, "relation");
      goal.value = Text(file, c, "value", 25);
      goal.name = Text(file, c, "name", 50);
      goal.from = Get<int>(file, c, "from");
      goal.to = Get<int>(file, c, "to");
      goal.group = Get<int>(file, c, "group");
      if (!KnownGoal(goal.kind, goal.relation))
        fail(scenario.key, "no goal " + goal.kind + " " + goal.relation);
      if (goal.from < 1 || goal.from > goal.to || goal.to > kMaxSeasons)
        fail(scenario.key, "goal seasons must lie in 1..16, the first not after the last");
      if (goal.group < 0 || goal.group > 26) fail(scenario.key, "group out of 0..26");
      // The value must be non-empty and made of digits only. For example, "1500" passes, while
      // "-5", "1e3" and "" are refused.
      if (NumericGoal(goal.kind) &&
          (goal.value.empty() || goal.value.find_first_not_of("0123456789") != std::string::npos))
        fail(scenario.key, "goal " + goal.name + " needs a whole number");
      // The keys of the clubs map are exactly the loaded league keys, so this tests that a
      // transfer goal names a real league.
      if (goal.kind == "prestup" && goal.relation == "liga" && !clubs.count(goal.value))
        fail(scenario.key, "unknown league " + goal.value);
      scenario.goals.push_back(std::move(goal));
    }
    if (scenario.goals.empty() || scenario.goals.size() > kMaxScenarioGoals)
      fail(scenario.key, "needs 1.." + std::to_string(kMaxScenarioGoals) + " goals");
    w.scenarios.push_back(std::move(scenario));
  }
}

}  // namespace

// A linear search by code. It returns a pointer into countries, or nullptr when the code is
// absent. The pointer stays valid only while countries does not grow.
const CountrySource* WorldSources::Country(std::string_view code) const {
  for (const auto& c : countries) {
    if (c.code == code) return &c;
  }
  return nullptr;
}

// The order matters. Countries come before leagues; leagues and European places come before
// living; names come before declension and squads; leagues come before every check that names a
// club or league. The first SourceError stops loading, so no partial world is returned.
WorldSources LoadWorldSources(const std::filesystem::path& assets) {
  WorldSources w;
  const auto world = assets / "world";
  LoadCountries(world, w);
  LoadLeagues(world, w);
  LoadEurope(world, w);
  LoadLiving(world, w);
  LoadCharacter(world, w);
  LoadForeign(world, w);
  LoadLower(world, w);
  LoadNames(world, w);
  LoadDeclension(world, w);
  LoadSquads(world, w);
  LoadCommentary(assets, w);
  LoadExtras(assets, w);
  LoadScenarios(world, w);
  return w;
}

}  // namespace dux::worldgen
