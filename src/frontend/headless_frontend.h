// HeadlessFrontend: answers the game's questions from a script or a default policy and keeps
// everything it was shown, for tests, the command line and the automatic career.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "frontend/frontend.h"
#include "frontend/match_view.h"
#include "frontend/screens.h"
#include "model/records.h"

namespace dux {

struct DialogRequest {
  std::string caption;
  std::string text;
  std::vector<std::string> buttons;  // the non-empty captions, in the order given
};

// The live view without a screen: keeps what it was shown; its pauses cost nothing.
class RecordingMatchView : public MatchView {
 public:
  struct Line {
    std::string text;
    CommentaryColour colour;
  };
  struct Event {
    int team;
    int minute;
    std::string player;
    std::string icon;
  };

  void AddLine(std::string_view text, CommentaryColour colour) override {
    lines.push_back({std::string(text), colour});
  }
  void ShowScore(int home, int away) override { score = {home, away}; }
  void ShowMinute(int minute_shown) override { minute = minute_shown; }
  void AddEvent(int team, int minute_of_event, std::string_view player,
                std::string_view icon) override {
    events.push_back({team, minute_of_event, std::string(player), std::string(icon)});
  }
  void SetButtons(std::string_view first, bool first_enabled, std::string_view second,
                  bool second_enabled) override {
    buttons = {std::string(first), std::string(second)};
    buttons_enabled = {first_enabled, second_enabled};
  }
  void StopClock() override { clock_running = false; }
  void StartClock() override { clock_running = true; }
  void RequestSubstitution() override { ++substitution_requests; }
  void Pause(int milliseconds) override {
    ++pauses;
    paused_ms += milliseconds;
  }
  // The steps on the pitch, each with the number of lines written before it and the formation
  // that came with it.
  struct PitchRecord {
    PitchEvent event;
    size_t line;
    PitchShape shape;
  };
  void PitchStep(const PitchEvent& event, const PitchShape* shape) override {
    pitch.push_back({event, lines.size(), shape != nullptr ? *shape : PitchShape{}});
  }
  void Clear() { *this = RecordingMatchView(); }

  std::vector<Line> lines;
  std::vector<Event> events;
  std::vector<PitchRecord> pitch;
  std::pair<int, int> score{0, 0};
  int minute = 0;
  std::pair<std::string, std::string> buttons;
  std::pair<bool, bool> buttons_enabled{false, false};
  bool clock_running = false;
  int substitution_requests = 0;
  int pauses = 0;
  long long paused_ms = 0;
};

// The screens without a window: the line-up screen applies a policy (the automatic manager
// in the automatic career; by default the line-up stays as it is) and every view is counted.
class HeadlessScreens : public Screens {
 public:
  using LineupPolicy = std::function<void(Game&)>;
  using ContractPolicy = std::function<ContractOffer(Game&, const ContractRequest&)>;
  using JobOffersPolicy = std::function<std::optional<int>(Game&, const JobOffersRequest&)>;
  using FriendliesPolicy = std::function<void(Game&)>;

  void SetLineupPolicy(LineupPolicy policy) { lineup_policy_ = std::move(policy); }
  // The automatic manager's booking of the user's open friendly dates; by default none.
  void SetFriendliesPolicy(FriendliesPolicy policy) { friendlies_policy_ = std::move(policy); }
  // By default the automatic manager offers every player the terms he asks.
  void SetContractPolicy(ContractPolicy policy) { contract_policy_ = std::move(policy); }
  void ShowFixtures(Game&, std::string_view, bool results) override {
    ++(results ? results_shown : fixtures_shown);
  }
  void ShowLineup(Game& g) override {
    ++lineups_shown;
    if (lineup_policy_) lineup_policy_(g);
  }

  std::optional<ContractOffer> ShowContract(Game& g, const ContractRequest& request) override {
    contracts_shown.push_back(request);
    if (contract_policy_) return contract_policy_(g, request);
    return ContractOffer{request.roky, request.plat};
  }
  void ShowCupView(Game& g) override;
  // By default the user stays, or takes the first offer after a dismissal.
  void SetJobOffersPolicy(JobOffersPolicy policy) { job_offers_policy_ = std::move(policy); }
  std::optional<int> ShowJobOffers(Game& g, const JobOffersRequest& request) override;

