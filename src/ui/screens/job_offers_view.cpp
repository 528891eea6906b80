// The job offers window.
#include "ui/screens/job_offers_view.h"

#include <QHeaderView>
#include <QLabel>

#include "frontend/frontend.h"
#include "model/file_error.h"
#include "model/picture_archive.h"
#include "ui/kit/look.h"
#include "ui/screens/league_table_view.h"
#include "ui/screens/lineup_screen.h"
#include "views/other_clubs.h"

namespace dux {
namespace {

// Layout of the offers grid in window pixels: its top edge, its width (centred across the game's
// width) and the height of each row, which the grid's height below is also computed from.
constexpr int kGridTop = 170;
constexpr int kGridWidth = 640;
constexpr int kRowHeight = 22;

}  // namespace

// Builds the heading labels, fills the grid with one row per offer and adds the four buttons.
// `request_` is kept as a reference, so the request must outlive this window, because Accept, Stay
// and ShowClub read it after construction.
Tnabidkyf::Tnabidkyf(const PictureSource& source, Game& g, const JobOffersRequest& request,
                     QWidget* parent)
    : GameScreen(source, QStringLiteral("nabidky"), parent), g_(g), request_(request) {
  SetBackground(archives::kScreens, "prehled.jpg");
  SetCaption(QStringLiteral("Nabídky trénování"));

  auto* klub = new QLabel(this);
  klub->setFont(look::GameFont(15, true));
  klub->setText(Q(request.klub));
  klub->setAlignment(Qt::AlignCenter);
  klub->setGeometry(80, kContentTop + 20, kGameWidth - 160, 28);
  auto* info = new QLabel(this);
  info->setFont(look::GameFont(13));
  info->setWordWrap(true);
  info->setAlignment(Qt::AlignCenter);
  info->setGeometry(80, kContentTop + 50, kGameWidth - 160, 40);
  // Both labels get the paper colour through their palettes, so their text stands out on the
  // background picture.
  for (QLabel* label : {klub, info}) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, look::kPaper);
    label->setPalette(palette);
  }
  // The dismissal text tells the user he must choose a new club; otherwise the text only
  // introduces the offers.
  info->setText(request.dismissed
                    ? QStringLiteral("Vedení klubu ukončilo Vaše působení. Vyberte si nový klub.")
                    : QStringLiteral("O Vaše služby mají zájem tyto kluby:"));

  nabs_ = new QTableWidget(this);
  StyleGrid(*nabs_);
  nabs_->setSelectionBehavior(QAbstractItemView::SelectRows);
  nabs_->setSelectionMode(QAbstractItemView::SingleSelection);
  nabs_->verticalHeader()->setDefaultSectionSize(kRowHeight);
  nabs_->setColumnCount(4);
  nabs_->setHorizontalHeaderLabels({QStringLiteral("Tým"), QStringLiteral("Liga"),
                                    QStringLiteral("Tabulka"), QStringLiteral("Poznámka")});
  // The column widths add up to 636, four pixels less than kGridWidth, which leaves room for the
  // grid's frame.
  const int widths[] = {210, 220, 90, 116};
  for (int c = 0; c < 4; ++c) nabs_->setColumnWidth(c, widths[c]);
  const int rows = static_cast<int>(request.offers.size());
  nabs_->setRowCount(rows);
  for (int r = 0; r < rows; ++r) {
    const JobOffer& o = request.offers[static_cast<size_t>(r)];
    // The cells follow the header order. Only column 2, the league table position, is centred.
    const std::string cells[] = {o.tym, o.liga, o.tabulka, o.poznamka};
    for (int c = 0; c < 4; ++c) {
      auto* item = new QTableWidgetItem(Q(cells[c]));
      item->setTextAlignment((c == 2 ? Qt::AlignCenter : Qt::AlignLeft) | Qt::AlignVCenter);
      nabs_->setItem(r, c, item);
    }
  }
  // The grid's height fits its rows.
  const int height = nabs_->horizontalHeader()->sizeHint().height() + rows * kRowHeight + 4;
  // The height is capped at 340 px. With a header of, say, 24 px, five offers need 24 + 5·22 + 4 =
  // 138 px, while twenty would need 468 px, so the grid stops at 340 and scrolls.
  nabs_->setGeometry((kGameWidth - kGridWidth) / 2, kGridTop, kGridWidth, std::min(height, 340));
  // The first offer starts out selected, so Accept and ShowClub work without a click. With no
  // offers nothing is selected, and SelectedOffer returns -1.
  if (rows > 0) nabs_->selectRow(0);

  auto* prijmout = new PictureButton(source, archives::kButtons, "db_prijmout.gif",
                                     QStringLiteral("Přijmout"), this);
  auto* ukazatb = new PictureButton(source, archives::kButtons, "db_ukazat.gif",
                                    QStringLiteral("Ukázat"), this);
  auto* tabb = new PictureButton(source, archives::kButtons, "db_tabulka.gif",
                                 QStringLiteral("Tabulka"), this);
  zustatb_ = new PictureButton(source, archives::kButtons, "db_zustat.gif",
                               QStringLiteral("Zůstat"), this);
  // The buttons stand left to right in 170 px steps (x = 80, 250, 420, 590). A button without a
  // picture gets a fixed 140×30 size.
  int x = 80;
  for (PictureButton* b : {prijmout, ukazatb, tabb, zustatb_}) {
    if (!b->has_picture()) b->resize(140, 30);
    b->move(x, 540);
    x += 170;
  }
  connect(prijmout, &PictureButton::clicked, this, &Tnabidkyf::Accept);
  connect(ukazatb, &PictureButton::clicked, this, &Tnabidkyf::ShowClub);
  connect(tabb, &PictureButton::clicked, this, &Tnabidkyf::ShowTable);
  connect(zustatb_, &PictureButton::clicked, this, &Tnabidkyf::Stay);
  // After a dismissal the user has to take an offer.
  zustatb_->setVisible(!request.dismissed || request.offers.empty());
}

