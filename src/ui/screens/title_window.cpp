// The title window and the new-career window.
#include "ui/screens/title_window.h"

#include <QHeaderView>
#include <QPainter>

#include "model/picture_archive.h"
#include "ui/kit/look.h"
#include "views/hub.h"

namespace dux {

// The three buttons are stacked 56 pixels apart and centred horizontally.
Tuvodf::Tuvodf(const PictureSource& source, QWidget* parent) : QWidget(parent) {
  look::PrepareForm(*this);
  setWindowTitle(QStringLiteral("DUX 2001"));
  setFixedSize(kGameWidth, kGameHeight);
  // Each entry pairs a member pointer with its caption, so one loop creates and stores all three
  // buttons.
  const struct {
    PictureButton** button;
    const char* caption;
  } buttons[] = {
      {&novab_, "Nová kariéra"}, {&nahratb_, "Nahrát uloženou kariéru"}, {&konecb_, "Konec hry"}};
  for (int b = 0; b < 3; ++b) {
    auto* button = new PictureButton(source, "", "", QString::fromUtf8(buttons[b].caption), this);
    button->resize(280, 40);
    // An x of (kGameWidth - 280) / 2 centres a 280-wide button; the three rows sit at y 300, 356
    // and 412.
    button->move((kGameWidth - 280) / 2, 300 + b * 56);
    *buttons[b].button = button;
  }
  // These connects come after the loop because the loop is what sets the three members.
  connect(novab_, &PictureButton::clicked, this, &Tuvodf::newCareer);
  connect(nahratb_, &PictureButton::clicked, this, &Tuvodf::loadCareer);
  connect(konecb_, &PictureButton::clicked, this, &Tuvodf::quit);
}

void Tuvodf::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The title paints its own evening stadium: the hub's background carries the game's logo
  // and the hub's empty panels, which would show under the title's own.
  QLinearGradient sky(0, 0, 0, height());
  sky.setColorAt(0, look::kNavyDark);
  sky.setColorAt(0.55, look::kNavy);
  sky.setColorAt(0.8, look::kNavyLight);
  p.fillRect(rect(), sky);
  // There are two floodlights, at x 70 and x 730. Each has a faint glow in a 300-pixel square, a
  // dark mast from y 130, and a head holding four lamps at x - 21, x - 7, x + 7 and x + 21.
  for (const int x : {70, 730}) {
    QRadialGradient glow(QPointF(x, 120), 150);
    glow.setColorAt(0, QColor(255, 244, 200, 90));
    glow.setColorAt(1, QColor(255, 244, 200, 0));
    p.fillRect(QRect(x - 150, 0, 300, 300), glow);
    p.fillRect(QRect(x - 3, 130, 6, 370), QColor(20, 28, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 40, 56));
    p.drawRoundedRect(QRect(x - 34, 106, 68, 26), 4, 4);
    p.setBrush(QColor(255, 246, 214));
    for (int lamp = 0; lamp < 4; ++lamp) p.drawEllipse(QPointF(x - 21 + lamp * 14, 119), 4.5, 4.5);
  }
  // A strip of pitch along the bottom.
  for (int s = 0; s < 10; ++s) {
    // Ten stripes, each 80 pixels wide, cover 800 pixels from y 500 and alternate the two grass
    // colours.
    p.fillRect(QRect(s * 80, 500, 80, 100), s % 2 ? look::kGrass : look::kGrassLight);
  }
  p.setPen(QPen(QColor(255, 255, 255, 180), 2));
  p.drawLine(0, 504, width(), 504);
  // Qt measures arc angles in sixteenths of a degree, so 0 to 180 * 16 draws the upper half of a
  // 160-wide circle centred at (400, 600).
  p.drawArc(QRect(320, 520, 160, 160), 0, 180 * 16);

  p.setPen(look::kGold);
  p.setFont(look::GameFont(110, true));
  p.drawText(QRect(0, 60, width(), 140), Qt::AlignCenter, QStringLiteral("DUX"));
  p.setPen(look::kGoldLight);
  p.setFont(look::GameFont(24, true));
  p.drawText(QRect(0, 196, width(), 36), Qt::AlignCenter, QStringLiteral("Fotbalový manažer"));
  p.setPen(look::kWhite);
  p.setFont(look::GameFont(14));
  p.drawText(QRect(0, 234, width(), 24), Qt::AlignCenter,
             QStringLiteral("Vezměte klub do svých rukou na šestnáct sezón."));
}

