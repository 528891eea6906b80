// Screens: the windows that the game logic itself opens in the middle of a step (the fixtures
// view of a league round, the line-up screen). Each is modal and returns when closed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dux {

struct Game;

// What a player asks for a contract: a youth player who joined the squad ("" mode), a player
// whose contract has run out ("prodl") or one the user is buying ("koupe").
struct ContractRequest {
  std::string player;  // display name
  std::string post;    // his position letter and skills, shown beside the name
  int schopnost1 = 0;
  int schopnost2 = 0;
  std::string mode;
  int32_t roky = 0;        // years demanded
  int32_t plat = 0;        // wage demanded
  bool must_sign = false;  // the club cannot let him go: the screen reopens until he signs
};

// The club's offer; zero years cancels the offer.
struct ContractOffer {
  int32_t roky = 0;
  int32_t plat = 0;
};

// One offer to coach another club: the club's index in its league's list (for the user's league,
// its slot in `tymy`) and the league's registry index, with the texts of its row.
struct JobOffer {
  int club = 0;
  int league = 0;
  std::string tym;       // the club's name
  std::string liga;      // the league's name
  std::string tabulka;   // its final place, "3. místo"
  std::string poznamka;  // "Postup", "Sestup", "Liga mistrů", "Pohár UEFA" or empty
};

// What the job offers window shows at the end of a season: the verdict on the season and the
// offers. After a dismissal the user cannot stay.
struct JobOffersRequest {
  std::string klub;  // the user's club
  int verdict = 0;   // league verdict 0..2
  int europe = 0;    // European rating 0..2
  int grade = 0;     // verdict + European rating
  bool dismissed = false;
  std::vector<JobOffer> offers;
};

class Screens {
 public:
  virtual ~Screens() = default;

  // The fixtures view of the current league round, before the matches (the user may mark
  // matches to watch: `sledovat` of the clubs' `ligovezapasy` entries) or after them with the
  // results. `key` names the competition ("liga").
  virtual void ShowFixtures(Game& g, std::string_view key, bool results) = 0;

  // The line-up screen for the club in `g.sestavatym`, in the mode `g.sestavaklic` ("vastym",
  // "jinytym", …). On return `g.sestavatym` holds the club as edited; the opener copies it back.
  // Whatever it changes keeps the squad rules: no gaps, at most 30 players.
  virtual void ShowLineup(Game& g) = 0;

  // The contract screen for one player. Without such a screen (nullopt) the club signs him on
  // the terms he asks, as the clubs the computer manages do.
  virtual std::optional<ContractOffer> ShowContract(Game& g, const ContractRequest& request) {
    return std::nullopt;
  }

  // The match details dialog of a watched match (`obrazovka` "zap"), from which the user starts
  // the live view. False when there is no such window: the engine then plays the match on its
  // own. Whatever the windows leave undone when they close, the engine finishes.
  virtual bool WatchMatch(Game& g) { return false; }

  // The cup view of the competition `g.pohledklic` ("np", "sp", "pdux") at round
  // `g.pohledkolo`, with the continue button; the user may mark unplayed matches to watch.
  virtual void ShowCupView(Game& g) = 0;

  // The job offers window: the index of the offer the user accepted, or nullopt when he stays
  // (never after a dismissal). The window may show an offered club and the league table.
  virtual std::optional<int> ShowJobOffers(Game& g, const JobOffersRequest& request) = 0;
  // The game has opened friendly dates the user may book (at the season's start and half).
  // A window does nothing here: the user books on the friendlies screen when he likes; the
  // automatic manager books them now.
  virtual void OfferFriendlies(Game& g) {}

  // Whether the automatic manager picks the user's playing style and attacking share before
  // each match, by the rule the computer clubs follow. A person picks his own in the tactics
  // panel, so a window never does.
  virtual bool PicksTactics() const { return false; }
};

}  // namespace dux