// Returns the current row only when it indexes an existing offer, and -1 when no row is current or
// the row lies outside the offers.
int Tnabidkyf::SelectedOffer() const {
  const int r = nabs_->currentRow();
  return r >= 0 && r < static_cast<int>(request_.offers.size()) ? r : -1;
}

void Tnabidkyf::Accept() {
  const int r = SelectedOffer();
  if (r < 0) return;
  const JobOffer& o = request_.offers[static_cast<size_t>(r)];
  // Only the exact answer "Ano" accepts the offer; any other answer leaves the window open and
  // `accepted_` unchanged.
  if (g_.frontend->MessageDialog(o.tym,
                                 "Opravdu chcete přijmout nabídku na trénování tohoto klubu?",
                                 "Ano", "", "Ne") != "Ano") {
    return;
  }
  // `accepted_` holds the 0-based index into the request's offers, which the caller reads through
  // accepted() after the screen closes.
  accepted_ = r;
  CloseScreen();
}

void Tnabidkyf::Stay() {
  // This repeats the Stay button's visibility rule. A dismissed user who has offers cannot stay,
  // even when Stay is called directly rather than by the button.
  if (request_.dismissed && !request_.offers.empty()) return;
  // With `accepted_` empty, accepted() reports that the user keeps his club.
  accepted_.reset();
  CloseScreen();
}

void Tnabidkyf::ShowTable() {
  // Opened with `offers` true, the table shows the clubs without the qualification column, the
  // chances button or the league chooser.
  Ttabf table(source(), g_, TableList::kTeams, true, this);
  table.exec();
}

void Tnabidkyf::ShowClub() {
  const int r = SelectedOffer();
  if (r < 0) return;
  const JobOffer& o = request_.offers[static_cast<size_t>(r)];
  Ttym club;
  std::string mode;
  // LoadClubForView's result is a line-up mode, and an empty result means there is no squad to
  // show. A FileError is turned into that same empty result, so a missing club file ends in the
  // message below instead of an exception.
  try {
    mode = LoadClubForView(g_, o.league, o.club, club);
  } catch (const FileError&) {
    mode.clear();
  }
  if (mode.empty()) {
    g_.frontend->MessageDialog(o.tym, "U tohoto týmu není k dispozici soupiska.", "OK");
    return;
  }
  OpenLineupScreen(source(), g_, club, mode, g_.sestavaliga.str(), this);
}

}  // namespace dux