Tnovaf::Tnovaf(const PictureSource& source, std::vector<ChoiceLeague> world,
               std::vector<ChoiceScenario> scenarios, QWidget* parent)
    : GameScreen(source, QStringLiteral("nova_kariera"), parent),
      world_(std::move(world)),
      scenarios_(std::move(scenarios)) {
  SetBackground(archives::kScreens, "kariera.jpg");
  SetCaption(QStringLiteral("Nová kariéra – vyberte ligu a klub"));

  const QString list_style = QStringLiteral(
      "QListWidget { background: #f4efdf; color: #1b2430; border: 2px solid #1f314d; }"
      "QListWidget::item { padding: 4px; } QListWidget::item:selected { background: #1f314d; "
      "color: #ffffff; } QListWidget:disabled { color: #6b6b6b; }");
  // The leagues above, the scenarios below; a scenario fixes the league and the club.
  ligy_ = new QListWidget(this);
  ligy_->setGeometry(16, kContentTop, 220, 296 - kContentTop);
  ligy_->setFont(look::GameFont(12));
  ligy_->setStyleSheet(list_style);
  // A list row equals the league's index in world_; league(), FillClubs and Select all rely on
  // this.
  for (const ChoiceLeague& l : world_) ligy_->addItem(Q(l.nazev));

  auto* scenario_title = new QLabel(QStringLiteral("Scénář"), this);
  scenario_title->setGeometry(16, 300, 220, 22);
  scenario_title->setFont(look::GameFont(13, true));
  scenario_title->setStyleSheet(QStringLiteral("color: #f6d77a; background: transparent;"));
  scenare_ = new QListWidget(this);
  scenare_->setGeometry(16, 324, 220, 540 - 324);
  scenare_->setFont(look::GameFont(12));
  scenare_->setStyleSheet(list_style);
  // Row 0 is the career without a scenario, so row r stands for scenarios_[r - 1]; ChooseScenario
  // and scenario() both subtract 1.
  scenare_->addItem(QStringLiteral("Bez scénáře"));
  for (const ChoiceScenario& c : scenarios_) {
    auto* item = new QListWidgetItem(Q(c.definice.scenar.nazev.str()) +
                                     (c.splnen ? QStringLiteral(" ✔") : QString()));
    if (c.splnen) item->setToolTip(QStringLiteral("Tento scénář jste již splnili."));
    scenare_->addItem(item);
  }
  connect(scenare_, &QListWidget::currentRowChanged, this, &Tnovaf::ChooseScenario);

  kluby_ = new QTableWidget(this);
  kluby_->setGeometry(248, kContentTop, 536, 404 - kContentTop);
  StyleGrid(*kluby_);
  kluby_->setColumnCount(5);
  kluby_->setHorizontalHeaderLabels({QString(), QStringLiteral("Klub"), QStringLiteral("Stadion"),
                                     QStringLiteral("Kapacita"), QStringLiteral("Síla")});
  kluby_->setColumnWidth(0, 34);
  kluby_->setColumnWidth(1, 186);
  kluby_->setColumnWidth(2, 160);
  kluby_->setColumnWidth(3, 72);
  kluby_->horizontalHeader()->setStretchLastSection(true);
  kluby_->verticalHeader()->setDefaultSectionSize(34);
  kluby_->setIconSize(QSize(30, 30));
  kluby_->setSelectionBehavior(QAbstractItemView::SelectRows);
  kluby_->setSelectionMode(QAbstractItemView::SingleSelection);
  // FillClubs is wired to the league list before Select runs below, so choosing a league rebuilds
  // the club table.
  connect(ligy_, &QListWidget::currentRowChanged, this, &Tnovaf::FillClubs);
  // A double-click on any cell starts the career, just like the start button.
  connect(kluby_, &QTableWidget::cellDoubleClicked, this, [this](int, int) { Start(); });

  auto* startb = new PictureButton(source, "", "", QStringLiteral("Začít kariéru"), this);
  startb->resize(170, 30);
  startb->move(784 - 170, 556);
  connect(startb, &PictureButton::clicked, this, &Tnovaf::Start);
  auto* zpetb =
      new PictureButton(source, archives::kButtons, "b_zpet.gif", QStringLiteral("Zpět"), this);
  zpetb->move(16, 556);
  connect(zpetb, &PictureButton::clicked, this, &Tnovaf::Back);

  // The game's own match results stay the default; the setting holds for the whole career.
  realisticke_ = new QCheckBox(QStringLiteral("Realistické výsledky"), this);
  realisticke_->setFont(look::GameFont(13));
  realisticke_->setStyleSheet(QStringLiteral("QCheckBox { color: #ffffff; }"));
  realisticke_->setToolTip(
      QStringLiteral("Zápasy končí jako ve skutečných ligách: méně výher domácích a více gólů."));
  realisticke_->setGeometry(250, 558, 190, 26);
  zivy_ = new QCheckBox(QStringLiteral("Živý svět"), this);
  zivy_->setFont(look::GameFont(13));
  zivy_->setStyleSheet(QStringLiteral("QCheckBox { color: #ffffff; }"));
  zivy_->setToolTip(
      QStringLiteral("Všechny ligy hrají svá kola a hráči stárnou jako skuteční fotbalisté."));
  zivy_->setGeometry(450, 558, 150, 26);

  // The chosen scenario's story, or what a career without one is.
  popis_ = new QLabel(this);
  popis_->setGeometry(248, 412, 536, 128);
  popis_->setWordWrap(true);
  popis_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  popis_->setFont(look::GameFont(12));
  popis_->setStyleSheet(
      QStringLiteral("QLabel { background: rgba(244,239,223,235); color: #1b2430; border: 2px "
                     "solid #1f314d; padding: 6px; }"));

  // DefaultChoice returns a league index and a club index. Select picks the league, which refills
  // the clubs, and then picks the club.
  const auto [league, club] = DefaultChoice(world_);
  Select(league, club);
  // Row 0 is the career without a scenario. ChooseScenario, reached through currentRowChanged,
  // handles it and leaves both lists enabled.
  scenare_->setCurrentRow(0);
}

