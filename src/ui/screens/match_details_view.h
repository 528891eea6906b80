// The match details dialog (Tdetailyf): the two clubs with crests or flags, the stadium and the
// attendance, the score in digit pictures, the motif, the two event lists; before a watched
// match it starts the live view. And the statistics screen (Tstatsf) it opens.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QTableWidget>
#include <optional>
#include <string>

#include "engine/match_details.h"
#include "model/game.h"
#include "odds/match_odds.h"
#include "ui/kit/kcol_button.h"
#include "ui/kit/match_events.h"
#include "ui/screens/odds_task.h"
#include "ui/screens/screen_base.h"

namespace dux {

class Tdetailyf : public GameScreen {
  Q_OBJECT
 public:
  // Shows the match of the mode key `key` (`obrazovka`): "zap" the watched match, the others a
  // stored match (Part of the engine's BuildMatchDetails).
  Tdetailyf(const PictureSource& source, Game& g, std::string key, QWidget* parent = nullptr);

  // The score digits: two empty texts show "n_minus.gif" twice.
  void ShowScore(const QString& home, const QString& away);

  // The continue and back buttons: before the watched match the live view, afterwards closing.
  void zpetbClick();
  void statsbClick();
  void penClick();
  // Toggles the commentary option.
  void popispClick();

  // After the live view: the result, the statistics button beside continue.
  void ShowResult();

  // A stored match the game kept plays again exactly: watched with its commentary as it was.
  void prehratClick();

  const MatchDetails& details() const { return details_; }
  QLabel* tym1() const { return tym1_; }
  QLabel* tym2() const { return tym2_; }
  // The crest (or flag) of team 1 or 2.
  QLabel* znak(int team) const { return team == 1 ? znak1_ : znak2_; }
  QLabel* vysll() const { return vysll_; }
  QLabel* Ivysl1() const { return ivysl1_; }
  QLabel* Ivysl2() const { return ivysl2_; }
  QLabel* stadionl() const { return stadionl_; }
  QLabel* divakul() const { return divakul_; }
  QLabel* Label2() const { return label2_; }
  QLabel* motiv() const { return motiv_; }
  QLabel* cas() const { return cas_; }
  QLabel* Lmin() const { return lmin_; }
  QWidget* popisp() const { return popisp_; }
  QCheckBox* popis() const { return popis_; }
  TMEvents* hraci(int team) const { return team == 1 ? hraci1_ : hraci2_; }
  PictureButton* zpetb() const { return zpetb_; }
  PictureButton* statsb() const { return statsb_; }
  PictureButton* pokrb() const { return pokrb_; }
  TKColButton* prehratb() const { return prehratb_; }
  const std::string& key() const { return key_; }
  // How long the window took from its construction to being filled, in milliseconds.
  double opening_ms() const { return opening_ms_; }
  // The chances before kick-off of the watched match ("Šance: …"), empty until they are known.
  QLabel* sance() const { return sance_; }
  // The odds computed before kick-off (waiting for them if they are still being played), or
  // none for a stored match.
  const MatchOdds* odds();

 private:
  void FormShow();
  void ShowCrest(QLabel& label, const PictureRef& crest, const QString& name);

  Game& g_;
  std::string key_;
  MatchDetails details_;
  QWidget* score_panel_;
  QLabel* znak1_;
  QLabel* znak2_;
  QLabel* tym1_;
  QLabel* tym2_;
  QLabel* ivysl1_;
  QLabel* ivysl2_;
  QLabel* vysll_;
  QLabel* label2_;
  QLabel* label3_;
  QLabel* stadionl_;
  QLabel* divakul_;
  QLabel* motiv_;
  QLabel* cas_;
  QLabel* lmin_;
  QWidget* popisp_;
  QCheckBox* popis_;
  TMEvents* hraci1_;
  TMEvents* hraci2_;
  PictureButton* zpetb_;
  PictureButton* statsb_;
  PictureButton* pokrb_;
  TKColButton* prehratb_;
  int kept_ = -1;  // the shown match among the matches the game kept to be replayed
  double opening_ms_ = 0;
  // The odds before kick-off: played on a worker thread from copies of the two clubs.
  void StartOdds();
  QLabel* sance_;
  OddsTask odds_task_;
  std::optional<MatchOdds> odds_;
};

class Tstatsf : public GameScreen {
  Q_OBJECT
 public:
  // The statistics of the match the details dialog shows, with its names and score.
  Tstatsf(const PictureSource& source, const Game& g, Tdetailyf& details,
          QWidget* parent = nullptr);
  // What decided the match just watched, empty for a stored match.
  QLabel* proc() const { return proc_; }

  QTableWidget* hraci(int team) const { return team == 1 ? hraci1_ : hraci2_; }
  QTableWidget* statsg() const { return statsg_; }
  QLabel* vysll() const { return vysll_; }

 private:
  QTableWidget* PlayerGrid(const Tsestava& block, int x);

  QTableWidget* hraci1_;
  QTableWidget* hraci2_;
  QTableWidget* statsg_;
  QLabel* vysll_;
  QLabel* proc_;
};

// Opens the details dialog of a stored match over `parent`: the key's match (`prohlizenyzapas`,
// or the league archive's entry of `detailtym` and `detailkolo`).
void ShowStoredMatch(const PictureSource& source, Game& g, const std::string& key, QWidget* parent);

}  // namespace dux
