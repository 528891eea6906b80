// Frontend: the one way the game logic talks to the user. Implemented by the Qt windows and by
// HeadlessFrontend (tests, the command line, the automatic career).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dux {

class MatchView;
class Screens;
struct Tzapas;

// The amount dialog answers this when the user cancels it.
inline constexpr int32_t kAmountCancelled = 41241428;

class Frontend {
 public:
  virtual ~Frontend() = default;

  // The message dialog: a caption, a text and up to three buttons (an empty caption hides a
  // button). Returns the caption of the button pressed. All texts are UTF-8.
  virtual std::string MessageDialog(std::string_view caption, std::string_view text,
                                    std::string_view button1, std::string_view button2 = {},
                                    std::string_view button3 = {}) = 0;

  // The amount dialog: returns the amount chosen in minimum..maximum, or kAmountCancelled.
  virtual int32_t AmountDialog(std::string_view caption, std::string_view label, int32_t minimum,
                               int32_t maximum, int32_t start) = 0;

  // Enters a message of the weekly processing in the message log; true when it is not to be
  // shown as a pop-up as well.
  virtual bool RecordMessage(std::string_view text) = 0;

  // Announces the processing step being entered ("POKR_DAL", "INFO", …).
  virtual void TraceStep(std::string_view step) = 0;

  // The wait window shown during long steps; it closes only through CloseWait.
  virtual void ShowWait() = 0;
  virtual void SetWaitProgress(int percent) = 0;
  virtual void RepaintWait() = 0;
  virtual void CloseWait() = 0;

  // A match of the match-day driver has ended: its record, its competition's week code and its
  // round. A window has nothing to do with it; the headless career reports every match.
  virtual void MatchPlayed(const Tzapas& match, char code, int round) {
    (void)match;
    (void)code;
    (void)round;
  }

  // The live view of a watched match; nullptr when there is none.
  virtual MatchView* match_view() { return nullptr; }

  // The windows the logic opens itself; nullptr when there are none to show (then the logic
  // goes on as in the automatic mode, without them).
  virtual Screens* screens() { return nullptr; }

  // The frontend that shows the windows: this one, or the one a frontend that only watches the
  // game's questions passes them on to.
  virtual Frontend* shown_by() { return this; }
};

}  // namespace dux
