// The options dialog of the hub (Tnastavenif): how the user watches his matches, the speed of the
// live view's clock and the commentary, what becomes of the offers for his players and where the
// messages that only inform go; kept with the career and in its saves.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QRadioButton>
#include <vector>

#include "model/game.h"

namespace dux {

class PictureSource;

class Tnastavenif : public QDialog {
  Q_OBJECT
 public:
  Tnastavenif(const PictureSource& source, Game& g, QWidget* parent = nullptr);

  // Confirms: the choices go into the game. Cancelling leaves it as it was.
  void Potvrdit();
  void Zrusit();
  // "Nahlásit chybu": the bug report of the career as it stands, written into the career
  // folder's "hlaseni"; the player is told where.
  void NahlasitChybu();

  // The speed buttons in the order of kMatchSpeeds.
  const std::vector<QRadioButton*>& speeds() const { return speeds_; }
  QCheckBox* sledovat() const { return sledovat_; }
  QCheckBox* komentar() const { return komentar_; }
  // The offer policies in the order of OfferPolicy.
  const std::vector<QRadioButton*>& nabidky() const { return nabidky_; }
  QCheckBox* novinky() const { return novinky_; }
  QCheckBox* hriste() const { return hriste_; }

 private:
  Game& g_;
  std::vector<QRadioButton*> speeds_;
  QCheckBox* sledovat_;
  QCheckBox* komentar_;
  std::vector<QRadioButton*> nabidky_;
  QCheckBox* novinky_;
  QCheckBox* hriste_;
};

// "Okamžitě", "Velmi rychle", … for a speed of kMatchSpeeds.
QString MatchSpeedName(int32_t milliseconds);

}  // namespace dux