  // Every job offers window shown, with the offer accepted in it.
  struct JobOffersShown {
    JobOffersRequest request;
    std::optional<int> accepted;
  };
  std::vector<JobOffersShown> job_offers_shown;
  void OfferFriendlies(Game& g) override {
    ++friendlies_offered;
    if (friendlies_policy_) friendlies_policy_(g);
  }
  int friendlies_offered = 0;
  // The automatic career leaves the user's style and attacking share to the automatic manager;
  // by default the club keeps its own.
  void SetPicksTactics(bool picks) { picks_tactics_ = picks; }
  bool PicksTactics() const override { return picks_tactics_; }

  int fixtures_shown = 0;
  int results_shown = 0;
  int lineups_shown = 0;
  std::vector<ContractRequest> contracts_shown;
  std::vector<std::pair<std::string, int>> cup_views;  // key and round of each cup view shown

 private:
  LineupPolicy lineup_policy_;
  ContractPolicy contract_policy_;
  JobOffersPolicy job_offers_policy_;
  FriendliesPolicy friendlies_policy_;
  bool picks_tactics_ = false;
};

class HeadlessFrontend : public Frontend {
 public:
  using DialogPolicy = std::function<std::string(const DialogRequest&)>;

  HeadlessFrontend();

  // Scripted answers are used first, in order; each must be a caption the dialog offers.
  void ScriptAnswer(std::string caption) { answers_.push_back(std::move(caption)); }
  void ScriptAmount(int32_t amount) { amounts_.push_back(amount); }
  // Answers once the script is used up; by default the first button.
  void SetPolicy(DialogPolicy policy) { policy_ = std::move(policy); }
  // Whether recorded messages should also pop up as dialogs; by default they stay in the log.
  void SetShowMessages(bool show) { show_messages_ = show; }

  std::string MessageDialog(std::string_view caption, std::string_view text,
                            std::string_view button1, std::string_view button2 = {},
                            std::string_view button3 = {}) override;
  int32_t AmountDialog(std::string_view caption, std::string_view label, int32_t minimum,
                       int32_t maximum, int32_t start) override;
  bool RecordMessage(std::string_view text) override;
  void TraceStep(std::string_view step) override;
  void ShowWait() override;
  void SetWaitProgress(int percent) override;
  void RepaintWait() override { ++wait_repaints_; }
  void CloseWait() override { wait_open_ = false; }
  void MatchPlayed(const Tzapas& match, char code, int round) override {
    played_.push_back({match, code, round});
  }
  MatchView* match_view() override { return &match_view_; }
  Screens* screens() override { return &screens_; }
  HeadlessScreens& headless_screens() { return screens_; }
  RecordingMatchView& recorded_match() { return match_view_; }

  const std::vector<DialogRequest>& dialogs() const { return dialogs_; }
  const std::vector<std::string>& messages() const { return messages_; }
  const std::vector<std::string>& steps() const { return steps_; }
  // The matches of the match-day driver since the log was last cleared, in the order played.
  struct PlayedMatch {
    Tzapas match;
    char code;
    int round;
  };
  const std::vector<PlayedMatch>& played_matches() const { return played_; }
  bool wait_open() const { return wait_open_; }
  int wait_progress() const { return wait_progress_; }
  int wait_repaints() const { return wait_repaints_; }
  void ClearLog();

 private:
  std::deque<std::string> answers_;
  std::deque<int32_t> amounts_;
  DialogPolicy policy_;
  bool show_messages_ = false;
  std::vector<DialogRequest> dialogs_;
  std::vector<std::string> messages_;
  std::vector<std::string> steps_;
  std::vector<PlayedMatch> played_;
  bool wait_open_ = false;
  int wait_progress_ = 0;
  int wait_repaints_ = 0;
  RecordingMatchView match_view_;
  HeadlessScreens screens_;
};

}  // namespace dux
