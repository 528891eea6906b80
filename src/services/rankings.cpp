// Rankings of the league's players and the career record's table.
#include "services/rankings.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

#include "engine/names.h"
#include "model/squad.h"

namespace dux {
namespace {

// One listed player: the club's slot in `tymy`, the squad slot, and the value the ranking sorts
// on.
struct Ranked {
  int club;
  int slot;
  double key;
};

// The season counter is clamped to 1..kMaxSeasons, so an out-of-range counter writes into the
// first or last season record instead of past the array.
Trocnik& Season(Game& g) {
  return g.kariera.rocniky[std::clamp<int>(g.kariera.sezona, 1, kMaxSeasons)];
}

// Neither the owner's record of a player away on loan nor a trialist counts in the rankings.
bool Counts(const Thrac& p) {
  // A player counts when his slot is occupied, he is not away on loan, and he is either here on
  // loan or has a market value.
  return p.occupied() && !IsAwayOnLoan(p) && (IsOnLoan(p) || HasMarketValue(p));
}

std::string RankingName(const Thrac& p) {
  return ShortGivenName(p.jmeno) + FamilyName(p.jmeno);
}

// Takes the shortest decimal text from to_chars and cuts it to four characters, truncating rather
// than rounding. For example, 1.3333… gives "1.33", 1.996 gives "1.99" and 12.5 gives "12.5". A
// conversion error gives an empty text.
std::string FourCharacters(double value) {
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, ec == std::errc() ? std::min<ptrdiff_t>(end - buffer, 4) : 0);
}

void Fill(Ttrojice& row, const std::string& a, const std::string& b, const std::string& c) {
  row.texty[1] = a;
  row.texty[2] = b;
  row.texty[3] = c;
}

// Sorts stably: club and slot order decide between equal keys.
template <typename Better>
void Rank(std::vector<Ranked>& list, Better better) {
  // Collect lists players club by club and slot by slot, so the stable sort leaves equal keys in
  // that order.
  std::stable_sort(list.begin(), list.end(),
                   [&](const Ranked& a, const Ranked& b) { return better(a.key, b.key); });
}

template <typename F>
std::vector<Ranked> Collect(Game& g, F key_of) {
  std::vector<Ranked> list;
  // Walks clubs 1..pocettymu and slots 1..kMaxSquad. `key_of` fills the key and returns whether
  // the player is listed at all.
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
    for (int s = 1; s <= kMaxSquad; ++s) {
      const Thrac& p = g.tymy[c].hraci[s];
      double key = 0;
      if (key_of(p, key)) list.push_back({c, s, key});
    }
  }
  return list;
}

// Gives the listed players consecutive ranks in `rank` and writes the best three into `best`:
// name, the value as `value_text` shows it, and the club.
template <typename ValueText>
void HandOutRanks(Game& g, const std::vector<Ranked>& list, int32_t Thrac::*rank,
                  Arr<Ttrojice, 1, 3>& best, ValueText value_text) {
  // Ranks run 1, 2, 3… in list order. With fewer than three players, the remaining rows of `best`
  // keep what they held; RecordCareerTable clears them before each round's rankings.
  for (size_t i = 0; i < list.size(); ++i) {
    Thrac& p = g.tymy[list[i].club].hraci[list[i].slot];
    p.*rank = static_cast<int32_t>(i + 1);
    if (i < 3)
      Fill(best[static_cast<int>(i) + 1], RankingName(p), value_text(p),
           g.tymy[list[i].club].kratkynazev.str());
  }
}

std::string GoalsText(const Thrac& p) {
  return std::to_string(p.goly);
}
std::string MarkText(const Thrac& p) {
  // Divides by `zapasy`. The rankings list only players with at least one match, and the record
  // row checks for zero matches before calling this.
  return FourCharacters(static_cast<double>(p.znamky) / p.zapasy);
}
std::string ConcededText(const Thrac& p) {
  return FourCharacters(static_cast<double>(p.goly) / p.zapasy);
}

}  // namespace

std::string FourCharacterText(double value) {
  return FourCharacters(value);
}

double FourCharacterValue(double average) {
  const std::string text = FourCharacters(average);
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

void RecordCareerTable(Game& g, int round) {
  Trocnik& season = Season(g);
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
    const Ttym& club = g.tymy[c];
    // A club whose place lies outside 1..kMaxLeagueClubs writes no table row.
    if (club.poradi < 1 || club.poradi > kMaxLeagueClubs) continue;
    Tradektabulky& row = season.tabulka[club.poradi];
    row.nazev = club.kratkynazev;
    row.body = club.body;
    row.skore = std::to_string(club.golydane) + ":" + std::to_string(club.golydostane);
  }
  // The course of the season records the user's place after rounds 1 to 48 only, and only when the
  // user has a club.
  if (round >= 1 && round <= 48 && g.vastym >= 1) season.prubeh[round] = g.tymy[g.vastym].poradi;
  // The best-three tables are emptied here so that the rankings that follow fill them afresh.
  season.strelci = {};
  season.znamkari = {};
  season.brankari = {};
}

