// The player search windows.
#include "ui/screens/player_search_view.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "frontend/frontend.h"
#include "model/display_text.h"
#include "model/file_error.h"
#include "model/picture_archive.h"
#include "ui/kit/drag_strip.h"
#include "ui/kit/look.h"
#include "ui/screens/lineup_screen.h"

namespace dux {
namespace {

// The dialog is 430×400. Its navy title strip is 24 pixels tall. The result grid starts at y=120
// and shows at most 18 rows of 21 pixels before it scrolls.
constexpr int kDialogWidth = 430;
constexpr int kDialogHeight = 400;
constexpr int kStripHeight = 24;
constexpr int kGridTop = 120;
constexpr int kVisibleRows = 18;
constexpr int kRowHeight = 21;
const char* const kCaption = "Hledat hráče";

// Makes a 56×24 spin box with the given range and value, placed at (x, y).
QSpinBox* Spin(QWidget* parent, int lo, int hi, int value, int x, int y) {
  auto* s = new QSpinBox(parent);
  s->setRange(lo, hi);
  s->setValue(value);
  s->setGeometry(x, y, 56, 24);
  return s;
}

// Makes a 24-pixel-tall checkbox, 130 wide unless `w` says otherwise.
QCheckBox* Check(QWidget* parent, const QString& text, bool on, int x, int y, int w = 130) {
  auto* c = new QCheckBox(text, parent);
  c->setChecked(on);
  c->setGeometry(x, y, w, 24);
  return c;
}

}  // namespace

Tdotazf::Tdotazf(const PictureSource& source, Game& g, SearchForm& form, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), g_(g), form_(form) {
  (void)source;
  setWindowTitle(QStringLiteral("DUX2001"));
  setModal(true);
  setFixedSize(kDialogWidth, kDialogHeight);
  look::PrepareForm(*this);
  setFont(look::GameFont(12));

  auto* nadpis = new QLabel(QStringLiteral("Vyhledávání hráčů"), this);
  nadpis->setGeometry(10, 0, kDialogWidth - 20, kStripHeight);
  nadpis->setFont(look::GameFont(13, true));
  QPalette strip = nadpis->palette();
  strip.setColor(QPalette::WindowText, look::kPaper);
  nadpis->setPalette(strip);
  drag_ = new DragStrip(this);
  drag_->Watch(nadpis);
  drag_->Watch(this);

  // Each condition row sits 32 pixels below the previous one, starting just under the title strip.
  int y = kStripHeight + 12;
  fscb = Check(this, QStringLiteral("První schopnost"), form.fscb, 16, y, 150);
  fs1 = Spin(this, 0, 50, form.fs1, 200, y);
  fs2 = Spin(this, 0, 50, form.fs2, 280, y);
  y += 32;
  tscb = Check(this, QStringLiteral("Druhá schopnost"), form.tscb, 16, y, 150);
  ts1 = Spin(this, 0, 50, form.ts1, 200, y);
  ts2 = Spin(this, 0, 50, form.ts2, 280, y);
  y += 32;
  vcb = Check(this, QStringLiteral("Věk"), form.vcb, 16, y, 150);
  v1 = Spin(this, 14, 45, form.v1, 200, y);
  v2 = Spin(this, 14, 45, form.v2, 280, y);
  // One "až" label for each of the three spin-box pairs. Each goes at x=262, between the lower box
  // at 200 and the upper box at 280, on the same rows as the three conditions above.
  for (int row = 0; row < 3; ++row) {
    auto* until = new QLabel(QStringLiteral("až"), this);
    until->setGeometry(262, kStripHeight + 12 + 32 * row, 16, 24);
  }
  y += 32;
  pcb = Check(this, QStringLiteral("Post"), form.pcb, 16, y, 150);
  pb = Check(this, "B", form.pb, 200, y, 44);
  po = Check(this, "O", form.po, 246, y, 44);
  pz = Check(this, "Z", form.pz, 292, y, 44);
  pu = Check(this, "U", form.pu, 338, y, 44);
  y += 36;

  // The button groups make each radio pair exclusive.
  auto* leagues = new QButtonGroup(this);
  all_leagues = new QRadioButton(QStringLiteral("Všechny ligy"), this);
  all_leagues->setGeometry(16, y, 150, 24);
  one_league = new QRadioButton(QStringLiteral("Jen liga:"), this);
  one_league->setGeometry(16, y + 28, 150, 24);
  leagues->addButton(all_leagues);
  leagues->addButton(one_league);
  (form.one_league ? one_league : all_leagues)->setChecked(true);
  sezlig = new QComboBox(this);
  sezlig->setGeometry(170, y + 28, 240, 24);
  // The blank first item puts league `l` at combo index `l`. A stored league outside 0..pocetlig
  // falls back to the blank item.
  sezlig->addItem(QString());
  for (int l = 1; l <= g.pocetlig; ++l) sezlig->addItem(Q(g.ligy[l].nazev.str()));
  sezlig->setCurrentIndex(form.league >= 0 && form.league <= g.pocetlig ? form.league : 0);
  y += 64;

  ncb = Check(this, QStringLiteral("Národnost"), form.ncb, 16, y, 150);
  auto* countries = new QButtonGroup(this);
  nar_list = new QRadioButton(QStringLiteral("ze seznamu"), this);
  nar_list->setGeometry(170, y, 110, 24);
  nar_typed = new QRadioButton(QStringLiteral("jiná"), this);
  nar_typed->setGeometry(170, y + 28, 110, 24);
  countries->addButton(nar_list);
  countries->addButton(nar_typed);
  (form.narcb == 1 ? nar_typed : nar_list)->setChecked(true);
  seznar = new QComboBox(this);
  seznar->setGeometry(290, y, 120, 24);
  seznar->addItem(QString());
  for (const std::string& code : SearchCountries(g)) seznar->addItem(Q(code));
  // A non-editable combo only moves to a matching item. An unknown stored code leaves the blank
  // first item current.
  seznar->setCurrentText(Q(form.seznar));
  jinanar = new QLineEdit(Q(form.jinanar), this);
  jinanar->setMaxLength(kMaxTypedCountry);
  jinanar->setGeometry(290, y + 28, 120, 24);
  y += 64;

  jcb = Check(this, QStringLiteral("Jméno obsahuje"), form.jcb, 16, y, 150);
  jm = new QLineEdit(Q(form.jm), this);
  jm->setMaxLength(40);
  jm->setGeometry(170, y, 240, 24);

  // Choosing a nationality switches its condition on; so does typing a name, and clearing it off.
  connect(nar_list, &QRadioButton::clicked, ncb, [this] { ncb->setChecked(true); });
  connect(nar_typed, &QRadioButton::clicked, ncb, [this] { ncb->setChecked(true); });
  connect(seznar, &QComboBox::currentIndexChanged, ncb, [this] { ncb->setChecked(true); });
  connect(jinanar, &QLineEdit::textEdited, ncb, [this] { ncb->setChecked(true); });
  connect(jm, &QLineEdit::textChanged, jcb,
          [this](const QString& text) { jcb->setChecked(!text.isEmpty()); });

  auto* okb = new QPushButton(QStringLiteral("OK"), this);
  auto* zrusb = new QPushButton(QStringLiteral("Zrušit"), this);
  for (QPushButton* b : {okb, zrusb}) {
    b->setFont(look::GameFont(13, true));
    b->setStyleSheet(
        QStringLiteral("QPushButton { background: #9191bc; color: #1b2430; "
                       "border: 2px solid #1f314d; padding: 4px; }"));
  }
  // The two 110-pixel buttons sit either side of the centre with a 40-pixel gap: OK at x=85 and
  // Zrušit at x=235 for the 430-wide dialog.
  okb->setGeometry(kDialogWidth / 2 - 130, kDialogHeight - 44, 110, 30);
  zrusb->setGeometry(kDialogWidth / 2 + 20, kDialogHeight - 44, 110, 30);
  connect(okb, &QPushButton::clicked, this, &Tdotazf::okbClick);
  connect(zrusb, &QPushButton::clicked, this, &Tdotazf::zrusbClick);
}

// Copies every widget back into the shared form. A combo index of 0 (blank) or -1 is stored as
// league 0, and `narcb` is 1 for a typed country and 0 for the list, matching the constructor.
void Tdotazf::Store() {
  form_.fs1 = fs1->value();
  form_.fs2 = fs2->value();
  form_.ts1 = ts1->value();
  form_.ts2 = ts2->value();
  form_.v1 = v1->value();
  form_.v2 = v2->value();
  form_.pb = pb->isChecked();
  form_.po = po->isChecked();
  form_.pz = pz->isChecked();
  form_.pu = pu->isChecked();
  form_.fscb = fscb->isChecked();
  form_.tscb = tscb->isChecked();
  form_.vcb = vcb->isChecked();
  form_.pcb = pcb->isChecked();
  form_.one_league = one_league->isChecked();
  form_.league = sezlig->currentIndex() > 0 ? sezlig->currentIndex() : 0;
  form_.ncb = ncb->isChecked();
  form_.narcb = nar_typed->isChecked() ? 1 : 0;
  form_.seznar = seznar->currentText().toStdString();
  form_.jinanar = jinanar->text().toStdString();
  form_.jcb = jcb->isChecked();
  form_.jm = jm->text().toStdString();
}

// Each problem found in the stored form gets its own message, and any problem keeps the dialog
// open with `ok()` false. Only a form with no problems sets `closing_allowed_` and closes with
// accept.
void Tdotazf::okbClick() {
  Store();
  ApplySearchCode(g_, form_);
  ok_ = true;
  for (const std::string& problem : SearchFormProblems(form_)) {
    g_.frontend->MessageDialog(kCaption, problem, "OK");
    ok_ = false;
  }
  if (!ok_) return;
  closing_allowed_ = true;
  accept();
}

// Cancel also stores the entries, so the shared form keeps them for the next opening. `ok_` stays
// false, so Search does not run.
void Tdotazf::zrusbClick() {
  Store();
  closing_allowed_ = true;
  QDialog::reject();
}

// Qt routes Escape and other implicit closes here. They are ignored until one of the two buttons
// has set `closing_allowed_`.
void Tdotazf::reject() {
  if (closing_allowed_) QDialog::reject();
}

// The paper-coloured body, a navy strip behind the title label, and a 2-pixel dark frame inset by
// one pixel.
void Tdotazf::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), look::kPaper);
  p.fillRect(QRect(0, 0, width(), kStripHeight), look::kNavy);
  p.setPen(QPen(look::kNavyDark, 2));
  p.drawRect(rect().adjusted(1, 1, -1, -1));
}

