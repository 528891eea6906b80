// The market screens: the domestic and the European market (Ttrhf), a club's deals (Tobchodyf)
// and the transfer list (Tprestf). They show what the core's market rows hold and pass the
// user's choices to the core; every negotiation step happens on the transfer days.
#pragma once

#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>
#include <vector>

#include "model/game.h"
#include "transfers/user_market.h"
#include "ui/screens/screen_base.h"

namespace dux {

class Ttrhf : public GameScreen {
  Q_OBJECT
 public:
  // The domestic market, or with `european` the other-league shortlist.
  Ttrhf(const PictureSource& source, Game& g, bool european, QWidget* parent = nullptr);

  // The sort of the checked key (domestic market).
  void seradbClick();
  // The selected row decides whether the offer button shows.
  void hraciClick();
  void podatnClick();
  void penClick();

  QTableWidget* hraci() const { return grid_; }
  PictureButton* podatn() const { return podatn_; }
  QRadioButton* sortButton(MarketSort key) const { return sorts_[static_cast<size_t>(key)]; }
  const std::vector<MarketEntry>& entries() const { return entries_; }

 private:
  void Fill();

  Game& g_;
  bool european_;
  std::vector<MarketEntry> entries_;
  QTableWidget* grid_;
  PictureButton* podatn_;
  PictureButton* seradb_ = nullptr;
  std::vector<QRadioButton*> sorts_;
};

class Tobchodyf : public GameScreen {
  Q_OBJECT
 public:
  // The deals of club `club` (a slot in `tymy`).
  Tobchodyf(const PictureSource& source, Game& g, int club, QWidget* parent = nullptr);

  void zruskbClick();
  void zruspbClick();
  void zrusvbClick();
  void podatnbClick();
  void penClick();

  QTableWidget* koupitg() const { return grids_[0]; }
  QTableWidget* prodatg() const { return grids_[1]; }
  QTableWidget* vymenitg() const { return grids_[2]; }
  PictureButton* zruskb() const { return zruskb_; }
  PictureButton* zruspb() const { return zruspb_; }
  PictureButton* zrusvb() const { return zrusvb_; }
  PictureButton* podatnb() const { return podatnb_; }

 private:
  void Fill();
  void Select();
  const DealRow* Selected(int grid) const;

  Game& g_;
  int club_;
  DealsView view_;
  QTableWidget* grids_[3] = {};
  PictureButton* zruskb_;
  PictureButton* zruspb_;
  PictureButton* zrusvb_;
  PictureButton* podatnb_;
};

class Tprestf : public GameScreen {
  Q_OBJECT
 public:
  Tprestf(const PictureSource& source, Game& g, QWidget* parent = nullptr);

  QListWidget* LBtypy() const { return typy_; }
  QListWidget* LBprestupy() const { return prestupy_; }
  // The user's deals, from the transfer list.
  void obchodybClick();

 private:
  Game& g_;
  QListWidget* typy_;
  QListWidget* prestupy_;
};

// The hub's openers: an empty market is answered with "Trh je prázdný." and opens nothing.
void OpenDomesticMarket(const PictureSource& source, Game& g, QWidget* parent);
void OpenEuropeanMarket(const PictureSource& source, Game& g, QWidget* parent);
void OpenTransferList(const PictureSource& source, Game& g, QWidget* parent);

}  // namespace dux
