// MatchView: the live view of a watched match, the only way the engine shows a match as it runs.
#pragma once

#include <string_view>

#include "frontend/pitch_event.h"

namespace dux {

// Colours of the commentary lines (the engine decides which colour a line has).
enum class CommentaryColour { kWhite, kYellow, kRed, kLime, kBlue };

class MatchView {
 public:
  virtual ~MatchView() = default;

  // One commentary line (UTF-8).
  virtual void AddLine(std::string_view text, CommentaryColour colour) = 0;
  virtual void ShowScore(int home, int away) = 0;
  virtual void ShowMinute(int minute) = 0;
  // An entry of a team's event list (team 1 home, 2 away): the minute (above 120 the shoot-out),
  // the player's short name and the icon's member name ("mic.gif", "zkarta.gif", "zckarta.gif",
  // "ckarta.gif", "zraneni.gif"), which the view looks up in its icon archive and picture set.
  virtual void AddEvent(int team, int minute, std::string_view player, std::string_view icon) = 0;
  // The view's two buttons.
  virtual void SetButtons(std::string_view first, bool first_enabled, std::string_view second,
                          bool second_enabled) = 0;
  virtual void StopClock() = 0;
  virtual void StartClock() = 0;
  // The user's club has lost a player on the pitch: the user's substitution screen opens.
  virtual void RequestSubstitution() = 0;
  // Shows the lines written so far and waits; a view without a person watching returns at once.
  virtual void Pause(int milliseconds) = 0;
  // A step of the attack model on the pitch grid; `shape` comes with kShape and kFormation only.
  // A view without a pitch leaves it.
  virtual void PitchStep(const PitchEvent& event, const PitchShape* shape) {
    (void)event;
    (void)shape;
  }
};

}  // namespace dux