Tvyhlf::Tvyhlf(const PictureSource& source, Game& g, SearchForm& form, QWidget* parent)
    : GameScreen(source, QStringLiteral("vyhledavani"), parent), g_(g), form_(form) {
  SetBackground(archives::kScreens, "hledani.jpg");
  SetCaption(QStringLiteral("Vyhledávání hráčů"));

  hraci_ = new QTableWidget(this);
  StyleGrid(*hraci_);
  hraci_->setSelectionBehavior(QAbstractItemView::SelectRows);
  hraci_->setSelectionMode(QAbstractItemView::SingleSelection);
  hraci_->setColumnCount(9);
  hraci_->setHorizontalHeaderLabels({QStringLiteral("Jméno hráče"), "P", QStringLiteral("Stát"),
                                     "V", "Cena", "FS", "TS", QStringLiteral("Z týmu"), "LIGA"});
  // The nine widths sum to 736 pixels. ShowRows adds the frame and, for a long list, the scroll
  // bar.
  const int widths[] = {160, 26, 40, 30, 90, 28, 28, 184, 150};
  for (int c = 0; c < 9; ++c) hraci_->setColumnWidth(c, widths[c]);
  // The grid, the sort controls and the Seřadit and Ukázat buttons stay hidden until a search
  // finds rows.
  hraci_->hide();

  order_box_ = new QWidget(this);
  order_box_->setGeometry(30, kContentTop + 6, 420, 30);
  auto* order_label = new QLabel(QStringLiteral("Seřadit podle:"), order_box_);
  order_label->setFont(look::GameFont(12, true));
  order_label->setGeometry(0, 3, 100, 24);
  kvrb = new QRadioButton(QStringLiteral("kvality"), order_box_);
  prb = new QRadioButton(QStringLiteral("postu"), order_box_);
  vrb = new QRadioButton(QStringLiteral("věku"), order_box_);
  int x = 104;
  for (QRadioButton* r : {kvrb, prb, vrb}) {
    r->setFont(look::GameFont(12));
    r->setGeometry(x, 3, 90, 24);
    x += 96;
  }
  kvrb->setChecked(true);
  order_box_->setStyleSheet(QStringLiteral("QLabel, QRadioButton { color: #f4efdf; }"));
  order_box_->hide();

  auto* hledatb =
      new PictureButton(source, archives::kButtons, "b_hledat.gif", QStringLiteral("Hledat"), this);
  seradb_ = new PictureButton(source, archives::kButtons, "b_seradit.gif",
                              QStringLiteral("Seřadit"), this);
  ukazatb_ =
      new PictureButton(source, archives::kButtons, "b_ukazat.gif", QStringLiteral("Ukázat"), this);
  auto* zpetb =
      new PictureButton(source, archives::kButtons, "b_zpet.gif", QStringLiteral("Zpět"), this);
  // The three action buttons are laid out left to right, 16 pixels apart. A button without its
  // picture gets a 140×30 size.
  int bx = 30;
  for (PictureButton* b : {hledatb, seradb_, ukazatb_}) {
    if (!b->has_picture()) b->resize(140, 30);
    b->move(bx, 555);
    bx += b->width() + 16;
  }
  zpetb->move(kGameWidth - 30 - zpetb->width(), 555);
  seradb_->hide();
  ukazatb_->hide();
  connect(hledatb, &PictureButton::clicked, this, &Tvyhlf::Search);
  connect(seradb_, &PictureButton::clicked, this, &Tvyhlf::Sort);
  connect(ukazatb_, &PictureButton::clicked, this, &Tvyhlf::ShowClub);
  connect(zpetb, &PictureButton::clicked, this, &Tvyhlf::CloseScreen);
  connect(hraci_, &QTableWidget::cellDoubleClicked, this, [this] { ShowClub(); });
}

