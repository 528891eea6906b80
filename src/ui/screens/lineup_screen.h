// The line-up screen (Tsestavaf): a club's squad as a table, the starting eleven on a small
// pitch, and swapping two players by dragging one onto the other or by two clicks.
#pragma once

#include <QLabel>
#include <QTableWidget>
#include <QWidget>
#include <string>
#include <string_view>

#include "model/game.h"
#include "ui/screens/odds_task.h"
#include "ui/screens/screen_base.h"

namespace dux {

// The starting eleven drawn on a pitch, by position rows.
class PitchView : public QWidget {
  Q_OBJECT
 public:
  explicit PitchView(QWidget* parent = nullptr) : QWidget(parent) {}
  void SetClub(const Ttym& club);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  struct Marker {
    char post = 0;
    QString name;
    bool fit = true;
  };
  std::vector<Marker> markers_;
};

class Tsestavaf : public GameScreen {
  Q_OBJECT
 public:
  // Shows `g.sestavatym` in the mode `g.sestavaklic`; edits go to `g.sestavatym`. With
  // `continue_button` the closing button reads "Pokračovat" (the week waits behind it).
  Tsestavaf(const PictureSource& source, Game& g, bool continue_button, QWidget* parent = nullptr);

  // The two ways of swapping, as the mouse makes them.
  void ClickRow(int row);
  void DragRow(int from, int to);

  QTableWidget* hraci() const { return grid_; }
  QLabel* hint() const { return hint_; }
  int pending_slot() const { return pending_; }
  PictureButton* zpetb() const { return zpetb_; }
  // The line-up on the pitch (Trozestf) and the club's league matches (Tzapsf).
  void ShowFormation();
  void ShowClubMatches();
  // The deals screen (Tobchodyf) of the club shown, when it plays in the user's league.
  void ShowDeals();
  PictureButton* obchodyb() const { return obchodyb_; }
  // The youth trial dialog; a confirmed choice takes the youngster into the squad.
  void TakeYouthTrialist();
  PictureButton* dorostb() const { return dorostb_; }
  // The tactics panel (Ttaktikaf) of the user's club.
  void ShowTactics();
  PictureButton* taktikab() const { return taktikab_; }
  // The player chosen by a click is put on the market (the user's club), or offered for
  // (another club).
  void ListChosenPlayer();
  void OfferForChosenPlayer();
  // The exchange dialog for the player chosen by a click (another club of the user's league).
  void OfferExchangeForChosenPlayer();
  PictureButton* prodatb() const { return prodatb_; }
  PictureButton* nabidkab() const { return nabidkab_; }
  PictureButton* vymenab() const { return vymenab_; }
  // "Sestava": the automatic manager mends the line-up; the hint says when nothing needed it.
  void AutoLineup();
  // The chances of the user's coming match with the line-up as it stands ("Šance: …"), hidden
  // when there is no such match to weigh.
  QLabel* sance() const { return sance_; }
  // Waits until the chances of the present line-up are shown (tests).
  void WaitForOdds() { odds_task_.Wait(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Fill();
  void Swap(int a, int b);
  bool CanSwap(int a, int b) const;
  // Plays the coming match again when the line-up has changed since the last time.
  void UpdateOdds();

  Game& g_;
  std::string mode_;
  QTableWidget* grid_;
  PitchView* pitch_;
  QLabel* info_;
  QLabel* hint_;
  PictureButton* zpetb_;
  PictureButton* autob_ = nullptr;
  PictureButton* dorostb_ = nullptr;
  PictureButton* taktikab_ = nullptr;
  PictureButton* prodatb_ = nullptr;
  PictureButton* nabidkab_ = nullptr;
  PictureButton* vymenab_ = nullptr;
  PictureButton* obchodyb_ = nullptr;
  int pending_ = 0;      // slot chosen by the first click
  int preselected_ = 0;  // slot named by `sestavahrac`
  int press_row_ = -1;   // row under a mouse press, for dragging
  QLabel* sance_ = nullptr;
  OddsTask odds_task_;
  std::string odds_key_;  // the line-up the chances shown belong to
};

// "Můj tým", "Soupiska týmu", … for the mode.
QString LineupModeTitle(const std::string& mode);

// Opens `club` in the line-up screen in `mode` (the hand-over values name it, with the league
// `league`), modally over `parent`; a mode in which the user may edit writes the result back.
void OpenLineupScreen(const PictureSource& source, Game& g, Ttym& club, const std::string& mode,
                      std::string_view league, QWidget* parent);

}  // namespace dux
