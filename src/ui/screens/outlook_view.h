// The season's outlook (Tsancef): every club of the league with its expected points and its
// chances of the title, the European places, promotion and relegation, filled in while the
// rest of the season is played over and over on a worker thread.
#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QTableWidget>

#include "model/game.h"
#include "odds/season_outlook.h"
#include "ui/screens/odds_task.h"
#include "ui/screens/screen_base.h"

namespace dux {

class Tsancef : public GameScreen {
  Q_OBJECT
 public:
  // `runs` seasons of the user's league from the table as it stands.
  Tsancef(const PictureSource& source, const Game& g, int runs = kOutlookRuns,
          QWidget* parent = nullptr);

  QTableWidget* sancesg() const { return grid_; }
  QProgressBar* prubeh() const { return bar_; }
  QLabel* stav() const { return state_; }
  const SeasonOutlook& figures() const { return figures_; }
  bool finished() const { return finished_; }
  // Waits for the last figures (the tour and the tests).
  void WaitForFigures();

 private:
  void Show(const SeasonOutlook& figures, bool last);

  QTableWidget* grid_;
  QProgressBar* bar_;
  QLabel* state_;
  OddsTask task_;
  SeasonOutlook figures_;
  int runs_;
  bool finished_ = false;
};

// Opens the outlook of the user's league over `parent`.
void ShowSeasonOutlook(const PictureSource& source, const Game& g, QWidget* parent);

}  // namespace dux
