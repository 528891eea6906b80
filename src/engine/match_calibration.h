// The constants that decide how often a side attacks and scores, read by the quick match and by
// the attack model of a watched match alike. A career plays with one of two sets: the game's
// own, or the realistic one chosen with the career (CareerSettings::realisticke_vysledky).
#pragma once

namespace dux {

struct Game;

struct MatchCalibration {
  // Attack minutes of a side: (own rating - other rating + attack_base) / attack_divisor, less
  // home_attack_offset for team 1 and, for team 2, away_attack_offset at the home side's ground
  // or neutral_attack_offset on neutral ground; at home, a team 1 with more gets one more.
  int attack_base;
  int attack_divisor;
  int home_attack_offset;
  int away_attack_offset;
  int neutral_attack_offset;
  int home_extra_attack;
  // At most this many attack minutes a side (the record holds 35; a quick match plays 20 of them
  // and a watched one 30, so a set that gives more than 20 plays them alike only with 20).
  int max_attacks;
  // The tempo of a match: both sides' attack minutes move by the same random(2 * tempo_range + 1)
  // - tempo_range, so that some matches are open and some shut for both sides alike (0: never).
  int tempo_range;
  // An attack minute drawn in the first half is drawn again this many times in a hundred, so that
  // more goals come after half-time (0: the minutes are drawn evenly).
  int first_half_redraw;
  // Hard-foul incidents of a side: random(incident_range); a booked hard foul is a straight red
  // card with probability 1/hard_foul_red_range, else a yellow one.
  int incident_range;
  int hard_foul_red_range;
  // The away side's hard fouls at the home side's ground: random(away_incident_range) instead
  // (either way at most three count).
  int away_incident_range;
  // Bonus of the home side in the goal tests and duels, and the weight of the bonus in a goal
  // test (a header weighs its own).
  int home_bonus;
  int home_bonus_weight;
  // The goal governor is overruled and any goal allowed when random(free_goal_range) is below
  // free_goal_hits: the more often, the more a side that is well ahead goes on scoring.
  int free_goal_range;
  int free_goal_hits;

  // Quick match: an attack minute is a chance with quick_chance1 % x quick_chance2 %; the goal
  // test is random(quick_goal_range) + edge > goal_threshold.
  int quick_chance1;
  int quick_chance2;
  int quick_goal_range;
  int goal_threshold;
  // The stronger side's sixth and ninth attack minutes end in a goal when it is not ahead
  // enough (the game's rule); the attack model has no such step.
  bool stronger_side_presses;
  // The shots of a side where the match counts none (a quick match; a watched one counts its
  // own, and the higher count stands): 0 estimates them from the score, as the game does; above
  // 0, shots_base + the side's attack minutes + random(shots_spread), and of the shots that did
  // not score, each is on target saved_shot_percent times in a hundred.
  int shots_spread;
  int shots_base;
  int saved_shot_percent;
  // The share (percent) of the watched attacks that press when they reach a shot on target: of
  // the home side's at its ground, and of the others'.
  int watched_home_press_share;
  int watched_away_press_share;

  // Attack model: a duel sets the carrier's random(duel_carrier_range) against the marker's
  // random(duel_marker_range), each player's condition above 40 weighing duel_condition_weight
  // per point; a shot from the attacking third is on target when random(7) + skill/20 exceeds
  // on_target_near (the middle third: reaches on_target_far); shot and header goal tests draw
  // random(shot_goal_range) and random(header_goal_range).
  int duel_carrier_range;
  int duel_marker_range;
  double duel_condition_weight;
  // The divisors of the attacking shares in a duel: (150 - defending share) / marker_share_divisor
  // for the marker, (attacking share + 50) / carrier_share_divisor for the carrier. Equal
  // divisors cancel out; a smaller carrier divisor favours the side the strength class favours.
  int marker_share_divisor;
  int carrier_share_divisor;
  double on_target_near;
  double on_target_far;
  int shot_goal_range;
  int header_goal_range;
  // Weight of the home bonus in the goal test of a shot (the quick match's is home_bonus_weight).
  double shot_home_weight;
  // A duel foul is booked yellow with probability 1/duel_yellow_range, else red with probability
  // 1/carrier_foul_red_range (the carrier fouled) or 1/marker_foul_red_range (the marker did).
  // The quick match has no duels: these cards come on top of the hard fouls both paths share.
  int duel_yellow_range;
  int carrier_foul_red_range;
  int marker_foul_red_range;
  // The skills the attack model's tests read: above 0, each skill is measured from the mean of the
  // two sides' ratings, times skill_scale in a contest of two players (a duel, a goal test) or
  // alone_scale in a test of one player's skill (a shot on target, a cross, a corner, the
  // keeper's catch), and placed at skill_reference, so that a watched match, like a quick one,
  // hangs on how far apart the sides are and not on how good both are; 0 reads the players'
  // skills as they are.
  double skill_reference;
  double skill_scale;
  double alone_scale;

  // A second leg level on aggregate goes to extra time only when the away goals are level too
  // (the game's rule); without the away-goals rule, as European football has played since 2021,
  // every tie level on aggregate does.
  bool away_goals;
  // The quick match's shoot-out: won by team 2 two times in five (the game's rule, which gives
  // the home side of a cup tie the edge), or by either side one time in two, as a watched match's
  // kicks are.
  bool even_shootout;
};

// The game's own constants. The attack model's duel and shot constants are set so that a
// watched match ends as the same match played quick would: the rules' values (carrier range 80,
// condition weight 3, equal share divisors, shot range 145) ended most watched attacks before a
// shot and gave a watched match about 40 % fewer goals and half as many draws again.
extern const MatchCalibration kGameCalibration;

// Tuned to real first leagues: about 2.7 goals a match, home / draw / away near 45 / 25 / 30 %,
// a side scoring five or more in a few matches in a hundred, about two yellow cards a side and
// more for the away side, 0-0 in 6-8 % of the matches and seven goals or more in about 2.5 %,
// 44-45 % of the goals before half-time, about 12.6 shots and 4.4 on target a side.
// A country with real figures of its own plays its league and cup matches toward them
// (engine/match_character.h).
extern const MatchCalibration kRealisticCalibration;

// The set the career plays with: the only place the setting is read.
const MatchCalibration& Calibration(const Game& g);

}  // namespace dux
