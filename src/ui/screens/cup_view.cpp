// The cup view and the cup's scorer list.
#include "ui/screens/cup_view.h"

#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

#include "frontend/frontend.h"
#include "model/competition_key.h"
#include "model/file_error.h"
#include "model/picture_archive.h"
#include "ui/kit/look.h"
#include "ui/screens/match_details_view.h"
#include "ui/screens/nomination_view.h"
#include "views/cup_views.h"
#include "views/national_views.h"

namespace dux {
namespace {

// The score is the last of the five columns, and it is the only cell that takes the watched
// colour.
constexpr int kScoreColumn = 4;
const QColor kWatched{0xe3, 0xb2, 0x3c};
const QColor kUserRow{0xc9, 0xd9, 0xef};

std::string CompetitionPicture(const Game& g, const std::string& key) {
  // The national cup's picture is named after the current league's country code. Any key not
  // listed falls back to i_dux.jpg.
  if (key == kNationalCupKey) return "i_cup_" + g.aktliga.zeme.str() + ".jpg";
  if (key == kSuperCupKey) return "i_supercup.jpg";
  if (key == kChampionsLeagueKey) return "i_lm.jpg";
  if (key == kUefaCupKey) return "i_uefa.jpg";
  if (key == kTournamentKey) return "i_fifa.jpg";
  if (key == kFriendliesKey) return "i_friendly.jpg";
  return "i_dux.jpg";
}

void PlacePicture(QLabel* label, const QImage& picture, int x, int y) {
  // A missing picture comes back null, and its label is hidden. Otherwise the label takes the
  // picture's own size at (x, y).
  if (picture.isNull()) {
    label->hide();
    return;
  }
  label->setPixmap(QPixmap::fromImage(picture));
  label->setGeometry(x, y, picture.width(), picture.height());
}

}  // namespace

// The shown-hook name carries the competition key. The key is copied once here, so later changes
// to g.pohledklic do not affect this screen.
Tpoharyf::Tpoharyf(const PictureSource& source, Game& g, bool continue_button, QWidget* parent)
    : GameScreen(source, QStringLiteral("pohar_") + Q(g.pohledklic.str()), parent),
      g_(g),
      key_(g.pohledklic.str()) {
  SetBackground(archives::kScreens, "prehled.jpg");
  // The round being viewed is raised to at least 1 before Fill and StepRound read it.
  if (g_.pohledkolo < 1) g_.pohledkolo = 1;

  auto* iliga = new QLabel(this);
  PlacePicture(iliga, TryPicture(source, archives::kCaptions, CompetitionPicture(g, key_)), 60,
               kContentTop + 4);

  auto* left =
      new PictureButton(source, archives::kInterface, "sipka_left.gif", QStringLiteral("◀"), this);
  auto* right =
      new PictureButton(source, archives::kInterface, "sipka_right.gif", QStringLiteral("▶"), this);
  // Without a picture, each arrow falls back to a 30×26 button.
  if (!left->has_picture()) left->resize(30, 26);
  if (!right->has_picture()) right->resize(30, 26);
  left->move(700, kContentTop + 12);
  right->move(740, kContentTop + 12);
  connect(left, &PictureButton::clicked, this, [this] { StepRound(-1); });
  connect(right, &PictureButton::clicked, this, [this] { StepRound(+1); });
  // The super cup and the DUX cup are one match each: nothing to browse.
  const bool rounds = key_ != kSuperCupKey && key_ != kDuxCupKey;
  left->setVisible(rounds);
  right->setVisible(rounds);

  pohsg_ = new QTableWidget(this);
  pohsg_->setGeometry(60, 130, 680, 322);
  StyleGrid(*pohsg_);
  pohsg_->setAlternatingRowColors(false);
  pohsg_->setColumnCount(5);
  pohsg_->setColumnWidth(0, 235);
  pohsg_->setColumnWidth(1, 60);
  pohsg_->setColumnWidth(2, 235);
  pohsg_->setColumnWidth(3, 60);
  pohsg_->horizontalHeader()->setStretchLastSection(true);
  pohsg_->setSelectionMode(QAbstractItemView::SingleSelection);
  pohsg_->setSelectionBehavior(QAbstractItemView::SelectRows);
  connect(pohsg_, &QTableWidget::cellClicked, this, [this](int row, int) { ChooseRow(row); });

  auto* legend = new QLabel(this);
  legend->setGeometry(60, 456, 680, 40);
  legend->setWordWrap(true);
  legend->setFont(look::GameFont(11));
  legend->setStyleSheet(
      QStringLiteral("color: #1b2430; background: rgba(244,239,223,210); padding: 3px;"));
  QString legend_text = QStringLiteral(
      "Zlatě označené zápasy budete sledovat. Vyberte nehraný zápas jiných týmů a "
      "tlačítkem změňte jeho sledování.");
  // The "(P)" note is added only when rounds can be browsed and the competition is not the
  // friendlies.
  if (rounds && key_ != kFriendliesKey)
    legend_text += QStringLiteral(" „(P)“ označuje tým, který postoupil.");
  legend->setText(legend_text);

  // The button stays hidden until a row is chosen. UpdateButton switches it between the show
  // picture and the watch toggle.
  ukazatb_ =
      new PictureButton(source, archives::kButtons, "b_ukazat.gif", QStringLiteral("Ukázat"), this);
  ukazatb_->move(60, 555);
  ukazatb_->hide();
  connect(ukazatb_, &PictureButton::clicked, this, &Tpoharyf::Show);

  strelcib_ = new PictureButton(source, archives::kButtons, "b_strelci.gif",
                                QStringLiteral("Střelci"), this);
  strelcib_->move(60 + ukazatb_->width() + 12, 555);
  connect(strelcib_, &PictureButton::clicked, this, &Tpoharyf::ShowScorers);
  // The watch state stands where the scorers button stood while a match to be played is chosen.
  stavl_ = WatchStateLabel(this, *ukazatb_, 300);

  // In a tournament, skupin2b_ opens a country's squad instead of the second group page, and
  // nomcb_ is created only in this branch.
  if (key_ == kTournamentKey) {
    // A tournament: its groups, and the squads of its countries one at a time.
    skupin1b_ = new PictureButton(source, archives::kButtons, "b_skupiny.gif",
                                  QStringLiteral("Skupiny"), this);
    skupin2b_ = new PictureButton(source, archives::kButtons, "b_nominace.gif",
                                  QStringLiteral("Nominace"), this);
    nomcb_ = new QComboBox(this);
    nomcb_->setFont(look::GameFont(12));
    nomcb_->setToolTip(QStringLiteral("Reprezentace, jejíž soupisku tlačítko ukáže"));
    // A row of its own above the grid, which gives up the room.
    constexpr int kRow = 128;
    skupin1b_->move(60, kRow);
    skupin2b_->move(60 + skupin1b_->width() + 10, kRow);
    nomcb_->setGeometry(skupin2b_->x() + skupin2b_->width() + 8, kRow + 2, 240,
                        skupin2b_->height() - 4);
    // The grid starts below the button row but still ends at 452, as in the other branch (130 +
    // 322). With 30-pixel buttons, top = 128 + 30 + 6 = 164 and the height is 452 − 164 = 288.
    const int top = kRow + skupin1b_->height() + 6;
    pohsg_->setGeometry(60, top, 680, 452 - top);
    connect(skupin1b_, &PictureButton::clicked, this, [this] { ShowGroups(1); });
    connect(skupin2b_, &PictureButton::clicked, this, &Tpoharyf::ShowNominations);
    try {
      countries_ = FiledSquadCountries(g);
    } catch (const FileError&) {
      // When the squad files cannot be read, the list is empty, and the squad button and country
      // list are hidden below.
      countries_.clear();  // no squads to look at; the tournament itself is shown
    }
    for (const NominationCountry& c : countries_) nomcb_->addItem(Q(c.name));
    // The user's own country first, since a tournament's squads hold it too.
    for (const Text<3>& wanted : {Text<3>(g.aktliga.zeme), OpeningSquadCountry(g, countries_)}) {
      const auto it = std::find_if(countries_.begin(), countries_.end(),
                                   [&](const NominationCountry& c) { return c.kod == wanted; });
      if (it == countries_.end()) continue;
      nomcb_->setCurrentIndex(static_cast<int>(it - countries_.begin()));
      break;
    }
    skupin2b_->setVisible(!countries_.empty());
    nomcb_->setVisible(!countries_.empty());
  } else {
    // The two pages of the groups, beside the competition's picture.
    skupin1b_ = new PictureButton(source, archives::kButtons, "b_skupiny_ad.gif",
                                  QStringLiteral("Skupiny A–D"), this);
    skupin2b_ = new PictureButton(source, archives::kButtons, "b_skupiny_eh.gif",
                                  QStringLiteral("Skupiny E–H"), this);
    // Both group pages sit to the right of the competition picture at x 400.
    skupin1b_->move(400, kContentTop + 10);
    skupin2b_->move(400 + skupin1b_->width() + 10, kContentTop + 10);
    connect(skupin1b_, &PictureButton::clicked, this, [this] { ShowGroups(1); });
    connect(skupin2b_, &PictureButton::clicked, this, [this] { ShowGroups(2); });
  }

  // The continue and back variants close the screen the same way; only the picture and text
  // differ.
  auto* zpetb = new PictureButton(
      source, archives::kButtons, continue_button ? "b_pokracovat.gif" : "b_zpet.gif",
      continue_button ? QStringLiteral("Pokračovat") : QStringLiteral("Zpět"), this);
  zpetb->move(740 - zpetb->width(), 555);
  connect(zpetb, &PictureButton::clicked, this, &Tpoharyf::CloseScreen);

  // Fill runs only after every button exists, because it sets the visibility of the scorers and
  // group buttons.
  Fill();
}

void Tpoharyf::Fill() {
  // The view is rebuilt for the current round. The rows are cleared and resized, then each cell is
  // created anew.
  const CupView view = BuildCupView(g_, key_, g_.pohledkolo);
  SetCaption(Q(view.caption));
  QStringList headers;
  for (const auto& h : view.headers) headers << Q(h);
  pohsg_->setHorizontalHeaderLabels(headers);
  pohsg_->clearContents();
  pohsg_->setRowCount(static_cast<int>(view.rows.size()));
  for (size_t k = 0; k < view.rows.size(); ++k) {
    const CupViewRow& r = view.rows[k];
    const QStringList cells = {Q(r.home), Q(r.home_info), Q(r.away), Q(r.away_info), Q(r.score)};
    for (int c = 0; c < 5; ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      if (c == 1 || c >= 3) item->setTextAlignment(Qt::AlignCenter);
      // The user's match is tinted across the whole row, while a watched match marks only its
      // score cell, in gold and bold.
      if (r.user) item->setBackground(kUserRow);
      if (c == kScoreColumn && r.watched) {
        item->setBackground(kWatched);
        item->setFont(look::GameFont(12, true));
        item->setToolTip(QStringLiteral("Tento zápas budete sledovat."));
      }
      pohsg_->setItem(static_cast<int>(k), c, item);
    }
  }
  // Past 14 rows the grid scrolls; the name columns give way to the scroll bar.
  const bool scrolls = view.rows.size() > 14;
  // With more than 14 rows the two name columns each give up 9 pixels, 18 in all, for the scroll
  // bar.
  pohsg_->setColumnWidth(0, scrolls ? 226 : 235);
  pohsg_->setColumnWidth(2, scrolls ? 226 : 235);
  // The view's selected row is highlighted, but row_ is reset below, so no match counts as chosen
  // and the show button stays hidden until a row is clicked.
  if (!view.rows.empty()) pohsg_->selectRow(view.selected);
  strelcib_->setVisible(view.scorers_button);
  skupin1b_->setVisible(view.group_buttons);
  // In a tournament, skupin2b_ is the squad button, and its visibility was set in the constructor
  // from the squad countries.
  if (key_ != kTournamentKey) skupin2b_->setVisible(view.group_buttons);
  row_ = -1;
  ukazatb_->hide();
  stavl_->hide();
}

void Tpoharyf::StepRound(int step) {
  bool refused = false;
  // StepCupRound returns the round to show and sets `refused` when the next round has not been
  // drawn yet.
  g_.pohledkolo = static_cast<int8_t>(StepCupRound(g_, key_, g_.pohledkolo, step, refused));
  // On a refusal a message is shown and the grid is not refilled.
  if (refused) {
    g_.frontend->MessageDialog(CupName(g_, key_), "Další kolo ještě nebylo rozlosováno.", "OK");
    return;
  }
  Fill();
}

void Tpoharyf::ChooseRow(int row) {
  row_ = row;
  UpdateButton();
}

// There are three cases: a played match gets the show button; the user's own unplayed match gets
// no button; another clubs' unplayed match gets the watch toggle, with the scorers button hidden
// so the watch state can take its place.
void Tpoharyf::UpdateButton() {
  const CupView view = BuildCupView(g_, key_, g_.pohledkolo);
  if (row_ < 0 || row_ >= static_cast<int>(view.rows.size())) {
    ukazatb_->hide();
    return;
  }
  const CupViewRow& r = view.rows[static_cast<size_t>(row_)];
  stavl_->hide();
  strelcib_->setVisible(view.scorers_button);
  if (r.played) {
    ukazatb_->SetPicture(archives::kButtons, "b_ukazat.gif", QStringLiteral("Ukázat"));
    ukazatb_->show();
    return;
  }
  if (r.user) {
    ukazatb_->hide();
    return;
  }
  strelcib_->hide();
  ShowWatchState(*ukazatb_, *stavl_, r.watched);
}

void Tpoharyf::Show() {
  const CupView view = BuildCupView(g_, key_, g_.pohledkolo);
  if (row_ < 0 || row_ >= static_cast<int>(view.rows.size())) return;
  const CupViewRow& r = view.rows[static_cast<size_t>(row_)];
  if (r.played) {
    // A played match without a stored record opens nothing.
    if (const std::optional<Tzapas> match = CupMatchRecord(g_, key_, g_.pohledkolo, r.match)) {
      g_.engine.prohlizenyzapas = *match;
      g_.engine.detailkolo = g_.pohledkolo;
      ShowStoredMatch(source(), g_, CupDetailsKey(key_), this);
    }
    return;
  }
  // The row is saved because Fill resets row_ to −1.
  const int row = row_;
  // Nothing is refilled when the watch change is not made.
  if (!ToggleCupWatch(g_, key_, g_.pohledkolo, r.match)) return;
  Fill();
  // Without a selection over it the new mark shows at once; the button keeps to the match.
  pohsg_->clearSelection();
  ChooseRow(row);
}

void Tpoharyf::ShowScorers() {
  // The scorer list reads its competition from tabulkarezim when it is built, so the key is set
  // for the duration. The inner scope destroys the dialog before the old mode is restored.
  const Text<4> before = g_.tabulkarezim;
  g_.tabulkarezim = key_;
  {
    Ttslmf scorers(source(), g_, this);
    scorers.exec();
  }
  g_.tabulkarezim = before;
}

void Tpoharyf::ShowGroups(int page) {
  Tlmtabsf groups(source(), g_, key_, page, this);
  groups.exec();
}

void Tpoharyf::ShowNominations() {
  if (nomcb_ == nullptr) return;
  const int index = nomcb_->currentIndex();
  if (index < 0 || index >= static_cast<int>(countries_.size())) return;
  // The squad of the chosen country is opened with the mode argument "2".
  Tnominacf squad(source(), g_, "2", countries_[static_cast<size_t>(index)].kod, this);
  squad.exec();
}

// The page count is at least 1 and the requested page is clamped into range; asking for page 2
// when there is one page shows page 1.
Tlmtabsf::Tlmtabsf(const PictureSource& source, const Game& g, std::string key, int page,
                   QWidget* parent)
    : GameScreen(source, QStringLiteral("skupiny_") + Q(key), parent),
      g_(g),
      key_(std::move(key)),
      pages_(std::max(1, GroupTablePages(g, key_))),
      page_(std::clamp(page, 1, pages_)) {
  SetBackground(archives::kScreens, "lmtabs.jpg");
  SetCaption(Q(GroupTablesCaption(g, key_)));
  // The columns add up to 364, so each grid is 368 wide with its frame.
  constexpr int kColumns[5] = {34, 180, 50, 40, 60};
  constexpr int kRowHeight = 22;
  for (int k = 0; k < 4; ++k) {
    auto* grid = new QTableWidget(this);
    StyleGrid(*grid);
    grid->setColumnCount(5);
    grid->setRowCount(kGroupClubs);
    grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFocusPolicy(Qt::NoFocus);
    int width = 4;
    for (int c = 0; c < 5; ++c) {
      grid->setColumnWidth(c, kColumns[c]);
      width += kColumns[c];
    }
    // Each grid is sized for its header plus four 22-pixel rows and a 4-pixel frame, with scroll
    // bars switched off.
    const int height = grid->horizontalHeader()->sizeHint().height() + 4 * kRowHeight + 4;
    // The four grids form a 2×2 block: x is 30 or 410, and the lower pair sits one grid height
    // plus 40 below y 130.
    grid->setGeometry(k % 2 == 0 ? 30 : 410, k < 2 ? 130 : 130 + height + 40, width, height);
    tables_[static_cast<size_t>(k)] = grid;
  }
  sk2b_ = new PictureButton(source, archives::kButtons, "b_skupiny_eh.gif",
                            QStringLiteral("Skupiny E–H"), this);
  sk2b_->move(60, 555);
  connect(sk2b_, &PictureButton::clicked, this, &Tlmtabsf::SwitchPage);
  // The page switch button is shown only when there is more than one page.
  sk2b_->setVisible(pages_ > 1);
  auto* zpetb =
      new PictureButton(source, archives::kButtons, "b_zpet.gif", QStringLiteral("Zpět"), this);
  zpetb->move(740 - zpetb->width(), 555);
  connect(zpetb, &PictureButton::clicked, this, &Tlmtabsf::CloseScreen);
  Fill();
}

void Tlmtabsf::SwitchPage() {
  if (pages_ < 2) return;
  // The page flips between 1 and 2.
  page_ = page_ == 1 ? 2 : 1;
  Fill();
}

void Tlmtabsf::Fill() {
  // The button names the page it turns to.
  if (page_ == 1) {
    sk2b_->SetPicture(archives::kButtons, "b_skupiny_eh.gif", QStringLiteral("Skupiny E–H"));
  } else {
    sk2b_->SetPicture(archives::kButtons, "b_skupiny_ad.gif", QStringLiteral("Skupiny A–D"));
  }
  const std::vector<GroupTable> groups = GroupTables(g_, key_, page_);
  // When a page holds fewer than four groups, the grids left over are hidden.
  for (size_t k = 0; k < tables_.size(); ++k) tables_[k]->setVisible(k < groups.size());
  for (size_t k = 0; k < tables_.size() && k < groups.size(); ++k) {
    QTableWidget* grid = tables_[k];
    const GroupTable& group = groups[k];
    grid->setHorizontalHeaderLabels({Q(group.letter), QStringLiteral("Tým"), QStringLiteral("Stát"),
                                     QStringLiteral("B"), QStringLiteral("Skóre")});
    for (size_t r = 0; r < group.rows.size(); ++r) {
      const GroupTableRow& row = group.rows[r];
      const QStringList cells = {Q(row.place), Q(row.club), Q(row.country), Q(row.points),
                                 Q(row.score)};
      for (int c = 0; c < 5; ++c) {
        auto* item = new QTableWidgetItem(cells[c]);
        if (c != 1) item->setTextAlignment(Qt::AlignCenter);
        if (row.user) item->setBackground(kUserRow);
        grid->setItem(static_cast<int>(r), c, item);
      }
    }
  }
}

// The competition key is read from tabulkarezim once, when the list is built.
Ttslmf::Ttslmf(const PictureSource& source, Game& g, QWidget* parent)
    : GameScreen(source, QStringLiteral("strelci_") + Q(g.tabulkarezim.str()), parent) {
  SetBackground(archives::kScreens, "prehled.jpg");
  const std::string key = g.tabulkarezim.str();
  SetCaption(Q(CupName(g, key)) + QStringLiteral(" – střelci"));

  auto* picture = new QLabel(this);
  PlacePicture(picture, TryPicture(source, archives::kCaptions, "i_strelci.jpg"), 60,
               kContentTop + 4);

  const std::vector<CupScorerRow> rows = CupScorers(g, key);
  strsg_ = new QTableWidget(this);
  StyleGrid(*strsg_);
  strsg_->setColumnCount(4);
  strsg_->setHorizontalHeaderLabels({QStringLiteral("M"), QStringLiteral("Jméno hráče"),
                                     QStringLiteral("Z týmu"), QStringLiteral("G")});
  // At most 21 rows at once, and wide enough for full names and clubs: the grid widens by the
  // scroll bar when there are more rows.
  constexpr int kRows = 21;
  constexpr int kRowHeight = 19;
  const bool scrolls = rows.size() > kRows;
  strsg_->verticalHeader()->setDefaultSectionSize(kRowHeight);
  strsg_->setFont(look::GameFont(11));
  constexpr int kColumns[4] = {40, 190, 230, 44};
  const int columns = kColumns[0] + kColumns[1] + kColumns[2] + kColumns[3];
  // The columns add up to 504, and 6 is added for the frame. The scroll bar's width is added only
  // when there are more than 21 scorers.
  const int width = columns + 6 + (scrolls ? strsg_->verticalScrollBar()->sizeHint().width() : 0);
  // The height always fits 21 rows of 19 pixels (399) plus the header, whatever the number of
  // scorers.
  const int height = strsg_->horizontalHeader()->sizeHint().height() + kRows * kRowHeight + 4;
  strsg_->setGeometry(60, 128, width, height);
  // The scroll bar is forced on or off so that it matches the width worked out above.
  strsg_->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  for (int c = 0; c < 4; ++c) strsg_->setColumnWidth(c, kColumns[c]);
  strsg_->setRowCount(static_cast<int>(rows.size()));
  for (size_t i = 0; i < rows.size(); ++i) {
    const CupScorerRow& r = rows[i];
    const QStringList cells = {QString::number(r.place) + QLatin1Char('.'), Q(r.name), Q(r.club),
                               QString::number(r.goals)};
    for (int c = 0; c < 4; ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      if (c == 0 || c == 3) item->setTextAlignment(Qt::AlignCenter);
      strsg_->setItem(static_cast<int>(i), c, item);
    }
  }

  auto* zpetb =
      new PictureButton(source, archives::kButtons, "b_zpet.gif", QStringLiteral("Zpět"), this);
  zpetb->move(740 - zpetb->width(), 555);
  connect(zpetb, &PictureButton::clicked, this, &Ttslmf::CloseScreen);
}

}  // namespace dux
