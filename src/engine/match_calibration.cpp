// The two sets of match constants.
#include "engine/match_calibration.h"

#include "model/game.h"

namespace dux {

// The game's own constants. The attack model's were recalibrated so that a watched match gives
// the quick match's results (old value -> new): duel carrier range 80 -> 100, condition weight
// 3 -> 1 a point, the carrier's share divisor 10 -> 2 (the marker's stays 10), the shot's goal
// range 145 -> 102 -> 96 and its home weight 10 -> 7; a duel foul is booked yellow one time in
// 5 -> 25 and red one time in 30 -> 240 (the carrier's foul) or 20 -> 160 (the marker's), as the
// quick match has no duels and its cards come from the hard fouls alone. So that a watched match
// ends as a quick one for every pairing, from two equal clubs to the strongest against the
// weakest, and not only between clubs of a first league's middle: the attack model reads skills
// from the mean of the two sides' ratings placed at 36 (skill reference: none, the skills as they
// are -> 36), a contest of two players weighing their difference 1 -> 0.45 times and a test of
// one player's skill alone 1 -> 0.2 times (a weak pairing scored 0.25 goals fewer watched and
// the strongest against the weakest 1.8 more); and the stronger side presses at its sixth and
// ninth attack as in the quick match, there when its attack reaches a shot on target, which the
// rules' attack model left out: the home side's such attacks press 40 in 100 times, the others'
// always (the home side's pressing met the home bonus the shot weighs). The rest is as the rules
// give it.
const MatchCalibration kGameCalibration = {
    .attack_base = 32,
    .attack_divisor = 4,
    .home_attack_offset = 2,
    .away_attack_offset = 3,
    .neutral_attack_offset = 2,
    .home_extra_attack = 1,
    .max_attacks = 35,
    .tempo_range = 0,
    .first_half_redraw = 0,
    .incident_range = 3,
    .hard_foul_red_range = 40,
    .away_incident_range = 3,
    .home_bonus = 2,
    .home_bonus_weight = 10,
    .free_goal_range = 2,
    .free_goal_hits = 1,
    .quick_chance1 = 75,
    .quick_chance2 = 88,
    .quick_goal_range = 120,
    .goal_threshold = 49,
    .stronger_side_presses = true,
    .shots_spread = 0,
    .shots_base = 0,
    .saved_shot_percent = 0,
    .watched_home_press_share = 40,
    .watched_away_press_share = 100,
    .duel_carrier_range = 100,
    .duel_marker_range = 60,
    .duel_condition_weight = 1,
    .marker_share_divisor = 10,
    .carrier_share_divisor = 2,
    .on_target_near = 2.5,
    .on_target_far = 4.3,
    .shot_goal_range = 96,
    .header_goal_range = 150,
    .shot_home_weight = 7,
    .duel_yellow_range = 25,
    .carrier_foul_red_range = 240,
    .marker_foul_red_range = 160,
    .skill_reference = 36,
    .skill_scale = 0.45,
    .alone_scale = 0.2,
    .away_goals = true,
    .even_shootout = false,
};

// Against the game's own set, for the quick match: no extra attack minutes at home (away offset
// 3 -> 2, home extra 1 -> 0); the rating difference counts twice as much in the attack minutes
// (base 32 -> 20, divisor 4 -> 2: eight each for equal sides instead of seven and five); the
// home bonus weighs 10 -> 4 in the goal test, whose range is 120 -> 125; the governor never holds
// a side back (free goals one in two -> always: real scores have a tail of fives and sixes it cut
// off) and the stronger side does not press at fixed attacks (a goal that comes because it is the
// sixth attack is not real football); hard fouls random(3) -> random(6) a
// side, a booked one red one time in 40 -> 30. For the watched match the duels are drawn wide
// (carrier range 100 -> 1000, marker range 60 -> 314, the carrier's share divisor 2 -> 18), so
// that who reaches a shot hangs on the attack minutes and the shot, as in the quick match, not on
// a second weighing of skill; the shot's goal range 100 -> 130 and its home weight 7 -> 4, as the
// quick match's; duel fouls are booked as in the game's own set. Two-legged ties are played
// without the away-goals rule. So that a watched match ends as a quick one for every pairing (as
// in the game's own set): at most 20 attack minutes a side (35 -> 20: a quick match plays no
// more), skills read from the mean of the two sides' ratings placed at 36, contests weighing the
// difference 1 -> 0.83 times and a test of one player's skill alone 1 -> 0.2 times, the shot's
// goal range 130 -> 135 and its home weight 4 -> 4.5, the header's goal range 150 -> 155; a duel
// foul red one time in 240 -> 600 (the carrier's) or 160 -> 400 (the marker's), as a watched
// match also gives second yellow cards the hard fouls never do. For the shape of real scores, in
// both paths alike: a match tempo moves both sides' attack minutes by up to three
// (tempo range 0 -> 3), since real leagues have 0-0 in 6-8 % of their matches and seven goals or
// more in about 2.5 %, more of both than evenly drawn matches give (4.9 % and 1.5 %); an attack
// minute drawn in the first half is drawn again 22 times in a hundred (first-half redraw 0 -> 22),
// as real leagues score 44-45 % of their goals before half-time, not the 47-48 % of evenly drawn
// minutes; the away side commits random(9) hard fouls (away incident range, a new knob, 6 -> 9, of
// which at most three count: real away sides are booked 2.22 times a match, home sides 1.96). Where
// a match counts no shots, a side's shots are 3 + its attack minutes + random(4) (shots spread
// 0 -> 4, shots base 0 -> 3) and each shot that did not score is on target 27 times in a hundred
// (saved-shot percent 0 -> 27): real sides shoot 12.6 times, 4.4 on target, and the side with more
// attacks more often, where the game's estimate from the score gave 9.8 in every league.
const MatchCalibration kRealisticCalibration = {
    .attack_base = 20,
    .attack_divisor = 2,
    .home_attack_offset = 2,
    .away_attack_offset = 2,
    .neutral_attack_offset = 2,
    .home_extra_attack = 0,
    .max_attacks = 20,
    .tempo_range = 3,
    .first_half_redraw = 22,
    .incident_range = 6,
    .hard_foul_red_range = 30,
    .away_incident_range = 9,
    .home_bonus = 2,
    .home_bonus_weight = 4,
    .free_goal_range = 1,
    .free_goal_hits = 1,
    .quick_chance1 = 75,
    .quick_chance2 = 88,
    .quick_goal_range = 125,
    .goal_threshold = 49,
    .stronger_side_presses = false,
    .shots_spread = 4,
    .shots_base = 3,
    .saved_shot_percent = 27,
    .watched_home_press_share = 0,
    .watched_away_press_share = 0,
    .duel_carrier_range = 1000,
    .duel_marker_range = 314,
    .duel_condition_weight = 1,
    .marker_share_divisor = 10,
    .carrier_share_divisor = 18,
    .on_target_near = 2.5,
    .on_target_far = 4.3,
    .shot_goal_range = 135,
    .header_goal_range = 155,
    .shot_home_weight = 4.5,
    .duel_yellow_range = 25,
    .carrier_foul_red_range = 600,
    .marker_foul_red_range = 400,
    .skill_reference = 36,
    .skill_scale = 0.83,
    .alone_scale = 0.2,
    .away_goals = false,
    .even_shootout = true,
};

const MatchCalibration& Calibration(const Game& g) {
  return g.nastaveni.realisticke_vysledky ? kRealisticCalibration : kGameCalibration;
}

}  // namespace dux
