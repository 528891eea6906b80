// The other clubs' view (key "sest"): the registry's leagues and their clubs; a club opens in
// the line-up screen in view mode.
#pragma once

#include <QListWidget>
#include <QTableWidget>
#include <string>

#include "model/game.h"
#include "ui/screens/screen_base.h"

namespace dux {

class Tjinetymyf : public GameScreen {
  Q_OBJECT
 public:
  // With a friendly date (1..10) the view is in its friendly mode ("prat"): the chosen club is
  // booked for that date of the user's club.
  Tjinetymyf(const PictureSource& source, Game& g, QWidget* parent = nullptr,
             int friendly_date = 0);

  QListWidget* ligy() const { return ligy_; }
  QTableWidget* kluby() const { return kluby_; }
  // Opens the chosen club's squad (1-based league and club of the registry).
  void ShowClub(int league, int club);
  // Friendly mode: asks home or away and books the club; "ok" once a friendly is arranged.
  void ArrangeFriendly(int league, int club);
  const std::string& result() const { return result_; }
  int friendly_date() const { return friendly_date_; }

 private:
  void FillClubs(int league);

  Game& g_;
  QListWidget* ligy_;
  QTableWidget* kluby_;
  int friendly_date_ = 0;
  std::string result_;
};

}  // namespace dux
