// The other clubs' view.
#include "ui/screens/other_clubs.h"

#include <QHeaderView>

#include "competitions/friendlies.h"
#include "frontend/frontend.h"
#include "model/file_error.h"
#include "model/league_registry.h"
#include "model/lineup_mode.h"
#include "model/picture_archive.h"
#include "ui/kit/look.h"
#include "ui/screens/lineup_screen.h"
#include "views/hub.h"

namespace dux {

// A friendly_date above 0 turns the view into arranging a friendly on that date: the caption names
// the date and a "Domluvit" button is added. Otherwise the view only browses.
Tjinetymyf::Tjinetymyf(const PictureSource& source, Game& g, QWidget* parent, int friendly_date)
    : GameScreen(source, QStringLiteral("jine_tymy"), parent),
      g_(g),
      friendly_date_(friendly_date) {
  SetBackground(archives::kScreens, "prehled.jpg");
  SetCaption(friendly_date_ > 0 ? QStringLiteral("Přátelský zápas – %1. termín").arg(friendly_date_)
                                : QStringLiteral("Ostatní týmy"));

  ligy_ = new QListWidget(this);
  ligy_->setGeometry(20, kContentTop, 250, 540 - kContentTop);
  ligy_->setFont(look::GameFont(13));
  ligy_->setStyleSheet(QStringLiteral(
      "QListWidget { background: #f4efdf; color: #1b2430; border: 2px solid #1f314d; }"
      "QListWidget::item { padding: 3px; } QListWidget::item:selected { background: #1f314d; "
      "color: #ffffff; }"));
  // Leagues are 1-based in g.ligy, so list row r is league r + 1. The handlers below rely on this,
  // and club rows follow the same rule.
  for (int l = 1; l <= g.pocetlig; ++l) ligy_->addItem(Q(g.ligy[l].nazev.str()));

  kluby_ = new QTableWidget(this);
  kluby_->setGeometry(285, kContentTop, 495, 540 - kContentTop);
  StyleGrid(*kluby_);
  kluby_->setColumnCount(2);
  kluby_->setHorizontalHeaderLabels({QStringLiteral("Klub"), QStringLiteral("Úroveň klubu")});
  kluby_->setColumnWidth(0, 370);
  kluby_->horizontalHeader()->setStretchLastSection(true);
  kluby_->setSelectionBehavior(QAbstractItemView::SelectRows);
  kluby_->setSelectionMode(QAbstractItemView::SingleSelection);
  kluby_->verticalHeader()->setDefaultSectionSize(22);

  // Picking a league refills the clubs. Row −1, meaning no selection, becomes league 0, which
  // FillClubs treats as out of range and empties the table.
  connect(ligy_, &QListWidget::currentRowChanged, this, [this](int row) { FillClubs(row + 1); });
  connect(kluby_, &QTableWidget::cellDoubleClicked, this,
          [this](int row, int) { ShowClub(ligy_->currentRow() + 1, row + 1); });

  auto* ukazatb = new PictureButton(source, archives::kButtons, "b_ukazat_sestavu.gif",
                                    QStringLiteral("Ukázat sestavu"), this);
  ukazatb->move(285, 555);
  connect(ukazatb, &PictureButton::clicked, this, [this] {
    if (kluby_->currentRow() >= 0) ShowClub(ligy_->currentRow() + 1, kluby_->currentRow() + 1);
  });
  if (friendly_date_ > 0) {
    auto* domluvitb = new PictureButton(source, archives::kButtons, "b_domluvit.gif",
                                        QStringLiteral("Domluvit"), this);
    domluvitb->move(285 + ukazatb->width() + 15, 555);
    connect(domluvitb, &PictureButton::clicked, this, [this] {
      if (kluby_->currentRow() >= 0)
        ArrangeFriendly(ligy_->currentRow() + 1, kluby_->currentRow() + 1);
    });
  }
  auto* zpetb =
      new PictureButton(source, archives::kButtons, "b_zpet.gif", QStringLiteral("Zpět"), this);
  zpetb->move(780 - zpetb->width(), 555);
  connect(zpetb, &PictureButton::clicked, this, &Tjinetymyf::CloseScreen);

  // Opens at the user's league, or at the first one when LeagueIndex returns less than 1. The
  // handler connected above then fills the club table.
  const int own = LeagueIndex(g, g.aktliga.klic);
  ligy_->setCurrentRow(own >= 1 ? own - 1 : 0);
}

void Tjinetymyf::FillClubs(int league) {
  kluby_->clearContents();
  if (league < 1 || league > g_.pocetlig) {
    kluby_->setRowCount(0);
    return;
  }
  const Tligainfo& info = g_.ligy[league];
  // At most kMaxRegistryClubs rows are shown, whatever the league's team count says.
  const int n = std::min<int>(info.pocettymu, kMaxRegistryClubs);
  kluby_->setRowCount(n);
  for (int c = 1; c <= n; ++c) {
    auto* name = new QTableWidgetItem(Q(info.kluby[c].nazev.str()));
    // Bolds the user's club only in his current league, only when vastym is set (1 or more), and
    // only when the club codes match.
    if (info.klic == g_.aktliga.klic && g_.vastym >= 1 &&
        info.kluby[c].kod == g_.tymy[g_.vastym].kod) {
      name->setFont(look::GameFont(12, true));
    }
    kluby_->setItem(c - 1, 0, name);
    auto* level = new QTableWidgetItem(QString::number(info.kluby[c].uroven));
    level->setTextAlignment(Qt::AlignCenter);
    kluby_->setItem(c - 1, 1, level);
  }
  // The first club is preselected, so the buttons act on a club straight away.
  if (n > 0) kluby_->selectRow(0);
}

void Tjinetymyf::ArrangeFriendly(int league, int club) {
  const std::string venue = g_.frontend->MessageDialog(
      "Přátelský zápas", "Kde se bude přátelský zápas hrát?", "Doma", "Venku", "Zpět");
  // Any other answer, such as "Zpět", cancels the booking. BookFriendly returns an empty string on
  // success and the refusal text otherwise.
  if (venue != "Doma" && venue != "Venku") return;
  const std::string refused = BookFriendly(g_, friendly_date_, league, club, venue == "Doma");
  if (!refused.empty()) {
    g_.frontend->MessageDialog("Přátelský zápas", refused, "OK");
    return;
  }
  // Marks the booking as done before the screen closes.
  result_ = "ok";
  CloseScreen();
}

void Tjinetymyf::ShowClub(int league, int club) {
  Ttym view;
  std::string mode;
  try {
    mode = LoadClubForView(g_, league, club, view);
  } catch (const FileError&) {
    mode.clear();
  }
  if (mode.empty()) {
    g_.frontend->MessageDialog("Ostatní týmy", "U tohoto týmu není k dispozici soupiska.", "OK");
    return;
  }
  // The user's own club is edited in place; other clubs are shown as they are.
  Ttym& shown = mode == kLineupOwnClub ? g_.tymy[g_.vastym] : view;
  OpenLineupScreen(source(), g_, shown, mode, g_.sestavaliga.str(), this);
}

}  // namespace dux
