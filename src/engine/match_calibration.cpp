// The two sets of match constants.
#include "engine/match_calibration.h"

#include "model/game.h"

namespace dux {

// The game's own constants. The attack model's were recalibrated so that a watched match gives
// the quick match's results (old value -> new): duel carrier range 80 -> 100, condition weight
// 3 -> 1 a point, the carrier's share divisor 10 -> 2 (the marker's stays 10), the shot's goal
// range 145 -> 100 and its home weight 10 -> 7. The rest is as the rules give it.
const MatchCalibration kGameCalibration = {
    .attack_base = 32,
    .attack_divisor = 4,
    .home_attack_offset = 2,
    .away_attack_offset = 3,
    .neutral_attack_offset = 2,
    .home_extra_attack = 1,
    .incident_range = 3,
    .home_bonus = 2,
    .home_bonus_weight = 10,
    .quick_chance1 = 75,
    .quick_chance2 = 88,
    .quick_goal_range = 120,
    .goal_threshold = 49,
    .duel_carrier_range = 100,
    .duel_marker_range = 60,
    .duel_condition_weight = 1,
    .marker_share_divisor = 10,
    .carrier_share_divisor = 2,
    .on_target_near = 2.5,
    .on_target_far = 4.3,
    .shot_goal_range = 100,
    .header_goal_range = 150,
    .shot_home_weight = 7,
    .away_goals = true,
};

// Against the game's own set: no extra attack minutes at home (away offset 3 -> 2, home extra
// 1 -> 0), the home bonus weighs 10 -> 5 in the quick goal test, the rating difference counts a
// third more in the attack minutes (base 32 -> 30, divisor 4 -> 3: eight each for equal sides
// instead of seven and five), the quick goal range 120 -> 121 (125 left draws at 22 %, the bottom
// of real leagues), hard fouls random(3) -> random(6) a side; for the watched match the duel
// carrier range 100 -> 90, the shot's goal range 100 -> 107 and its home weight 7 -> 1, so that
// both paths still agree (a weight of 2 left a stronger visitor six points short of his quick-match
// wins). Two-legged ties are played without the away-goals rule.
const MatchCalibration kRealisticCalibration = {
    .attack_base = 30,
    .attack_divisor = 3,
    .home_attack_offset = 2,
    .away_attack_offset = 2,
    .neutral_attack_offset = 2,
    .home_extra_attack = 0,
    .incident_range = 6,
    .home_bonus = 2,
    .home_bonus_weight = 5,
    .quick_chance1 = 75,
    .quick_chance2 = 88,
    .quick_goal_range = 121,
    .goal_threshold = 49,
    .duel_carrier_range = 90,
    .duel_marker_range = 60,
    .duel_condition_weight = 1,
    .marker_share_divisor = 10,
    .carrier_share_divisor = 2,
    .on_target_near = 2.5,
    .on_target_far = 4.3,
    .shot_goal_range = 107,
    .header_goal_range = 150,
    .shot_home_weight = 1,
    .away_goals = false,
};

const MatchCalibration& Calibration(const Game& g) {
  return g.nastaveni.realisticke_vysledky ? kRealisticCalibration : kGameCalibration;
}

}  // namespace dux