void Tnovaf::ChooseScenario(int row) {
  // Row 0 or no selection (-1) means no scenario. A chosen scenario disables both lists, so the
  // league and club it fixes cannot be changed.
  const bool chosen = row >= 1 && row <= static_cast<int>(scenarios_.size());
  ligy_->setEnabled(!chosen);
  kluby_->setEnabled(!chosen);
  if (!chosen) {
    popis_->setText(
        QStringLiteral("<b>Bez scénáře</b><br>Vyberte si ligu a klub a veďte jej až šestnáct "
                       "sezón podle svých představ, bez zadaných cílů."));
    return;
  }
  const ChoiceScenario& c = scenarios_[static_cast<size_t>(row - 1)];
  const Tscenar& s = c.definice.scenar;
  QString story;
  // The story lines are stored at indexes 1 to pocetpopisu and joined in that order.
  for (int i = 1; i <= s.pocetpopisu; ++i) story += Q(s.popis[i].str());
  const auto [league, club] = ScenarioPlace(world_, c.definice);
  // A negative league means the scenario's place was not found; the current selection then stays.
  if (league >= 0) Select(league, club);
  // club() is read after Select, so the heading names the club now selected, which is the
  // scenario's club when it was found.
  const ChoiceClub* fixed = this->club();
  QString head = QStringLiteral("<b>%1</b>").arg(Q(s.nazev.str()).toHtmlEscaped());
  if (fixed != nullptr) head += QStringLiteral(" – ") + Q(fixed->nazev).toHtmlEscaped();
  if (c.splnen) head += QStringLiteral(" (již splněn)");
  // The names and story are HTML-escaped, so markup characters in them show as text; only the <b>
  // and <br> added here act as markup.
  popis_->setText(head + QStringLiteral("<br>") + story.toHtmlEscaped());
}

