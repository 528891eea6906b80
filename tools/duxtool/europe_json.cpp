// The European competitions' JSON.
#include "tools/duxtool/europe_json.h"

#include <string>

#include "competitions/cup_week.h"
#include "competitions/european_cups.h"
#include "views/cup_views.h"

namespace dux::tool {
namespace {

using nlohmann::ordered_json;

// strana[1] is the home side and strana[2] the away side, so the score reads home first.
std::string Score(const Tzapas& z) {
  return std::to_string(z.strana[1].goly) + ":" + std::to_string(z.strana[2].goly);
}

ordered_json MatchJson(const Tzapas& z) {
  return {{"home", WithoutWentThrough(z.strana[1].nazev)},
          {"home_country", z.strana[1].zeme.str()},
          {"home_league", z.strana[1].liga.str()},
          {"away", WithoutWentThrough(z.strana[2].nazev)},
          {"away_country", z.strana[2].zeme.str()},
          {"away_league", z.strana[2].liga.str()},
          {"score", Score(z)},
          {"extra_time", WentToExtraTime(z)},
          {"penalties", DecidedOnPenalties(z)}};
}

// Club A hosted the first leg, club B the second.
ordered_json TieJson(const Tzapas& first, const Tzapas& second) {
  // DecideTie gives the winner and how it was reached, while the aggregate is summed here. A's
  // goals are its home goals in the first leg plus its away goals in the second: 2:1 then 1:1
  // gives A 2+1=3, B 1+1=2, so the aggregate is "3:2".
  const TieResult tie = DecideTie(first, second);
  const int a = first.strana[1].goly + second.strana[2].goly;
  const int b = first.strana[2].goly + second.strana[1].goly;
  // When several flags are set, the first in this order names the decision.
  const char* decided = tie.penalties    ? "penalties"
                        : tie.extra_time ? "extra_time"
                        : tie.away_goals ? "away_goals"
                                         : "aggregate";
  const std::string club_a = WithoutWentThrough(first.strana[1].nazev);
  const std::string club_b = WithoutWentThrough(first.strana[2].nazev);
  // In the second leg A is the visitor, so second.strana[2] holds A's away goals. The away_goals
  // field therefore lists A's away goals first, then B's.
  return {{"first_leg", MatchJson(first)},
          {"second_leg", MatchJson(second)},
          {"aggregate", std::to_string(a) + ":" + std::to_string(b)},
          {"away_goals",
           std::to_string(second.strana[2].goly) + ":" + std::to_string(first.strana[2].goly)},
          {"decided", decided},
          {"winner", tie.winner == 1 ? club_a : club_b}};
}

// Tables are indexed [round][match] from 1, and matches(g, r) gives a round's match count. Rounds
// run up to the lesser of played_rounds and last, so a competition not yet started yields an empty
// list.
template <typename Table, typename Matches, typename Name, typename SecondLeg>
ordered_json CompetitionJson(const Game& g, const Table& table, int played_rounds, int last,
                             Matches matches, Name name, SecondLeg second_leg) {
  ordered_json rounds = ordered_json::array();
  for (int r = 1; r <= played_rounds && r <= last; ++r) {
    ordered_json list = ordered_json::array();
    for (int k = 1; k <= matches(g, r); ++k) list.push_back(MatchJson(table[r][k]));
    ordered_json round = {{"round", r}, {"name", name(r)}, {"matches", std::move(list)}};
    if (second_leg(r)) {
      ordered_json ties = ordered_json::array();
      for (int k = 1; k <= matches(g, r); ++k)
        ties.push_back(TieJson(table[r - 1][k], table[r][k]));
      round["ties"] = std::move(ties);
    }
    rounds.push_back(std::move(round));
  }
  return rounds;
}

ordered_json GroupsJson(const Game& g) {
  ordered_json groups = ordered_json::array();
  // Groups are listed only once the round counter has passed the first group round; before that
  // the array is empty.
  if (g.europe.lmkolo <= kFirstGroupRound) return groups;
  for (int s = 1; s <= kGroups; ++s) {
    ordered_json rows = ordered_json::array();
    for (const Tskupinatym& t : g.europe.lmtabs[s]) {
      rows.push_back({{"club", t.nazev.str()},
                      {"country", t.zeme.str()},
                      {"league", t.liga.str()},
                      {"played", t.zapasy},
                      {"points", t.body},
                      {"goals_for", t.golydane},
                      {"goals_against", t.golydostane}});
    }
    // The group number becomes a letter: 1 gives "A", 2 gives "B".
    groups.push_back({{"group", std::string(1, static_cast<char>('A' + s - 1))}, {"table", rows}});
  }
  return groups;
}

ordered_json Holder(const Tevropskydrzitel& h, bool finished) {
  // The winner is JSON null until the competition is finished, and also when no holder's name is
  // recorded.
  if (!finished || h.nazev.empty()) return nullptr;
  return {{"club", h.nazev.str()}, {"country", h.zeme.str()}};
}

}  // namespace

ordered_json EuropeJson(const Game& g) {
  const EuropeState& e = g.europe;
  // The round counter minus one is passed as the count of played rounds, so a competition counts
  // as done only when the counter has passed its last round.
  const bool lm_done = e.lmkolo > kChampionsLeagueRounds;
  const bool pu_done = e.pukolo > kUefaCupRounds;
  return {
      {"champions_league",
       {{"rounds",
         CompetitionJson(g, e.lm, e.lmkolo - 1, kChampionsLeagueRounds, ChampionsLeagueMatches,
                         ChampionsLeagueRoundName, IsChampionsLeagueSecondLeg)},
        {"groups", GroupsJson(g)},
        {"winner", Holder(e.drzitellm, lm_done)}}},
      {"uefa_cup",
       {{"rounds", CompetitionJson(g, e.pu, e.pukolo - 1, kUefaCupRounds, UefaCupMatches,
                                   UefaCupRoundName, IsUefaCupSecondLeg)},
        {"winner", Holder(e.drzitelpu, pu_done)}}},
      {"final_venues",
       {{"champions_league", e.finalelm.stadion.str()}, {"uefa_cup", e.finalepu.stadion.str()}}}};
}

}  // namespace dux::tool
