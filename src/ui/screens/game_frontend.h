// The Qt frontend of a career: the kit's dialogs and the windows the week opens (the fixtures
// view and the line-up screen).
#pragma once

#include <QWidget>

#include "frontend/screens.h"
#include "model/game.h"
#include "ui/kit/qt_frontend.h"

namespace dux {

class QtScreens : public Screens {
 public:
  QtScreens(const PictureSource& source, QWidget* parent) : source_(source), parent_(parent) {}
  void ShowFixtures(Game& g, std::string_view key, bool results) override;
  void ShowLineup(Game& g) override;
  void ShowCupView(Game& g) override;
  std::optional<ContractOffer> ShowContract(Game& g, const ContractRequest& request) override;
  std::optional<int> ShowJobOffers(Game& g, const JobOffersRequest& request) override;
  // The match details dialog of the watched match, which opens the live view.
  bool WatchMatch(Game& g) override;
  // The contract form is confirmed with the player's demand as soon as it is seen (the tour,
  // tests), as the message dialogs are answered with their first button.
  void SetConfirmContracts(bool on) { confirm_contracts_ = on; }

 private:
  bool confirm_contracts_ = false;
  const PictureSource& source_;
  QWidget* parent_;
};

class GameFrontend : public QtFrontend {
 public:
  // `source` must outlive the frontend; the windows open over `parent`.
  GameFrontend(const PictureSource& source, QWidget* parent);

  // Every message dialog is answered with its first button at once (the tour, tests); the
  // shown-hook still sees it.
  void SetAnswerFirstButton(bool on) {
    answer_first_ = on;
    screens_.SetConfirmContracts(on);
  }

  std::string MessageDialog(std::string_view caption, std::string_view text,
                            std::string_view button1, std::string_view button2 = {},
                            std::string_view button3 = {}) override;
  Screens* screens() override { return &screens_; }

 private:
  const PictureSource& source_ref_;
  QWidget* parent_;
  bool answer_first_ = false;
  QtScreens screens_;
};

}  // namespace dux
