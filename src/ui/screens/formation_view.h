// The formation view (Trozestf): a starting eleven on the pitch picture, the league's All-Stars
// or the line-up of the club shown by the squad screen.
#pragma once

#include <QImage>
#include <vector>

#include "model/game.h"
#include "ui/screens/screen_base.h"
#include "views/formation.h"

namespace dux {

class Trozestf : public GameScreen {
  Q_OBJECT
 public:
  // The All-Stars eleven of the league.
  Trozestf(const PictureSource& source, const Game& g, QWidget* parent = nullptr);
  // The line-up of a club (`league` "rep" for a national team, whose crest is its country's).
  Trozestf(const PictureSource& source, const Ttym& team, const std::string& league,
           QWidget* parent = nullptr);

  const std::vector<FormationSpot>& spots() const { return spots_; }
  // The pitch with the players, as the window paints it.
  const QImage& roz() const { return roz_; }

 private:
  void Build(bool all_stars);
  void Draw(const std::vector<QImage>& crests, const QImage& team_crest);

  std::vector<FormationSpot> spots_;
  QImage roz_;
};

}  // namespace dux
