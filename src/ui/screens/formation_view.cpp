// The formation view.
#include "ui/screens/formation_view.h"

#include <QLabel>
#include <QPainter>

#include "model/picture_archive.h"
#include "services/lineup_rules.h"
#include "ui/kit/look.h"

namespace dux {
namespace {

// Where Build places the pitch label in the window. Spot coordinates and roz_ are in pitch pixels,
// so Draw paints from the image's own origin and only the label carries this offset.
constexpr int kPitchLeft = 80;
constexpr int kPitchTop = 68;
// Side of the square mark under each player: a crest scaled into it, or a filled circle. The name
// plate starts 2 pixels below its lower edge.
constexpr int kCrestSize = 26;

// The pitch the players stand on: stripes of grass and the lines of one half, the goal at the
// bottom where the goalkeeper stands.
void PaintPitch(QPainter& p) {
  // Eight horizontal bands, each kPitchHeight / 8 tall (integer division), alternating kGrass and
  // kGrassLight, starting with kGrass at the top.
  for (int stripe = 0; stripe < 8; ++stripe) {
    p.fillRect(0, stripe * kPitchHeight / 8, kPitchWidth, kPitchHeight / 8,
               stripe % 2 == 0 ? look::kGrass : look::kGrassLight);
  }
  // Two-pixel white lines at alpha 200. NoBrush keeps the outlines from filling over the grass.
  p.setPen(QPen(QColor(255, 255, 255, 200), 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(10, 10, kPitchWidth - 20, kPitchHeight - 20);
  p.drawLine(10, 10, kPitchWidth - 10, 10);
  // The centre circle sits on the halfway line at y = 10, so only its lower half falls inside the
  // field.
  p.drawEllipse(QPoint(kPitchWidth / 2, 10), 70, 70);
  // Penalty area (300 by 110) and goal area (120 by 40), both centred and resting on the bottom
  // line at kPitchHeight - 10.
  p.drawRect(kPitchWidth / 2 - 150, kPitchHeight - 10 - 110, 300, 110);
  p.drawRect(kPitchWidth / 2 - 60, kPitchHeight - 10 - 40, 120, 40);
}

}  // namespace

// The All-Stars get one crest per spot: first from the league country's crest archive, then from
// the archive named by the league key. A spot whose club is outside 1..pocettymu keeps a null
// crest.
Trozestf::Trozestf(const PictureSource& source, const Game& g, QWidget* parent)
    : GameScreen(source, QStringLiteral("allstars"), parent) {
  SetCaption(Q("All-Stars – " + g.aktliga.nazevligy.str()));
  spots_ = AllStarsSpots(g);
  std::vector<QImage> crests;
  const std::string country = g.aktliga.zeme.str();
  for (const FormationSpot& s : spots_) {
    QImage crest;
    if (s.club >= 1 && s.club <= g.aktliga.pocettymu) {
      const std::string member = g.tymy[s.club].kod.str() + ".gif";
      crest = TryPicture(source, archives::CrestArchive(country), member);
      if (crest.isNull())
        crest = TryPicture(source, archives::CrestArchive(g.aktliga.klic.str()), member);
    }
    // Pushed even when null, so crests stays index-aligned with spots_ as Draw expects.
    crests.push_back(crest);
  }
  Draw(crests, QImage());
  Build(true);
}

// A club's line-up carries one crest for the whole team, drawn in the corner. For "rep" it is
// looked up by country in the national archive, otherwise by club code in the country's archive
// and then the league's.
Trozestf::Trozestf(const PictureSource& source, const Ttym& team, const std::string& league,
                   QWidget* parent)
    : GameScreen(source, QStringLiteral("rozestaveni"), parent) {
  SetCaption(Q(team.nazev.str() + " – Rozestavení " + FormationText(team)));
  spots_ = FormationSpots(team);
  QImage crest;
  if (league == "rep") {
    crest = TryPicture(source, archives::CrestArchive(archives::kNationalCrests),
                       team.zeme.str() + ".gif");
  } else {
    crest = TryPicture(source, archives::CrestArchive(team.zeme.str()), team.kod.str() + ".gif");
    if (crest.isNull())
      crest = TryPicture(source, archives::CrestArchive(league), team.kod.str() + ".gif");
  }
  // All null images, so every player in a club line-up is drawn as a circle.
  Draw(std::vector<QImage>(spots_.size()), crest);
  Build(false);
}

// spots_ must already be set, because Draw iterates it. The result lands in roz_, which Build
// turns into a pixmap.
void Trozestf::Draw(const std::vector<QImage>& crests, const QImage& team_crest) {
  roz_ = QImage(kPitchWidth, kPitchHeight, QImage::Format_RGB32);
  QPainter p(&roz_);
  p.setRenderHint(QPainter::Antialiasing);
  PaintPitch(p);
  if (!team_crest.isNull()) {
    p.drawImage(QRect(kPitchWidth - 70, kPitchHeight - 70, 56, 56),
                team_crest.scaled(56, 56, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  }
  const QFont font = look::GameFont(13, true);
  p.setFont(font);
  const QFontMetrics metrics(font);
  for (size_t i = 0; i < spots_.size(); ++i) {
    const FormationSpot& s = spots_[i];
    // The player's mark (his club's crest in the All-Stars) stands on the anchor, the name
    // centred below it on a plate that keeps it readable on the grass.
    const QRect mark(s.x - kCrestSize / 2, s.y - kCrestSize / 2, kCrestSize, kCrestSize);
    // A missing or null crest falls back to a circle: gold for slot 1 and white for every other
    // slot.
    if (i < crests.size() && !crests[i].isNull()) {
      p.drawImage(mark, crests[i].scaled(kCrestSize, kCrestSize, Qt::KeepAspectRatio,
                                         Qt::SmoothTransformation));
    } else {
      p.setPen(QPen(look::kNavyDark, 2));
      p.setBrush(s.slot == 1 ? look::kGold : look::kWhite);
      p.drawEllipse(mark);
    }
    const QString name = Q(s.name);
    const int w = metrics.horizontalAdvance(name) + 10;
    // Keeps the plate 2 px inside both pitch edges. Example: an 80 px plate at x = 30 would start
    // at -10 and is moved to 2.
    int left = std::clamp(s.x - w / 2, 2, kPitchWidth - w - 2);
    const QRect plate(left, s.y + kCrestSize / 2 + 2, w, metrics.height() + 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(18, 28, 44, 200));
    p.drawRoundedRect(plate, 4, 4);
    p.setPen(look::kWhite);
    p.drawText(plate, Qt::AlignCenter, name);
  }
}

// Must run after Draw: the label takes a pixmap copy of roz_ here, so later changes to roz_ are
// not shown.
void Trozestf::Build(bool all_stars) {
  SetBackground(archives::kScreens, "rozestaveni.jpg");
  auto* pitch = new QLabel(this);
  pitch->setGeometry(kPitchLeft, kPitchTop, kPitchWidth, kPitchHeight);
  pitch->setPixmap(QPixmap::fromImage(roz_));
  // Only the picture and caption differ between the two views ("Zpět" for the All-Stars, "Sestava"
  // for a club). Both close the screen.
  auto* back =
      new PictureButton(source(), archives::kButtons, all_stars ? "b_zpet.gif" : "b_sestava.gif",
                        all_stars ? QStringLiteral("Zpět") : QStringLiteral("Sestava"), this);
  back->move(kPitchLeft + kPitchWidth - back->width(), kPitchTop + kPitchHeight + 6);
  connect(back, &PictureButton::clicked, this, &Trozestf::CloseScreen);
}

}  // namespace dux
