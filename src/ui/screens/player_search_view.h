// The player search: the result window (Tvyhlf) and its query dialog (Tdotazf).
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <vector>

#include "model/game.h"
#include "ui/screens/screen_base.h"
#include "views/player_search.h"

namespace dux {

class DragStrip;

// The query dialog: edits the search form it is given, which outlives it; OK only when the
// form passes the checks.
class Tdotazf : public QDialog {
  Q_OBJECT
 public:
  Tdotazf(const PictureSource& source, Game& g, SearchForm& form, QWidget* parent = nullptr);

  bool ok() const { return ok_; }
  void okbClick();
  void zrusbClick();
  void reject() override;

  QSpinBox *fs1, *fs2, *ts1, *ts2, *v1, *v2;
  QCheckBox *pb, *po, *pz, *pu, *fscb, *tscb, *vcb, *pcb, *ncb, *jcb;
  QRadioButton *one_league, *all_leagues, *nar_list, *nar_typed;
  QComboBox *sezlig, *seznar;
  QLineEdit *jinanar, *jm;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Store();

  Game& g_;
  SearchForm& form_;
  DragStrip* drag_;
  bool ok_ = false;
  bool closing_allowed_ = false;
};

class Tvyhlf : public GameScreen {
  Q_OBJECT
 public:
  // `form` keeps the query dialog's entries from one search (and one opening) to the next.
  Tvyhlf(const PictureSource& source, Game& g, SearchForm& form, QWidget* parent = nullptr);

  QTableWidget* hraci() const { return hraci_; }
  SearchForm& form() { return form_; }
  PictureButton* seradb() const { return seradb_; }
  const std::vector<SearchRow>& rows() const { return rows_; }
  // hledatbClick: the query dialog, then the search over the world.
  void Search();
  // The search itself, with the form as it stands (the tour and tests fill it beforehand).
  void RunSearch();
  void Sort();
  void ShowClub();
  QRadioButton *kvrb, *prb, *vrb;

 private:
  void ShowRows();

  Game& g_;
  SearchForm& form_;
  std::vector<SearchRow> rows_;
  QTableWidget* hraci_;
  PictureButton* seradb_;
  PictureButton* ukazatb_;
  QWidget* order_box_;
};

}  // namespace dux
