// HeadlessFrontend: answers the game's questions from a script or a default policy and keeps
// everything it was shown, for tests, the command line and the automatic career.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "frontend/frontend.h"

namespace dux {

struct DialogRequest {
  std::string caption;
  std::string text;
  std::vector<std::string> buttons;  // the non-empty captions, in the order given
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

  const std::vector<DialogRequest>& dialogs() const { return dialogs_; }
  const std::vector<std::string>& messages() const { return messages_; }
  const std::vector<std::string>& steps() const { return steps_; }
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
  bool wait_open_ = false;
  int wait_progress_ = 0;
  int wait_repaints_ = 0;
};

}  // namespace dux
