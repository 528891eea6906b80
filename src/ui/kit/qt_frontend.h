// QtFrontend: the game's questions, amounts and the wait window as real Qt windows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frontend/frontend.h"
#include "ui/kit/picture_source.h"

class QWidget;

namespace dux {

class Tioform;

class QtFrontend : public Frontend {
 public:
  explicit QtFrontend(PictureSource source, QWidget* parent = nullptr);
  ~QtFrontend() override;

  std::string MessageDialog(std::string_view caption, std::string_view text,
                            std::string_view button1, std::string_view button2 = {},
                            std::string_view button3 = {}) override;
  int32_t AmountDialog(std::string_view caption, std::string_view label, int32_t minimum,
                       int32_t maximum, int32_t start) override;
  // Messages are kept in the log and shown as pop-ups too.
  bool RecordMessage(std::string_view text) override;
  void TraceStep(std::string_view step) override;
  void ShowWait() override;
  void SetWaitProgress(int percent) override;
  void RepaintWait() override;
  void CloseWait() override;

  // The live view of the watched match while it is open, else none.
  MatchView* match_view() override { return live_view_; }
  void SetLiveView(MatchView* view) { live_view_ = view; }

  PictureSource& pictures() { return source_; }
  Tioform& cekani();
  const std::vector<std::string>& messages() const { return messages_; }
  const std::vector<std::string>& steps() const { return steps_; }

 private:
  PictureSource source_;
  QWidget* parent_;
  std::unique_ptr<Tioform> cekani_;
  MatchView* live_view_ = nullptr;
  std::vector<std::string> messages_;
  std::vector<std::string> steps_;
};

}  // namespace dux
