// The world's human-readable sources (assets/world and assets/commentary), loaded and checked.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace dux::worldgen {

// A source that cannot make a sound world: names the file and what is wrong.
class SourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Texts are kept in UTF-8 here; the writers convert them to the game's code page.
struct CountrySource {
  std::string code, name, team, cup, stadium, region;
  int capacity = 0;
  std::array<int, 4> skills{};  // goalkeeper, defender, midfielder, forward
};

struct ClubSource {
  std::string key, name, short_name, city, stadium;
  std::string spoken;  // the short form a commentator uses, declined ("Hvězda")
  char gender = 'i';   // the gender the spoken form declines by
  int capacity = 0;
  int strength = 0;
  std::vector<std::string> colours;
};

struct LeagueSource {
  std::string key, name, country, above, below;
  int clubs = 0, meetings = 0, level = 0, promoted = 0, relegated = 0;
  int ratio1 = 1, ratio2 = 1;
  // The league's own spread of strength, for a league whose sources stand closer together or
  // further apart than the first league the common spread was chosen for; 0 = the common one.
  double spread = 0;
  std::string text1, text2;
  std::vector<ClubSource> club_list;
  int tier() const { return key.back() - '0'; }  // 1 first league, 2 second league
};

struct ForeignClubSource {
  std::string name, stadium;
  int strength = 0;
};

struct EuropeanPlaces {
  std::array<int, 4> champions{};  // first, second, third qualifying round, group stage
  std::array<int, 2> uefa{};       // qualifying round, first round
};

struct LowerDivisionSource {
  int level = 2;
  int weakest = 0, strongest = 0;
  std::vector<std::string> patterns;
  std::vector<std::string> towns;
};

struct NameSource {
  std::vector<std::string> first, last;
};

struct SquadRules {
  int min_size = 20, max_size = 27;
  std::map<std::string, std::array<int, 2>> positions;  // "B", "O", "Z", "U" -> min, max
  std::vector<std::string> lineup;                      // positions of slots 1..16
  int min_age = 17, max_age = 36;
  std::vector<int> age_weights;
  double spread = 1.0;  // factor on a club's distance from its league's mean strength (0..3)
  int starters = 0, substitutes = -3, reserves = -6, noise = 3, split = 3, young = -4, veteran = -2,
      max_skill = 50;
  std::map<int, int> foreign_share;                      // league level -> percent
  std::map<int, std::vector<std::string>> foreign_from;  // league level -> countries
};

struct CommentarySection {
  std::string key;
  std::vector<std::string> phrases;
};

struct MenuItem {
  std::string picture, caption;
  std::vector<std::pair<std::string, std::string>> items;  // picture, caption
};

struct ScenarioGoalSource {
  std::string kind, relation, value, name;
  int from = 1, to = 1, group = 0;
};

struct ScenarioSource {
  std::string key, name, league, club, story, supplement;
  bool offers = false, go_on = true;
  std::vector<ScenarioGoalSource> goals;
};

// A country's character under the realistic results (character.json): its real first league's
// figures, 0 where not counted, and what the plain realistic set gives there.
struct CharacterSource {
  std::string code;
  double goals = 0, home_wins = 0, yellows = 0;
  double plain_goals = 0, plain_home_wins = 0, plain_yellows = 0;
};

struct WorldSources {
  std::vector<CountrySource> countries;  // file order: by region, strongest first
  std::vector<LeagueSource> leagues;     // registry order
  std::map<std::string, std::vector<ForeignClubSource>> foreign;
  std::vector<std::pair<std::string, EuropeanPlaces>> places;  // strongest first
  std::vector<int> champions_rounds, uefa_rounds;
  // The setting "Živý svět" (living.json): each listed league's mean skill, and the places of the
  // countries whose real entry differs from `places`.
  std::vector<std::pair<std::string, double>> living_strength;
  std::vector<std::pair<std::string, EuropeanPlaces>> living_places;
  std::vector<CharacterSource> characters;
  std::map<std::string, LowerDivisionSource> lower;
  std::map<std::string, NameSource> names;
  SquadRules squads;
  std::vector<CommentarySection> commentary;
  std::vector<std::vector<std::string>> derbies;  // extra rivalries: club keys
  std::vector<MenuItem> menu;
  std::vector<std::string> credits;
  std::map<std::string, std::string> help;  // file name -> UTF-8 content
  std::string manual;                       // the manual, Markdown in UTF-8
  std::vector<ScenarioSource> scenarios;
  // The declension table with a line for every club's spoken form, as the data folder keeps it.
  std::string declension;

  const CountrySource* Country(std::string_view code) const;
};

// Loads every source below `assets` (the folder holding world/ and commentary/) and checks it:
// texts the game's code page can hold and that fit their fields, unique keys, league sizes the
// records and the calendar can take, enough foreign clubs for the European places, a name list
// for every club country and every commentary key, names and clubs' spoken forms the
// declension table declines, and phrases with only the marks their key can fill.
WorldSources LoadWorldSources(const std::filesystem::path& assets);

}  // namespace dux::worldgen
