// The scripted and default answers of HeadlessFrontend.
#include "frontend/headless_frontend.h"

#include <algorithm>
#include <stdexcept>

#include "model/game.h"

namespace dux {

// The default policy answers with the first button, or with an empty string when the dialog has no
// buttons.
HeadlessFrontend::HeadlessFrontend()
    : policy_([](const DialogRequest& r) {
        return r.buttons.empty() ? std::string() : r.buttons.front();
      }) {}

std::string HeadlessFrontend::MessageDialog(std::string_view caption, std::string_view text,
                                            std::string_view button1, std::string_view button2,
                                            std::string_view button3) {
  DialogRequest request{std::string(caption), std::string(text), {}};
  // Empty captions are skipped, so a dialog called with only `button1` offers one button, and the
  // order of the rest is kept.
  for (std::string_view b : {button1, button2, button3}) {
    if (!b.empty()) request.buttons.emplace_back(b);
  }
  // Every dialog is logged before it is answered, including one whose scripted answer is then
  // rejected.
  dialogs_.push_back(request);
  // Scripted answers are taken first-in, first-out. The answer is popped before it is checked, so
  // a rejected answer is not retried.
  if (!answers_.empty()) {
    std::string answer = std::move(answers_.front());
    answers_.pop_front();
    if (std::find(request.buttons.begin(), request.buttons.end(), answer) ==
        request.buttons.end()) {
      // A script that answers a button the dialog does not have is a broken test.
      throw std::logic_error("scripted answer \"" + answer + "\" is not a button of \"" +
                             request.caption + "\"");
    }
    return answer;
  }
  // The policy is asked only once the script is used up.
  return policy_(request);
}

int32_t HeadlessFrontend::AmountDialog(std::string_view caption, std::string_view label,
                                       int32_t minimum, int32_t maximum, int32_t start) {
  dialogs_.push_back({std::string(caption), std::string(label), {}});
  // When no amount is scripted, the dialog returns its `start` value unchanged.
  if (amounts_.empty()) return start;
  const int32_t amount = amounts_.front();
  amounts_.pop_front();
  // A cancel passes through unclamped. Any other amount is held to the range, e.g. 150 with 0..100
  // gives 100.
  return amount == kAmountCancelled ? amount : std::clamp(amount, minimum, maximum);
}

bool HeadlessFrontend::RecordMessage(std::string_view text) {
  messages_.emplace_back(text);
  // True, meaning no pop-up, unless `SetShowMessages(true)` was called.
  return !show_messages_;
}

void HeadlessFrontend::TraceStep(std::string_view step) {
  steps_.emplace_back(step);
}

void HeadlessFrontend::ShowWait() {
  wait_open_ = true;
  // Each newly shown wait starts again from 0.
  wait_progress_ = 0;
}

void HeadlessFrontend::SetWaitProgress(int percent) {
  // Out-of-range percentages are clamped, e.g. -5 gives 0 and 140 gives 100.
  wait_progress_ = std::clamp(percent, 0, 100);
}

void HeadlessScreens::ShowCupView(Game& g) {
  cup_views.emplace_back(std::string(g.pohledklic.raw()), int{g.pohledkolo});
}

std::optional<int> HeadlessScreens::ShowJobOffers(Game& g, const JobOffersRequest& request) {
  std::optional<int> accepted;
  if (job_offers_policy_) {
    accepted = job_offers_policy_(g, request);
  } else if (request.dismissed && !request.offers.empty()) {
    accepted = 0;
  }
  // An index outside the offers is dropped to "stays". With three offers, 3 or -1 becomes nullopt.
  if (accepted && (*accepted < 0 || *accepted >= static_cast<int>(request.offers.size())))
    accepted.reset();
  // The window is logged with the answer after that check.
  job_offers_shown.push_back({request, accepted});
  return accepted;
}

// Only the logs are emptied. Scripts, policies, wait state, the recorded match and the screens'
// counters are kept.
void HeadlessFrontend::ClearLog() {
  dialogs_.clear();
  messages_.clear();
  steps_.clear();
  played_.clear();
}

}  // namespace dux
