// The stadium window (Tstadionf) and its table of limits (Tlimitf): the seat plan in steps of
// 500, the four ticket prices, the pitch and the equipment. The rules are the core's (stadium.h);
// the window shows their answers.
#pragma once

#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <memory>

#include "club/stadium.h"
#include "model/game.h"
#include "ui/kit/kcol_button.h"
#include "ui/kit/swap_image.h"
#include "ui/screens/club_dialog.h"

namespace dux {

// The limits of every quality coefficient, the best at the top, the stadium's own selected.
class Tlimitf : public ClubDialog {
  Q_OBJECT
 public:
  Tlimitf(const PictureSource& source, Game& g, QWidget* parent = nullptr);
  // Reads the limits again and selects the row of coefficient `kvalita`.
  void Fill(int kvalita);
  void krizekClick();
  void Cancel() override { krizekClick(); }

  QTableWidget* limitg;
  QLabel* krizek;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void Closing() override;

 private:
  Game& g_;
};

class Tstadionf : public ClubDialog {
  Q_OBJECT
 public:
  Tstadionf(const PictureSource& source, Game& g, QWidget* parent = nullptr);

  void hyblatkoUpClick();
  void hyblatkoDownClick();
  void vyppClick();
  void zlhrClick();
  void zlvyClick();
  void tabkvClick();
  void potbClick();
  void Button1Click();
  void penClick();
  void Cancel() override { Button1Click(); }

  const SeatPlan& plan() const { return plan_; }
  Tlimitf* limits_window() const { return limitf_.get(); }

  QLabel* stnazev;
  QLabel* stkapaci;
  QLabel* postavit;
  QLabel* pospen;
  QLabel* postyd;
  QToolButton* hyblatko_up;
  QToolButton* hyblatko_down;
  QSpinBox* vl;
  QSpinBox* vn;
  QSpinBox* vp;
  QSpinBox* vu;
  QLabel* hriste;
  QLabel* vybava;
  QLabel* kvalita;
  TKColButton* vypp;
  TKColButton* zlhr;
  TKColButton* zlvy;
  TKColButton* tabkv;
  TSwapImage* potb;
  TSwapImage* Button1;
  QLabel* pen;

 signals:
  // The club's cash has changed (an improvement bought, a plan confirmed).
  void penizeChanged();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void Closing() override;

 private:
  void ShowPlan();
  void ShowGround();
  void Improve(Improvement what);
  TicketPrices Prices() const;

  Game& g_;
  SeatPlan plan_;
  std::unique_ptr<Tlimitf> limitf_;  // made once, shown again on each request
};

// The stadium window over `parent`, centred, modal; `money_changed` runs whenever the cash moves.
void OpenStadiumWindow(const PictureSource& source, Game& g, QWidget* parent,
                       const std::function<void()>& money_changed);

}  // namespace dux
