// Generating league clubs and their squads.
#include "tools/worldgen/squad_generator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "valuation/valuation.h"

namespace dux::worldgen {
namespace {

constexpr std::array<const char*, 4> kPosts = {"B", "O", "Z", "U"};

int Between(Random& random, int low, int high) {
  return low + random(high - low + 1);
}

int DrawAge(const SquadRules& rules, Random& random) {
  int total = 0;
  for (int w : rules.age_weights) total += w;
  int pick = random(total);
  for (size_t i = 0; i < rules.age_weights.size(); ++i) {
    if (pick < rules.age_weights[i]) return rules.min_age + static_cast<int>(i);
    pick -= rules.age_weights[i];
  }
  return rules.max_age;
}

std::string DrawNationality(const WorldSources& world, const LeagueSource& league, Random& random) {
  const SquadRules& rules = world.squads;
  const auto share = rules.foreign_share.find(league.level);
  const auto from = rules.foreign_from.find(league.level);
  if (share == rules.foreign_share.end() || from == rules.foreign_from.end() ||
      from->second.empty()) {
    return league.country;
  }
  if (random(100) >= share->second) return league.country;
  const std::string& pick = from->second[random(static_cast<int>(from->second.size()))];
  return pick == league.country ? league.country : pick;
}

// A squad never holds two players of one family name: the surname is drawn from those of the
// player's country that the squad does not use yet. Every name list holds at least a full
// squad's worth of surnames (the sources are refused otherwise), so one is always left.
std::string DrawName(const WorldSources& world, const std::string& country,
                     std::set<std::string>& used_surnames, Random& random) {
  const NameSource& names = world.names.at(country);
  const std::string& first = names.first[random(static_cast<int>(names.first.size()))];
  std::vector<const std::string*> free;
  for (const std::string& last : names.last) {
    if (!used_surnames.count(last)) free.push_back(&last);
  }
  const std::string& last = *free[random(static_cast<int>(free.size()))];
  used_surnames.insert(last);
  return first + " ," + last;
}

struct Draft {
  std::string post;
  std::string name;
  std::string country;
  int age = 0;
  int skill1 = 0;
  int skill2 = 0;
};

}  // namespace

Ttym GenerateClub(const WorldSources& world, const LeagueSource& league, const ClubSource& source,
                  Random& random) {
  const SquadRules& rules = world.squads;
  Ttym club;
  club.kod = source.key;
  club.nazev = source.name;
  club.kratkynazev = source.short_name;
  club.stadion = source.stadium;
  club.kapacita = source.capacity;
  club.zeme = league.country;
  club.uroven = static_cast<int8_t>(league.tier());

  // How many of each position: the minimum, then the rest spread at random within the maxima.
  const int size = Between(random, rules.min_size, rules.max_size);
  std::array<int, 4> count{};
  int placed = 0;
  for (int p = 0; p < 4; ++p) {
    count[p] = rules.positions.at(kPosts[p])[0];
    placed += count[p];
  }
  while (placed < size) {
    const int p = random(4);
    if (count[p] < rules.positions.at(kPosts[p])[1]) {
      ++count[p];
      ++placed;
    }
  }

  // Slot of each player: the line-up's positions for 1..16, then the rest by position.
  std::vector<std::string> slot_post = rules.lineup;
  std::array<int, 4> left = count;
  for (const auto& post : slot_post) {
    for (int p = 0; p < 4; ++p) {
      if (post == kPosts[p]) --left[p];
    }
  }
  for (int p = 0; p < 4; ++p) {
    for (int i = 0; i < left[p]; ++i) slot_post.push_back(kPosts[p]);
  }

  // The league's spread sets how far the clubs stand from the league's mean: it keeps the mean,
  // so the leagues keep their order of strength.
  int league_sum = 0;
  for (const auto& c : league.club_list) league_sum += c.strength;
  const double mean =
      static_cast<double>(league_sum) / static_cast<double>(league.club_list.size());
  const double spread = league.spread > 0 ? league.spread : rules.spread;
  const int strength = static_cast<int>(std::lround(mean + (source.strength - mean) * spread));
  const int floor = ValueFloor(league.level);
  std::vector<Draft> drafts;
  std::set<std::string> surnames;
  for (size_t s = 0; s < slot_post.size(); ++s) {
    Draft d;
    d.post = slot_post[s];
    d.country = DrawNationality(world, league, random);
    d.name = DrawName(world, d.country, surnames, random);
    d.age = DrawAge(rules, random);
    const int group = s < 11 ? rules.starters : s < 16 ? rules.substitutes : rules.reserves;
    int base = strength + group + Between(random, -rules.noise, rules.noise);
    if (d.age <= 19) base += rules.young;
    if (d.age >= 33) base += rules.veteran;
    const int split = Between(random, -rules.split, rules.split);
    d.skill1 = std::clamp(base + split, floor, rules.max_skill);
    d.skill2 = std::clamp(base - split, floor, rules.max_skill);
    drafts.push_back(std::move(d));
  }

  // The best eleven lands on the club's strength: the whole squad moves by the whole part of the
  // difference, then single skills of the eleven by one until the average is within 1/22.
  if (drafts.size() >= 11) {
    const auto starting_sum = [&drafts] {
      int sum = 0;
      for (size_t s = 0; s < 11; ++s) sum += drafts[s].skill1 + drafts[s].skill2;
      return sum;
    };
    const int target = 22 * strength;
    const int shift = (target - starting_sum()) / 22;
    for (auto& d : drafts) {
      d.skill1 = std::clamp(d.skill1 + shift, floor, rules.max_skill);
      d.skill2 = std::clamp(d.skill2 + shift, floor, rules.max_skill);
    }
    for (int step = 0; step < 44 && starting_sum() != target; ++step) {
      const bool up = starting_sum() < target;
      int* skill = nullptr;
      for (size_t s = 0; s < 11; ++s) {
        for (int* v : {&drafts[s].skill1, &drafts[s].skill2}) {
          const bool movable = up ? *v < rules.max_skill : *v > floor;
          if (movable && (!skill || (up ? *v < *skill : *v > *skill))) skill = v;
        }
      }
      if (!skill) break;
      *skill += up ? 1 : -1;
    }
  }

  // Within each position the best take the earliest slots, so the line-up starts the best.
  for (const char* post : kPosts) {
    std::vector<size_t> slots;
    std::vector<Draft> players;
    for (size_t s = 0; s < drafts.size(); ++s) {
      if (drafts[s].post == post) {
        slots.push_back(s);
        players.push_back(drafts[s]);
      }
    }
    std::stable_sort(players.begin(), players.end(), [](const Draft& a, const Draft& b) {
      return a.skill1 + a.skill2 > b.skill1 + b.skill2;
    });
    for (size_t i = 0; i < slots.size(); ++i) drafts[slots[i]] = players[i];
  }

  for (size_t s = 0; s < drafts.size() && s < static_cast<size_t>(kMaxSquad); ++s) {
    Thrac& p = club.hraci[static_cast<int>(s) + 1];
    p.jmeno = drafts[s].name;
    p.post = drafts[s].post;
    p.stat = drafts[s].country;
    p.vek = static_cast<int8_t>(drafts[s].age);
    p.schopnost1 = static_cast<int8_t>(drafts[s].skill1);
    p.schopnost2 = static_cast<int8_t>(drafts[s].skill2);
  }
  return club;
}

}  // namespace dux::worldgen
