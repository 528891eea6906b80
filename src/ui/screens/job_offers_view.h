// The job offers window (Tnabidkyf): the offers of other clubs at the end of a season; the user
// may look at an offered club or at the league table, accept an offer or stay.
#pragma once

#include <QTableWidget>
#include <optional>

#include "frontend/screens.h"
#include "model/game.h"
#include "ui/screens/screen_base.h"

namespace dux {

class Tnabidkyf : public GameScreen {
  Q_OBJECT
 public:
  Tnabidkyf(const PictureSource& source, Game& g, const JobOffersRequest& request,
            QWidget* parent = nullptr);

  QTableWidget* nabs() const { return nabs_; }
  PictureButton* zustatb() const { return zustatb_; }
  // The offer accepted (0-based), none when the user stays.
  std::optional<int> accepted() const { return accepted_; }

  // The buttons' handlers, for the tour and the tests.
  void Accept();  // prij1Click: asks, then takes the selected offer
  void Stay();    // zustatbClick
  void ShowTable();
  void ShowClub();

 private:
  int SelectedOffer() const;

  Game& g_;
  const JobOffersRequest& request_;
  QTableWidget* nabs_;
  PictureButton* zustatb_;
  std::optional<int> accepted_;
};

}  // namespace dux
