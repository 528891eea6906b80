// The tactics panel.
#include "ui/screens/tactics_dialog.h"

#include <QButtonGroup>

#include "engine/names.h"
#include "engine/tactics.h"
#include "frontend/frontend.h"
#include "services/formation_shape.h"
#include "services/lineup_rules.h"
#include "ui/kit/look.h"
#include "ui/screens/formation_view.h"

namespace dux {
namespace {

// The panel's fixed size, passed to ClubDialog; Heading and the notes take their widths from
// kWidth, so kWidth - 32 = 588 leaves a 16-pixel margin on each side.
constexpr int kWidth = 620;
constexpr int kHeight = 520;
// The slider moves by 5 per step and by 10 per page, and its handler rounds every value down to a
// multiple of 5.
constexpr int kShareStep = 5;
constexpr const char* kCaption = "Taktika";

QLabel* Heading(const QString& text, int y, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setGeometry(16, y, kWidth - 32, 20);
  l->setFont(look::GameFont(14, true));
  l->setStyleSheet(QStringLiteral("color: #1f314d; background: transparent;"));
  return l;
}

QLabel* Note(const QString& text, QRect where, QWidget* parent, int size = 11) {
  auto* l = new QLabel(text, parent);
  l->setGeometry(where);
  l->setFont(look::GameFont(size));
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  l->setStyleSheet(QStringLiteral("color: #1b2430; background: transparent;"));
  return l;
}

// Attack and defence always add up to 100, so 60 reads as 60 % attack and 40 % defence.
QString ShareText(int utok) {
  return QStringLiteral("Útok %1 % : obrana %2 %").arg(utok).arg(100 - utok);
}

}  // namespace

Ttaktikaf::Ttaktikaf(const PictureSource& source, Game& g, Ttym& club, QWidget* parent)
    : ClubDialog(source, QStringLiteral("taktika"),
                 QStringLiteral("Taktika – ") + Q(club.nazev.str()), kWidth, kHeight, parent),
      g_(g),
      club_(club) {
  // y runs down the panel, and each section adds its own height, so a section can grow without
  // moving the others by hand.
  int y = 30;
  Heading(QStringLiteral("Styl hry"), y, this);
  y += 22;
  auto* group = new QButtonGroup(this);
  for (size_t i = 0; i < kPlayingStyles.size(); ++i) {
    const PlayingStyle& s = kPlayingStyles[i];
    auto* radio = new QRadioButton(Q(std::string(s.nazev)), this);
    radio->setGeometry(24, y, 130, 22);
    radio->setFont(look::GameFont(13, true));
    radio->setStyleSheet(QStringLiteral("color: #1b2430; background: transparent;"));
    // The button id is the style's index in kPlayingStyles, so idClicked hands ChooseStyle exactly
    // the index it checks.
    group->addButton(radio, static_cast<int>(i));
    styly_[i] = radio;
    Note(Q(std::string(s.popis)) + QStringLiteral("<br><i>Ve středu hřiště: ") +
             Q(ActionSharesText(s.middle_third)) + QStringLiteral("</i>"),
         QRect(160, y + 2, kWidth - 176, 36), this);
    // Each style row is 40 pixels tall, enough for the 36-pixel description next to it.
    y += 40;
  }
  connect(group, &QButtonGroup::idClicked, this, &Ttaktikaf::ChooseStyle);

  y += 4;
  Heading(QStringLiteral("Podíl útoku"), y, this);
  y += 24;
  utok_ = new QSlider(Qt::Horizontal, this);
  utok_->setGeometry(24, y, 260, 22);
  utok_->setRange(kMinAttackShare, kMaxAttackShare);
  utok_->setSingleStep(kShareStep);
  utok_->setPageStep(kShareStep * 2);
  utok_->setTickInterval(10);
  utok_->setTickPosition(QSlider::TicksBelow);
  utok_text_ = Note(QString(), QRect(296, y + 2, 160, 20), this, 13);
  // Fill sets the slider itself; without the filling_ guard, that setValue would call ChooseShare,
  // which calls Fill again.
  connect(utok_, &QSlider::valueChanged, this, [this](int value) {
    if (filling_) return;
    // Integer division rounds down to a step: a drag to 47 asks for 45, and a drag to 50 stays at
    // 50.
    ChooseShare(value / kShareStep * kShareStep);
  });
  y += 26;
  Note(QStringLiteral("Vyšší podíl útoku posílí vaše hráče s míčem v soubojích a při hlavičkách "
                      "po rohu, ale obránci pak soupeři berou míč hůř. Platí ve sledovaném "
                      "zápase; zápas bez sledování rozhoduje síla týmů, styl ani podíl útoku "
                      "v něm nehrají roli."),
       QRect(24, y, kWidth - 48, 44), this);
  y += 50;

  Heading(QStringLiteral("Rozestavení"), y, this);
  y += 24;
  tvar_ = new QComboBox(this);
  tvar_->setGeometry(24, y, 100, 26);
  tvar_->setFont(look::GameFont(13, true));
  // The combo's rows follow kFormationShapes in order, so its current index is the index
  // ApplyShape expects.
  for (const FormationShape& shape : kFormationShapes) tvar_->addItem(Q(std::string(shape.nazev)));
  auto* use = new PictureButton(source, "", "", QStringLiteral("Použít"), this);
  use->resize(90, 26);
  use->move(132, y);
  connect(use, &PictureButton::clicked, this, [this] { ApplyShape(tvar_->currentIndex()); });
  auto* view = new PictureButton(source, "", "", QStringLiteral("Rozestavení"), this);
  view->resize(120, 26);
  view->move(230, y);
  connect(view, &PictureButton::clicked, this, &Ttaktikaf::ShowFormation);
  tvar_text_ = Note(QString(), QRect(360, y + 4, kWidth - 376, 20), this, 12);
  y += 32;
  Note(QStringLiteral("Hráči základní sestavy svého postu zůstávají, chybějící místa doplní "
                      "nejsilnější hráči kádru, kteří mohou hrát. Brankář se nemění."),
       QRect(24, y, kWidth - 48, 30), this);
  y += 36;

  Heading(QStringLiteral("Standardní situace"), y, this);
  y += 24;
  for (size_t k = 0; k < kSetPieces.size(); ++k) {
    // The three set-piece columns are 196 pixels apart, at x 24, 220 and 416.
    const int x = 24 + static_cast<int>(k) * 196;
    Note(Q(std::string(SetPieceName(kSetPieces[k]))) + QStringLiteral(":"), QRect(x, y, 180, 18),
         this, 12);
    auto* combo = new QComboBox(this);
    combo->setGeometry(x, y + 18, 180, 26);
    combo->setFont(look::GameFont(12));
    kopaci_[k] = combo;
    // activated comes only from a user's choice, not from Fill's setCurrentIndex. Each item's data
    // is a slot number, where 0 means automatic.
    connect(combo, &QComboBox::activated, this, [this, k, combo](int row) {
      ChooseTaker(static_cast<int>(k), combo->itemData(row).toInt());
    });
  }

  auto* back = new PictureButton(source, "", "", QStringLiteral("Zpět"), this);
  back->resize(110, 28);
  back->move(kWidth - 126, kHeight - 40);
  connect(back, &PictureButton::clicked, this, &Ttaktikaf::zpetbClick);
  // Fill runs last, once every control exists, so the panel opens showing the club's current
  // settings.
  Fill();
}

void Ttaktikaf::Fill() {
  filling_ = true;
  // The stored style goes through StyleOf, and each radio is checked only when its style matches
  // the result.
  const std::string_view styl = StyleOf(club_.styl.raw()).styl;
  for (size_t i = 0; i < kPlayingStyles.size(); ++i)
    styly_[i]->setChecked(kPlayingStyles[i].styl == styl);
  // A stored share of 0 is read as unset, so the slider shows the default share.
  const int utok = club_.utok == 0 ? kDefaultAttackShare : club_.utok;
  utok_->setValue(utok);
  utok_text_->setText(ShareText(utok));
  const QString now = Q(FormationText(club_));
  tvar_text_->setText(QStringLiteral("Nyní hraje %1").arg(now));
  // When the current formation text is not one of the shapes, the combo keeps its previous row.
  const int shape = tvar_->findText(now);
  if (shape >= 0) tvar_->setCurrentIndex(shape);
  for (size_t k = 0; k < kSetPieces.size(); ++k) {
    QComboBox* combo = kopaci_[k];
    combo->clear();
    combo->addItem(QStringLiteral("Automaticky"), 0);
    const int taker = TakerOf(club_, kSetPieces[k]);
    // Only slots 2 to kStarters are offered. Empty slots and players with post "B" are skipped.
    for (int slot = 2; slot <= kStarters; ++slot) {
      const Thrac& p = club_.hraci[slot];
      if (!p.occupied() || p.post == "B") continue;
      combo->addItem(Q(p.post.str() + "  " + DisplayName(p.jmeno)), slot);
      // The combo's last item is the one just added, so this selects the current taker's row.
      if (slot == taker) combo->setCurrentIndex(combo->count() - 1);
    }
    // A taker who has left the eleven takes nothing until he is back: the automatic choice.
    if (combo->currentIndex() < 0 || combo->itemData(combo->currentIndex()).toInt() != taker)
      combo->setCurrentIndex(0);
  }
  filling_ = false;
}

// Each Choose* method and ApplyShape use the same pattern. The core returns an empty string on
// success or the refusal text otherwise, and Fill runs in both cases, so a refused change puts the
// controls back to the club's real values.
void Ttaktikaf::ChooseStyle(int index) {
  if (index < 0 || index >= static_cast<int>(kPlayingStyles.size())) return;
  const std::string refusal =
      SetPlayingStyle(club_, kPlayingStyles[static_cast<size_t>(index)].styl);
  if (!refusal.empty()) g_.frontend->MessageDialog(kCaption, refusal, "OK");
  Fill();
}

void Ttaktikaf::ChooseShare(int utok) {
  const std::string refusal = SetAttackShare(club_, utok);
  if (!refusal.empty()) g_.frontend->MessageDialog(kCaption, refusal, "OK");
  Fill();
}

bool Ttaktikaf::ApplyShape(int index) {
  if (index < 0 || index >= static_cast<int>(kFormationShapes.size())) return false;
  // The combo is set before the core is asked, so a call from code shows the shape too. Fill then
  // moves it to the formation the club actually ends up with.
  tvar_->setCurrentIndex(index);
  const std::string refusal =
      ApplyFormationShape(club_, kFormationShapes[static_cast<size_t>(index)].nazev);
  if (!refusal.empty()) g_.frontend->MessageDialog(kCaption, refusal, "OK");
  Fill();
  return refusal.empty();
}

void Ttaktikaf::ChooseTaker(int which, int slot) {
  if (which < 0 || which >= static_cast<int>(kSetPieces.size())) return;
  const std::string refusal = SetSetPieceTaker(club_, kSetPieces[static_cast<size_t>(which)], slot);
  if (!refusal.empty()) g_.frontend->MessageDialog(kCaption, refusal, "OK");
  Fill();
}

void Ttaktikaf::ShowFormation() {
  // The view is built on the stack and exec blocks until it closes. It is drawn for the league
  // named by g_.sestavaliga.
  Trozestf view(source(), club_, g_.sestavaliga.str(), this);
  view.exec();
}

void Ttaktikaf::zpetbClick() {
  CloseAllowed(QDialog::Accepted);
}

}  // namespace dux