const ScenarioDefinition* Tnovaf::scenario() const {
  const int row = scenare_->currentRow();
  return row >= 1 && row <= static_cast<int>(scenarios_.size())
             ? &scenarios_[static_cast<size_t>(row - 1)].definice
             : nullptr;
}

void Tnovaf::FillClubs(int league) {
  // clearContents deletes the old items, and the row count is then set for the new league or reset
  // to 0 when the index is out of range.
  kluby_->clearContents();
  if (league < 0 || league >= static_cast<int>(world_.size())) {
    kluby_->setRowCount(0);
    return;
  }
  const ChoiceLeague& l = world_[static_cast<size_t>(league)];
  kluby_->setRowCount(static_cast<int>(l.kluby.size()));
  for (size_t c = 0; c < l.kluby.size(); ++c) {
    const ChoiceClub& club = l.kluby[c];
    const int row = static_cast<int>(c);
    // The crest is looked up first in the archive for the country (zeme), then in the one for the
    // league key. If both fail, the icon cell stays empty.
    QImage crest = TryPicture(source(), archives::CrestArchive(l.zeme), club.kod.str() + ".gif");
    if (crest.isNull())
      crest = TryPicture(source(), archives::CrestArchive(l.klic.str()), club.kod.str() + ".gif");
    auto* icon = new QTableWidgetItem;
    if (!crest.isNull()) icon->setIcon(QIcon(QPixmap::fromImage(crest)));
    kluby_->setItem(row, 0, icon);
    kluby_->setItem(row, 1, new QTableWidgetItem(Q(club.nazev)));
    kluby_->setItem(row, 2, new QTableWidgetItem(Q(club.stadion)));
    auto* capacity = new QTableWidgetItem(Q(FormatMoney(club.kapacita)));
    capacity->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    kluby_->setItem(row, 3, capacity);
    auto* strength = new QTableWidgetItem(QString::number(club.sila));
    strength->setTextAlignment(Qt::AlignCenter);
    kluby_->setItem(row, 4, strength);
  }
  // Selecting the first row means club() points at a club right after any league change that has
  // clubs.
  if (!l.kluby.empty()) kluby_->selectRow(0);
}

void Tnovaf::Select(int league, int club) {
  if (league < 0 || league >= static_cast<int>(world_.size())) return;
  // This fires FillClubs synchronously when the row changes, so the club table is filled before
  // the club index is checked against it.
  ligy_->setCurrentRow(league);
  // A club index outside the table leaves the first row that FillClubs selected.
  if (club >= 0 && club < kluby_->rowCount()) {
    kluby_->selectRow(club);
    kluby_->scrollToItem(kluby_->item(club, 1));
  }
}

const ChoiceLeague* Tnovaf::league() const {
  const int l = ligy_->currentRow();
  return l >= 0 && l < static_cast<int>(world_.size()) ? &world_[static_cast<size_t>(l)] : nullptr;
}

const ChoiceClub* Tnovaf::club() const {
  const ChoiceLeague* l = league();
  // The table row counts as a club only if a league is selected and the row falls inside that
  // league's club list.
  const int c = kluby_->currentRow();
  return l != nullptr && c >= 0 && c < static_cast<int>(l->kluby.size())
             ? &l->kluby[static_cast<size_t>(c)]
             : nullptr;
}

CareerSettings Tnovaf::settings() const {
  // These are read at the moment of the call, so they reflect the checkboxes when the screen is
  // closed.
  return CareerSettings{.realisticke_vysledky = realisticke_->isChecked(),
                        .zivy_svet = zivy_->isChecked()};
}

void Tnovaf::Start() {
  // With no club selected, the click does nothing and the screen stays open.
  if (club() == nullptr) return;
  // A scenario whose club the world lacks cannot start where it says.
  if (const ScenarioDefinition* s = scenario(); s != nullptr && !(club()->kod == s->klub)) return;
  // chosen_ tells whoever reads this screen after it closes that a career should start; Back
  // clears it.
  chosen_ = true;
  CloseScreen();
}

void Tnovaf::Back() {
  chosen_ = false;
  CloseScreen();
}

}  // namespace dux
