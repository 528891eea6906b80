// Job offers and dismissal at the end of a season: the verdict on the user's season, the offers
// of other clubs, and the user's move to the club he accepts.
#pragma once

#include <optional>
#include <vector>

#include "frontend/screens.h"
#include "model/game.h"

namespace dux {

class WorldClubs;

// The values that override the verdict's inputs (the window's hidden spin edits); a negative
// value overrides nothing, as in normal play.
struct VerdictOverrides {
  int verdict = -1;
  int europe = -1;
  int seasons = -1;
};

struct SeasonVerdict {
  int level = 0;    // L: the league's level, 12 for the second league of a first-level country
  int seasons = 0;  // s: the seasons already completed
  int europe = 0;   // E: the European rating 0..2
  int place = 0;    // P: the user's final place
  int rank = 0;     // R0: the user's pre-season rank
  int clubs = 0;    // N: clubs in the league
  int verdict = 0;  // V: the league verdict 0..2
  int grade = 0;    // G = V + E
  bool dismissed = false;
};

// Judges the user's finished season from his final place, his pre-season rank, the national cup
// and the European rating.
SeasonVerdict JudgeSeason(const Game& g, const VerdictOverrides& overrides = {});

// The offers of the verdict, shuffled, with the texts of their rows: clubs of the user's league
// near his place, of the leagues below and above, and of other countries' leagues. Never the
// user's own club, never one club twice.
std::vector<JobOffer> DrawJobOffers(Game& g, const SeasonVerdict& verdict);

// The automatic manager's answer: the offer of the strongest club (by its starting eleven) when
// it is stronger than the user's own club, or the strongest at all after a dismissal.
std::optional<int> AutomaticJobChoice(Game& g, const JobOffersRequest& request);

// Makes the club of `offer` the user's: in his league it takes `vastym`; in another league that
// league becomes the current one (its clubs come into `tymy`, the left league goes to `world`).
// The new club's bench gets its positions and its line-up is put in order. False, with nothing
// changed, when the offered club cannot be found.
bool MoveUserToClub(Game& g, WorldClubs& world, const JobOffer& offer);

// The job offers step of the season change: judges the season, dismisses the user after a bad
// one, shows the offers and moves the user to the club he accepts. Not in the automatic mode, nor
// without a job offers window.
void OfferJobs(Game& g, WorldClubs& world);

}  // namespace dux
