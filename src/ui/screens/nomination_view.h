// The nominations window (Tnominacf): a national squad of twenty-five with each player's
// position, country, age, price, skills, season and club. The user's nominated squad, or the
// squads kept for his opponents, one country at a time.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <string>
#include <vector>

#include "model/game.h"
#include "ui/screens/screen_base.h"
#include "views/nomination_view.h"

namespace dux {

class Tnominacf : public GameScreen {
  Q_OBJECT
 public:
  // `key` "" shows the user's nominated squad; "2" the squads of output/repre.dux, opening at
  // `country` when the file holds it (else at the coming opponent's).
  Tnominacf(const PictureSource& source, const Game& g, std::string key, Text<3> country = {},
            QWidget* parent = nullptr);

  QTableWidget* hraci() const { return hraci_; }
  // The country choice of the squads mode; null for the user's squad.
  QComboBox* nomcb() const { return nomcb_; }
  // Shows the squad of the country chosen (nomcbChange).
  void ChooseCountry(int index);

 private:
  void Fill(const NominationView& view);

  const Game& g_;
  std::vector<NominationCountry> countries_;
  QComboBox* nomcb_ = nullptr;
  QTableWidget* hraci_;
  QLabel* empty_;
};

}  // namespace dux
