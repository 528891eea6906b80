// The league's statistics view (Ttabf): the table of the clubs, or the best scorers,
// goalkeepers or average marks, as the league round ranked them.
#pragma once

#include <QTableWidget>

#include "model/game.h"
#include "ui/screens/screen_base.h"
#include "views/league_tables.h"

namespace dux {

enum class TableList { kTeams, kScorers, kGoalkeepers, kMarks };

class Ttabf : public GameScreen {
  Q_OBJECT
 public:
  // `offers`: opened from the job offers, without the qualification column.
  Ttabf(const PictureSource& source, Game& g, TableList list, bool offers = false,
        QWidget* parent = nullptr);

  QTableWidget* tymysg() const { return tymysg_; }
  QTableWidget* pozsg() const { return pozsg_; }
  PictureButton* ukazatb() const { return ukazatb_; }
  // The squad of the club in the selected table row (ukazatbClick).
  void ShowSquad();
  // The help window with the abbreviations of the tables.
  void ShowHelp();
  // The season's outlook of the league (the table of the clubs only).
  void ShowOutlook();
  PictureButton* sanceb() const { return sanceb_; }

 private:
  void FillTable(bool offers);
  void FillRanking(RankingList list);

  Game& g_;
  QTableWidget* tymysg_;
  QTableWidget* pozsg_;
  PictureButton* ukazatb_;
  PictureButton* sanceb_ = nullptr;
  std::vector<LeagueTableRow> table_;
};

}  // namespace dux
