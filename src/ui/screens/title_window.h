// The title window (Tuvodf: new career, load, quit) and the new-career window (Tnovaf: a league
// of the registry and a club, with each club's crest, stadium and strength, and the career's
// settings).
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QWidget>
#include <vector>

#include "model/career_settings.h"
#include "season/career_choice.h"
#include "ui/screens/screen_base.h"

namespace dux {

class Tuvodf : public QWidget {
  Q_OBJECT
 public:
  explicit Tuvodf(const PictureSource& source, QWidget* parent = nullptr);

  PictureButton* novab() const { return novab_; }
  PictureButton* nahratb() const { return nahratb_; }
  PictureButton* konecb() const { return konecb_; }

 signals:
  void newCareer();
  void loadCareer();
  void quit();

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  PictureButton* novab_;
  PictureButton* nahratb_;
  PictureButton* konecb_;
};

class Tnovaf : public GameScreen {
  Q_OBJECT
 public:
  // `scenarios` are offered below the leagues, after "no scenario", which is chosen at first.
  Tnovaf(const PictureSource& source, std::vector<ChoiceLeague> world,
         std::vector<ChoiceScenario> scenarios = {}, QWidget* parent = nullptr);

  // The choice when the window closed with "Začít kariéru"; nothing otherwise.
  bool chosen() const { return chosen_; }
  const ChoiceLeague* league() const;
  const ChoiceClub* club() const;
  // The career's settings as the window's check boxes hold them.
  CareerSettings settings() const;
  // The scenario chosen (nothing for a career without one).
  const ScenarioDefinition* scenario() const;
  // Row 0 is "no scenario"; row n the n-th scenario, which fixes its league and club.
  void ChooseScenario(int row);
  void Select(int league, int club);
  void Start();
  void Back();

  QListWidget* ligy() const { return ligy_; }
  QTableWidget* kluby() const { return kluby_; }
  QCheckBox* realisticke() const { return realisticke_; }
  QCheckBox* zivy() const { return zivy_; }
  QListWidget* scenare() const { return scenare_; }
  QLabel* popis() const { return popis_; }

 private:
  void FillClubs(int league);

  std::vector<ChoiceLeague> world_;
  std::vector<ChoiceScenario> scenarios_;
  QListWidget* ligy_;
  QListWidget* scenare_;
  QLabel* popis_;
  QTableWidget* kluby_;
  QCheckBox* realisticke_;
  QCheckBox* zivy_;
  bool chosen_ = false;
};

}  // namespace dux