void RankScorers(Game& g) {
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
    for (Thrac& p : g.tymy[c].hraci) {
      // Only outfield players are reset. A goalkeeper's `poradistrelcu` holds the goalkeeper
      // ranking, which RankGoalkeepers writes.
      if (p.occupied() && !(p.post == "B")) p.poradistrelcu = 0;
    }
  }
  auto list = Collect(g, [](const Thrac& p, double& key) {
    key = p.goly;
    // Outfield players who count and have scored at least once are listed, ranked by goals, most
    // first.
    return Counts(p) && !(p.post == "B") && p.goly >= 1;
  });
  Rank(list, [](double a, double b) { return a > b; });
  HandOutRanks(g, list, &Thrac::poradistrelcu, Season(g).strelci, GoalsText);
}

void RankMarks(Game& g) {
  // Sets the minimum number of matches. For example, after 15 played rounds (kolo 16) a player
  // needs 3 matches for the marks ranking.
  const double needed = (g.kolo - 1) / 5.0;
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
    for (Thrac& p : g.tymy[c].hraci) p.poradiznamek = 0;
  }
  auto list = Collect(g, [needed](const Thrac& p, double& key) {
    // A player with no marks is not ranked, even if he has enough matches.
    if (!Counts(p) || p.znamky == 0 || p.zapasy < 1 || p.zapasy < needed) return false;
    key = FourCharacterValue(static_cast<double>(p.znamky) / p.zapasy);
    return true;
  });
  Rank(list, [](double a, double b) { return a > b; });
  HandOutRanks(g, list, &Thrac::poradiznamek, Season(g).znamkari, MarkText);
}

void RankGoalkeepers(Game& g) {
  const double needed = (g.kolo - 1) / 5.0;
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
    for (Thrac& p : g.tymy[c].hraci) {
      // Clears only goalkeepers' ranks, leaving the scorer ranks just written by RankScorers.
      if (p.occupied() && p.post == "B") p.poradistrelcu = 0;
    }
  }
  auto list = Collect(g, [needed](const Thrac& p, double& key) {
    // Unlike marks, a goalkeeper needs strictly more matches than the minimum: after 15 rounds, 4
    // rather than 3.
    if (!Counts(p) || !(p.post == "B") || p.zapasy < 1 || p.zapasy <= needed) return false;
    key = FourCharacterValue(static_cast<double>(p.goly) / p.zapasy);
    return true;
  });
  // Ascending order: fewer goals conceded per match ranks higher.
  Rank(list, [](double a, double b) { return a < b; });
  Trocnik& season = Season(g);
  HandOutRanks(g, list, &Thrac::poradistrelcu, season.brankari, ConcededText);

  // The user's best scorer and best goalkeeper of the season.
  for (int r = 3; r <= 5; ++r) season.rekordy[r] = {};
  if (g.vastym < 1) return;
  const Thrac* scorer = nullptr;
  const Thrac* keeper = nullptr;
  for (const Thrac& p : g.tymy[g.vastym].hraci) {
    if (!p.occupied() || p.poradistrelcu == 0) continue;
    // Keeps the best rank per role. Goalkeepers are compared by the goalkeeper ranking and
    // outfield players by the scorer ranking, both held in the same field. Unranked players (0)
    // are skipped above.
    const Thrac*& best = p.post == "B" ? keeper : scorer;
    if (best == nullptr || p.poradistrelcu < best->poradistrelcu) best = &p;
  }
  if (scorer != nullptr) {
    Fill(season.rekordy[3], RankingName(*scorer), GoalsText(*scorer),
         std::to_string(scorer->poradistrelcu));
  }
  // Checking for zero matches keeps ConcededText from dividing by zero.
  if (keeper != nullptr && keeper->zapasy > 0) {
    Fill(season.rekordy[5], RankingName(*keeper), ConcededText(*keeper),
         std::to_string(keeper->poradistrelcu));
  }
}

namespace {

// `club` 0 marks an empty star slot. The starting value of 100 lets any real rank beat an empty
// slot.
struct Star {
  int club = 0;
  int slot = 0;
  int value = 100;  // smaller is better
};

// Inserts a candidate into the slots of one position, kept best first: a better player takes
// his place and the others move one slot down the position's order.
void Insert(std::vector<Star*> order, const Star& candidate) {
  for (size_t i = 0; i < order.size(); ++i) {
    if (candidate.value < order[i]->value) {
      for (size_t j = order.size() - 1; j > i; --j) *order[j] = *order[j - 1];
      *order[i] = candidate;
      return;
    }
  }
}

}  // namespace