// Runs the search only when the query dialog closed with OK.
void Tvyhlf::Search() {
  Tdotazf query(source(), g_, form_, this);
  query.exec();
  if (!query.ok()) return;
  RunSearch();
}

// The wait window is repainted before the search so that it shows during a long search. A
// FileError closes it and reports the message, leaving the previous rows and grid untouched.
void Tvyhlf::RunSearch() {
  Frontend& ui = *g_.frontend;
  ui.ShowWait();
  ui.RepaintWait();
  try {
    rows_ = SearchPlayers(g_, form_);
  } catch (const FileError& e) {
    ui.CloseWait();
    ui.MessageDialog(kCaption, e.what(), "OK");
    return;
  }
  ShowRows();
  ui.CloseWait();
  ui.MessageDialog(kCaption, SearchResultMessage(rows_.size()), "OK");
}

// The background and the visibility of the grid and sort controls follow whether anything was
// found. The grid's width and height are then fitted to the row count.
void Tvyhlf::ShowRows() {
  const bool found = !rows_.empty();
  SetBackground(archives::kScreens, found ? "najithrace.jpg" : "hledani.jpg");
  hraci_->setVisible(found);
  seradb_->setVisible(found);
  ukazatb_->setVisible(found);
  order_box_->setVisible(found);
  const int n = static_cast<int>(rows_.size());
  hraci_->clearContents();
  hraci_->setRowCount(n);
  for (int r = 0; r < n; ++r) {
    const SearchRow& row = rows_[static_cast<size_t>(r)];
    const std::string cells[] = {row.name,
                                 row.post,
                                 row.stat,
                                 std::to_string(row.vek),
                                 row.price,
                                 std::to_string(row.schopnost1),
                                 std::to_string(row.schopnost2),
                                 row.klub,
                                 row.liga};
    for (int c = 0; c < 9; ++c) {
      auto* item = new QTableWidgetItem(Q(cells[c]));
      const bool text = c == 0 || c == 7 || c == 8;
      item->setTextAlignment((c == 4 ? Qt::AlignRight
                              : text ? Qt::AlignLeft
                                     : Qt::AlignCenter) |
                             Qt::AlignVCenter);
      hraci_->setItem(r, c, item);
    }
  }
  // Up to eighteen rows show at once; a longer list scrolls.
  int width = 4;
  for (int c = 0; c < 9; ++c) width += hraci_->columnWidth(c);
  const bool scroll = n > kVisibleRows;
  if (scroll) width += 18;
  hraci_->setVerticalScrollBarPolicy(scroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  const int height = hraci_->horizontalHeader()->sizeHint().height() +
                     std::min(std::max(n, 1), kVisibleRows) * kRowHeight + 4;
  hraci_->setGeometry((kGameWidth - width) / 2, kGridTop, width, height);
  // The first row is selected so that Ukázat works without a click.
  if (found) hraci_->selectRow(0);
  update();
}

void Tvyhlf::Sort() {
  const SearchOrder order = prb->isChecked()   ? SearchOrder::kPosition
                            : vrb->isChecked() ? SearchOrder::kAge
                                               : SearchOrder::kQuality;
  // When SortSearchRows declines, the message is shown and `rows_` and the grid are left as they
  // were.
  if (!SortSearchRows(rows_, order)) {
    g_.frontend->MessageDialog(
        "Seřadit hráče", "Seřazení můžete užít pro výsledek vyhledávání s maximálně 500 hráči.",
        "OK");
    return;
  }
  ShowRows();
}

void Tvyhlf::ShowClub() {
  const int r = hraci_->currentRow();
  // Does nothing without a valid current row.
  if (r < 0 || r >= static_cast<int>(rows_.size())) return;
  ListedClub listed;
  try {
    listed = LoadListedClub(g_, rows_[static_cast<size_t>(r)]);
  } catch (const FileError&) {
    listed.mode.clear();
  }
  if (listed.mode.empty()) {
    g_.frontend->MessageDialog(kCaption, "U tohoto týmu není k dispozici soupiska.", "OK");
    return;
  }
  // A club of the user's league goes to the screen from its slot, and comes back there.
  Ttym& club = listed.slot != 0 ? g_.tymy[listed.slot] : listed.club;
  OpenLineupScreen(source(), g_, club, listed.mode, g_.sestavaliga.str(), this);
  // `sestavahrac` is reset to 0 once OpenLineupScreen has returned.
  g_.sestavahrac = 0;
}

}  // namespace dux
