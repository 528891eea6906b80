// The league's statistics view (Ttabf): the table of the clubs, or the best scorers,
// goalkeepers or average marks, as the league round ranked them.
#pragma once

#include <QComboBox>
#include <QLabel>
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
  // A living world's leagues: the table or the scorers of any of them (null in the game's own
  // world).
  QComboBox* ligacb() const { return ligacb_; }
  void ChooseLeague(int index);

 private:
  void FillTable(bool offers);
  void FillRanking(RankingList list);
  void ShowRanking(RankingList list, const std::vector<RankingRow>& rows);
  void ShowRows(bool marks);

  Game& g_;
  TableList list_;
  QTableWidget* tymysg_;
  QTableWidget* pozsg_;
  PictureButton* ukazatb_;
  PictureButton* sanceb_ = nullptr;
  QComboBox* ligacb_ = nullptr;
  QLabel* iliga_;
  int league_ = 0;  // the registry league shown, 0 for the user's
  std::vector<LeagueTableRow> table_;
};

}  // namespace dux