void AllStars(Game& g) {
  // No All-Stars before five rounds are played. The match minimum is two thirds of the rounds:
  // after 15 rounds, 10 matches.
  if (g.kolo < 6) return;
  const double needed = (g.kolo - 1) / 3.0 * 2;
  Arr<Star, 1, 16> stars;
  const auto eligible = [&](const Thrac& p) { return p.occupied() && p.zapasy >= needed; };
  // A player counts as chosen when a star of the same club carries his name. Names are compared
  // only within one club.
  const auto chosen = [&](int c, int s) {
    for (const Star& star : stars) {
      if (star.club == c && star.club != 0 &&
          g.tymy[star.club].hraci[star.slot].jmeno == g.tymy[c].hraci[s].jmeno)
        return true;
    }
    return false;
  };

  // First pass: the best of the scorer rankings.
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
    for (int s = 1; s <= kMaxSquad; ++s) {
      const Thrac& p = g.tymy[c].hraci[s];
      if (!eligible(p) || p.poradistrelcu == 0) continue;
      const Star candidate{c, s, p.poradistrelcu};
      const char post = p.post.empty() ? ' ' : p.post.raw()[0];
      // The scorer ranking fills slot 1 (goalkeeper), 2 (defender), 6–7 (midfielders) and 10
      // (forward). For goalkeepers this field holds their goalkeeper rank.
      if (post == 'B') Insert({&stars[1]}, candidate);
      if (post == 'O') Insert({&stars[2]}, candidate);
      if (post == 'Z') Insert({&stars[6], &stars[7]}, candidate);
      if (post == 'U') Insert({&stars[10]}, candidate);
    }
  }
  // Second pass: the best of the mark ranking among those not chosen yet.
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
    for (int s = 1; s <= kMaxSquad; ++s) {
      const Thrac& p = g.tymy[c].hraci[s];
      if (!eligible(p) || p.poradiznamek == 0 || chosen(c, s)) continue;
      const Star candidate{c, s, p.poradiznamek};
      const char post = p.post.empty() ? ' ' : p.post.raw()[0];
      // The mark ranking fills the remaining slots: 12, then 3–5 and 13, then 8–9 and 14–15, then
      // 11 and 16.
      if (post == 'B') Insert({&stars[12]}, candidate);
      if (post == 'O') Insert({&stars[3], &stars[4], &stars[5], &stars[13]}, candidate);
      if (post == 'Z') Insert({&stars[8], &stars[9], &stars[14], &stars[15]}, candidate);
      if (post == 'U') Insert({&stars[11], &stars[16]}, candidate);
    }
  }

  // Gives the position letter of each star slot 1..16 (index i - 1). It matches the slots the two
  // passes fill.
  static constexpr const char* kSlotPost = "BOOOOZZZZUUBOZZU";
  // Club slot 0 is reset to the blank club and then holds the stars. A star's `vek` field carries
  // the club slot he comes from.
  Ttym& allstars = g.tymy[0];
  allstars = g.BlankClub;
  for (int i = 1; i <= 16; ++i) {
    Thvezda& entry = g.week.hvezdy[i];
    // Every week entry is cleared first, so a star slot left unfilled stays empty.
    entry = Thvezda{};
    if (stars[i].club == 0) continue;
    Thrac& p = allstars.hraci[i];
    p.jmeno = g.tymy[stars[i].club].hraci[stars[i].slot].jmeno;
    p.post = std::string(1, kSlotPost[i - 1]);
    p.vek = static_cast<int8_t>(stars[i].club);
    entry.jmeno = p.jmeno;
    entry.post = p.post;
    entry.klub = static_cast<int8_t>(stars[i].club);
  }
}

bool RanksAbove(const TableStanding& a, const TableStanding& b) {
  if (a.body != b.body) return a.body > b.body;
  // Example: two clubs on 40 points, at 30:20 and 25:15, have the same difference of 10, so the 30
  // goals decide.
  const int diff_a = a.scored - a.conceded;
  const int diff_b = b.scored - b.conceded;
  if (diff_a != diff_b) return diff_a > diff_b;
  return a.scored > b.scored;
}

std::vector<int> WorldTableOrder(const Game& g, int l, std::span<const Ttym> clubs) {
  std::vector<const Tradeksveta*> lines;
  for (const Ttym& club : clubs) lines.push_back(FindWorldTableLine(g.svet, l, club.kod));
  std::vector<int> order(clubs.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const Tradeksveta* x = lines[static_cast<size_t>(a)];
    const Tradeksveta* y = lines[static_cast<size_t>(b)];
    // A club with a table line comes before one without. Two clubs without lines compare equal,
    // and the stable sort keeps their order.
    if (x == nullptr || y == nullptr) return x != nullptr && y == nullptr;
    return RanksAbove({x->body, x->golydane, x->golydostane},
                      {y->body, y->golydane, y->golydostane});
  });
  return order;
}

}  // namespace dux
