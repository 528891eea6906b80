// The line-up screen.
#include "ui/screens/lineup_screen.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <array>

#include "club/youth_trials.h"
#include "engine/match_lineup.h"
#include "engine/names.h"
#include "frontend/frontend.h"
#include "model/display_text.h"
#include "model/file_error.h"
#include "model/lineup_mode.h"
#include "model/picture_archive.h"
#include "model/squad.h"
#include "model/user_club.h"
#include "odds/match_odds.h"
#include "services/lineup.h"
#include "services/lineup_rules.h"
#include "transfers/exchange.h"
#include "transfers/market_common.h"
#include "transfers/user_market.h"
#include "ui/kit/look.h"
#include "ui/screens/club_matches_view.h"
#include "ui/screens/exchange_dialog.h"
#include "ui/screens/formation_view.h"
#include "ui/screens/market_screens.h"
#include "ui/screens/tactics_dialog.h"
#include "ui/screens/youth_trial_dialog.h"
#include "views/hub.h"

namespace dux {
namespace {

// The slot in `tymy` of the club the squad screen shows, when it plays in the user's league.
int LeagueSlotOfShownClub(const Game& g) {
  // Returns 0 when the shown club's league is not the user's, compared by raw keys. Otherwise it
  // searches slots 1..min(pocettymu, kMaxLeagueClubs) for a matching club code, and a return of 0
  // also means no match.
  if (g.sestavaliga.raw() != g.aktliga.klic.raw()) return 0;
  for (int c = 1; c <= std::min<int>(g.aktliga.pocettymu, kMaxLeagueClubs); ++c) {
    if (g.tymy[c].kod.raw() == g.sestavatym.kod.raw()) return c;
  }
  return 0;
}

// The league of the club the squad screen shows; an opener that names none shows the user's.
Text<10> ShownLeague(const Game& g) {
  // When the opener names no league, the user's league key is used.
  return g.sestavaliga.empty() ? Text<10>(g.aktliga.klic) : g.sestavaliga;
}

// Row backgrounds for starters, substitutes, reserves, the row picked by a click and the row
// preselected by the opener, plus the text colour of players who cannot play. In Fill, the picked
// row wins over the preselected row, and both win over the squad-position colour.
const QColor kStarterRow{0xdc, 0xe8, 0xcf};
const QColor kSubstituteRow{0xf3, 0xe3, 0xb0};
const QColor kReserveRow{0xf4, 0xef, 0xdf};
const QColor kPendingRow{0xe3, 0xb2, 0x3c};
const QColor kPreselectedRow{0xf6, 0xd7, 0x7a};
const QColor kUnfitText{0xb3, 0x36, 0x36};

// One grid column: its header text, its width in pixels and the tooltip that explains the header.
struct Column {
  const char* title;
  int width;
  const char* tip;  // what a short header stands for
};
// The order must match the cells built in Fill. Fill uses index 1 for the name fitting,
// right-aligns indices 9 and up, and colours indices 1 and 8 for unfit players. The widths add up
// to 562 px inside a 586 px grid that has no horizontal scroll bar.
constexpr std::array<Column, 12> kColumns{{
    {"", 24, "Místo v sestavě: 1–11 základní sestava, N1–N5 náhradníci"},
    {"Jméno hráče", 106, "Jméno hráče"},
    {"P", 20, "Post: B brankář, O obránce, Z záložník, U útočník"},
    {"Věk", 30, "Věk hráče"},
    {"FS", 26, "Schopnost 1 (0–50)"},
    {"TS", 26, "Schopnost 2 (0–50)"},
    {"F", 24, "Forma (1–20, 10 je běžná)"},
    {"K", 40, "Kondice (100 % je odpočatý hráč)"},
    {"Stav", 84, "Stav: zranění nebo trest (týdny), hostování, zkouška dorostence"},
    {"Cena", 72, "Tržní cena hráče"},
    {"Plat", 72, "Plat hráče v Ł"},
    {"Sml.", 38, "Smlouva: zbývající roky (u hostování týdny do návratu)"},
}};

// Slots up to kStarters show their number. Bench slots show "N" plus their place on the bench, so
// slot kStarters + 2 reads "N2". Reserves beyond kLastSubstitute show nothing.
QString SlotLabel(int slot) {
  if (slot <= kStarters) return QString::number(slot);
  if (slot <= kLastSubstitute) return QStringLiteral("N%1").arg(slot - kStarters);
  return QString();
}

// A player on loan or on trial shows that status instead of a price. The loan is checked first.
QString ValueText(const Thrac& p) {
  if (IsOnLoan(p)) return QStringLiteral("hostování");
  if (IsOnTrial(p)) return QStringLiteral("Dorostenec");
  return Q(FormatAmount(p.cena));
}

}  // namespace

// Any mode other than the three named ones gets the generic squad title.
QString LineupModeTitle(const std::string& mode) {
  if (mode == kLineupOwnClub) return QStringLiteral("Můj tým");
  if (mode == kLineupMatch) return QStringLiteral("Střídání");
  if (mode == kLineupMatchOpponent) return QStringLiteral("Sestava soupeře");
  return QStringLiteral("Soupiska týmu");
}

// Only occupied starting slots become markers. A player without a post is drawn in the midfield
// row. A plate shows the family name when there is one, otherwise the display name, and the marker
// records whether the player can play.
void PitchView::SetClub(const Ttym& club) {
  markers_.clear();
  for (int i = 1; i <= kStarters; ++i) {
    const Thrac& p = club.hraci[i];
    if (!p.occupied()) continue;
    const std::string family = FamilyName(p.jmeno);
    markers_.push_back({p.post.empty() ? 'Z' : p.post.raw()[0],
                        Q(family.empty() ? DisplayName(p.jmeno) : family), CanPlay(p)});
  }
  update();
}

// Draws the pitch and the starters' markers. Each of the eight stripes is drawn 1 px taller than
// its share, so fractional stripe heights leave no gaps between them.
void PitchView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF field = QRectF(rect()).adjusted(1, 1, -1, -1);
  // Mown stripes, then the lines.
  const int stripes = 8;
  for (int s = 0; s < stripes; ++s) {
    const qreal h = field.height() / stripes;
    p.fillRect(QRectF(field.left(), field.top() + s * h, field.width(), h + 1),
               s % 2 ? look::kGrass : look::kGrassLight);
  }
  p.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
  p.setBrush(Qt::NoBrush);
  const QRectF lines = field.adjusted(6, 6, -6, -6);
  p.drawRect(lines);
  p.drawLine(QPointF(lines.left(), lines.center().y()), QPointF(lines.right(), lines.center().y()));
  p.drawEllipse(lines.center(), 24, 24);
  // The penalty boxes take 55% of the width and 14% of the height of the marked area, one at each
  // end.
  const qreal box_w = lines.width() * 0.55;
  const qreal box_h = lines.height() * 0.14;
  p.drawRect(QRectF(lines.center().x() - box_w / 2, lines.top(), box_w, box_h));
  p.drawRect(QRectF(lines.center().x() - box_w / 2, lines.bottom() - box_h, box_w, box_h));

  // Attack upwards: forwards at the top, the goalkeeper at the bottom.
  const std::array<char, 4> rows{'U', 'Z', 'O', 'B'};
  // Each row's height is a fraction of the marked area, from the top. Markers whose post is none
  // of U, Z, O, B are never drawn.
  const std::array<qreal, 4> heights{0.14, 0.38, 0.64, 0.9};
  p.setFont(look::GameFont(10, true));
  const QFontMetrics metrics(p.font());
  constexpr qreal kDot = 6;      // radius of a player's mark
  constexpr qreal kLabelH = 13;  // height of a name plate
  for (size_t r = 0; r < rows.size(); ++r) {
    std::vector<const Marker*> line;
    for (const Marker& m : markers_) {
      if (m.post == rows[r]) line.push_back(&m);
    }
    // The marks of a row are spread evenly. In the 190 px wide pitch the marked area is 176 px
    // wide, so three marks have a spacing of 44 px and stand at 44, 88 and 132 px from its left
    // edge.
    const qreal spacing = lines.width() / static_cast<qreal>(line.size() + 1);
    // A row of three or more zig-zags: every second mark stands a little higher with its name
    // above it, the others lower with the name below, so each plate touches only its own mark
    // and plates of one height are two marks apart.
    const bool zigzag = line.size() >= 3;
    // With three marks, a zig-zag plate may be min(72, 2·44 − 4) = 72 px wide. With two marks
    // there is no zig-zag: the spacing is about 58.7 px, so the plate is about 54.7 px.
    const qreal plate_w = std::min<qreal>(72, (zigzag ? 2 * spacing : spacing) - 4);
    for (size_t k = 0; k < line.size(); ++k) {
      const bool high = zigzag && k % 2 == 1;
      const qreal x = lines.left() + spacing * static_cast<qreal>(k + 1);
      const qreal y = lines.top() + lines.height() * heights[r] + (zigzag ? (high ? -8 : 8) : 0);
      p.setPen(QPen(look::kNavyDark, 1.5));
      // A mark is red when the player cannot play; a fit goalkeeper is gold and any other fit
      // player navy.
      p.setBrush(line[k]->fit ? (rows[r] == 'B' ? look::kGold : look::kNavy) : look::kRed);
      p.drawEllipse(QPointF(x, y), kDot, kDot);
      // The name is cut to the plate width minus 4 px, and the plate then shrinks to the text plus
      // 8 px.
      const QString name =
          metrics.elidedText(line[k]->name, Qt::ElideRight, static_cast<int>(plate_w) - 4);
      const qreal w = std::min<qreal>(plate_w, metrics.horizontalAdvance(name) + 8);
      // The plate sits 1 px above a high mark, or 1 px below any other mark.
      const QRectF label(x - w / 2, high ? y - kDot - 1 - kLabelH : y + kDot + 1, w, kLabelH);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0, 0, 0, 130));
      p.drawRoundedRect(label, 3, 3);
      p.setPen(look::kWhite);
      p.drawText(label, Qt::AlignCenter, name);
    }
  }
}

// The mode comes from `g.sestavaklic`, and the club from `g.sestavatym`. The mode decides which
// buttons exist and what the hint says.
Tsestavaf::Tsestavaf(const PictureSource& source, Game& g, bool continue_button, QWidget* parent)
    : GameScreen(source, QStringLiteral("sestava"), parent), g_(g), mode_(g.sestavaklic.str()) {
  SetBackground(archives::kScreens, "prehled.jpg");
  SetCaption(LineupModeTitle(mode_) + QStringLiteral(" – ") + Q(g.sestavatym.nazev.str()));

  grid_ = new QTableWidget(this);
  grid_->setGeometry(8, kContentTop, 586, 552 - kContentTop);
  StyleGrid(*grid_);
  grid_->setAlternatingRowColors(false);
  grid_->setFont(look::GameFont(11));
  grid_->verticalHeader()->setMinimumSectionSize(12);
  grid_->verticalHeader()->setDefaultSectionSize(16);
  grid_->setColumnCount(static_cast<int>(kColumns.size()));
  for (size_t c = 0; c < kColumns.size(); ++c) {
    auto* header = new QTableWidgetItem(QString::fromUtf8(kColumns[c].title));
    header->setToolTip(QString::fromUtf8(kColumns[c].tip));
    grid_->setHorizontalHeaderItem(static_cast<int>(c), header);
    grid_->setColumnWidth(static_cast<int>(c), kColumns[c].width);
  }
  // There is no Qt selection: the event filter on the viewport decides between a click and a drag,
  // and the picked row is shown by its colour.
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  grid_->setFocusPolicy(Qt::NoFocus);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->viewport()->installEventFilter(this);

  pitch_ = new PitchView(this);
  pitch_->setGeometry(602, kContentTop, 190, 250);

  info_ = new QLabel(this);
  info_->setGeometry(602, 330, 190, 88);
  info_->setFont(look::GameFont(12));
  info_->setWordWrap(true);
  info_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  info_->setStyleSheet(QStringLiteral(
      "background: rgba(244,239,223,230); border: 2px solid #1f314d; padding: 4px;"));

  hint_ = new QLabel(this);
  hint_->setGeometry(602, 422, 190, 70);
  hint_->setFont(look::GameFont(11));
  hint_->setWordWrap(true);
  hint_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  hint_->setStyleSheet(
      QStringLiteral("color: #1b2430; background: rgba(244,239,223,200); padding: 3px;"));
  // Editable modes explain how to swap players, or how to substitute during a match. Read-only
  // modes say the squad can only be looked at; another league's club also explains why some values
  // are unknown.
  hint_->setText(
      LineupEditable(mode_)
          ? (mode_ == kLineupMatch
                 ? QStringLiteral("Střídání: klikněte na hráče na hřišti a pak na náhradníka.")
                 : QStringLiteral("Výměna: přetáhněte hráče na jiného, nebo klikněte na dva "
                                  "hráče po sobě."))
      : mode_ == kLineupOtherLeagueClub
          // A club file keeps no form, wage or contract: the game keeps them only for the
          // clubs of the user's league.
          ? QStringLiteral("Soupisku cizího týmu si můžete jen prohlédnout. Formu, plat a "
                           "smlouvu hra vede jen u klubů vaší ligy.")
          : QStringLiteral("Soupisku cizího týmu si můžete jen prohlédnout."));

  zpetb_ = new PictureButton(
      source, archives::kButtons, continue_button ? "b_pokracovat.gif" : "b_zpet.gif",
      continue_button ? QStringLiteral("Pokračovat") : QStringLiteral("Zpět"), this);
  // Right-aligned 10 px from the right edge of the 800 px window.
  zpetb_->move(800 - zpetb_->width() - 10, 560);
  connect(zpetb_, &PictureButton::clicked, this, &Tsestavaf::CloseScreen);
  // Only the user's own club gets the automatic line-up, youth trial and tactics buttons.
  if (mode_ == kLineupOwnClub) {
    autob_ = new PictureButton(source, archives::kButtons, "b_sestava.gif",
                               QStringLiteral("Sestava"), this);
    autob_->setToolTip(
        QStringLiteral("Sestaví automaticky nejsilnější sestavu z hráčů, kteří mohou hrát."));
    autob_->move(8, 560);
    connect(autob_, &PictureButton::clicked, this, &Tsestavaf::AutoLineup);
    dorostb_ = new PictureButton(source, "", "", QStringLiteral("Dorostenec"), this);
    dorostb_->setToolTip(QStringLiteral("Vezme mladého hráče na zkoušku."));
    dorostb_->resize(110, 26);
    dorostb_->move(autob_->x() + autob_->width() + 10, 560);
    connect(dorostb_, &PictureButton::clicked, this, &Tsestavaf::TakeYouthTrialist);
    taktikab_ = new PictureButton(source, "", "", QStringLiteral("Taktika"), this);
    taktikab_->setToolTip(QStringLiteral(
        "Styl hry, podíl útoku, rozestavení a hráči, kteří zahrávají standardní situace."));
    taktikab_->resize(110, 26);
    taktikab_->move(800 - taktikab_->width() - 10, 22);
    connect(taktikab_, &PictureButton::clicked, this, &Tsestavaf::ShowTactics);
  }
  // The own club gets the sell button. A mode whose text begins with kLineupLeagueClub, for a club
  // that is not the user's, gets the offer and exchange buttons instead, so at most one of these
  // two sets exists.
  if (mode_ == kLineupOwnClub) {
    prodatb_ = new PictureButton(source, "", "", QStringLiteral("Prodat hráče"), this);
    prodatb_->setToolTip(QStringLiteral("Nabídne vybraného hráče k prodeji na trhu."));
    connect(prodatb_, &PictureButton::clicked, this, &Tsestavaf::ListChosenPlayer);
  } else if (mode_.starts_with(kLineupLeagueClub) && !IsUserClub(g, g.sestavatym)) {
    nabidkab_ = new PictureButton(source, "", "", QStringLiteral("Podat nabídku"), this);
    nabidkab_->setToolTip(QStringLiteral("Nabídne klubu částku za vybraného hráče."));
    connect(nabidkab_, &PictureButton::clicked, this, &Tsestavaf::OfferForChosenPlayer);
    vymenab_ = new PictureButton(source, "", "", QStringLiteral("Nabídnout výměnu"), this);
    vymenab_->setToolTip(
        QStringLiteral("Nabídne klubu jednoho z vašich hráčů za vybraného hráče, s doplatkem."));
    connect(vymenab_, &PictureButton::clicked, this, &Tsestavaf::OfferExchangeForChosenPlayer);
    hint_->setText((mode_ == kLineupOtherLeagueClub
                        ? QStringLiteral("Forma, plat a smlouva jsou známy jen u klubů vaší ligy. ")
                        : QStringLiteral("Soupisku cizího týmu nelze měnit. ")) +
                   QStringLiteral("Klikněte na hráče a pak na jedno z tlačítek níže."));
  }
  // The sell button's hint replaces the own-club hint set earlier.
  if (prodatb_ != nullptr)
    hint_->setText(
        QStringLiteral("Výměna: přetáhněte hráče na jiného, nebo klikněte na dva "
                       "hráče po sobě. Prodej: klikněte na hráče a na „Prodat "
                       "hráče“."));
  // Both buttons take the same place, which works because at most one of them was created.
  for (PictureButton* b : {prodatb_, nabidkab_}) {
    if (b == nullptr) continue;
    b->resize(190, 26);
    b->move(602, 498);
  }
  // A club of the user's league (his own too) has its deals, out of a match.
  if (LeagueSlotOfShownClub(g) >= 1 &&
      (mode_ == kLineupOwnClub || mode_.starts_with(kLineupLeagueClub))) {
    obchodyb_ = new PictureButton(source, "", "", QStringLiteral("Obchody klubu"), this);
    obchodyb_->setToolTip(QStringLiteral("Nákupy, prodeje a výměny, které klub právě jedná."));
    obchodyb_->resize(190, 26);
    obchodyb_->move(602, 528);
    connect(obchodyb_, &PictureButton::clicked, this, &Tsestavaf::ShowDeals);
  }
  // With the exchange button the right-hand column holds three buttons when the deals button
  // exists: offer at 474, exchange at 501 and deals at 528, 27 px apart for 26 px buttons. Without
  // the deals button, the offer and exchange buttons stand at 488 and 520.
  if (vymenab_ != nullptr) {
    // Two or three buttons under the hint: the plates above give up a few pixels.
    info_->setGeometry(602, 330, 190, 76);
    hint_->setGeometry(602, 410, 190, obchodyb_ != nullptr ? 60 : 72);
    nabidkab_->move(602, obchodyb_ != nullptr ? 474 : 488);
    vymenab_->resize(190, 26);
    vymenab_->move(602, obchodyb_ != nullptr ? 501 : 520);
  } else if (obchodyb_ != nullptr && prodatb_ != nullptr) {
    hint_->setGeometry(602, 422, 190, 70);
    prodatb_->move(602, 497);
  }
  auto* formationb = new PictureButton(source, "", "", QStringLiteral("Rozestavení"), this);
  formationb->resize(120, 26);
  formationb->move(440, 560);
  connect(formationb, &PictureButton::clicked, this, &Tsestavaf::ShowFormation);
  // The club's match list needs a slot in the user's league, so it is offered only for such a
  // club.
  if (LeagueSlotOfShownClub(g) >= 1) {
    auto* matchesb = new PictureButton(source, "", "", QStringLiteral("Zápasy"), this);
    matchesb->resize(90, 26);
    matchesb->move(570, 560);
    connect(matchesb, &PictureButton::clicked, this, &Tsestavaf::ShowClubMatches);
  }
  // The opener may name a player to show first (a search result).
  if (g.sestavahrac >= 1 && g.sestavahrac <= PlayerCount(g.sestavatym))
    preselected_ = g.sestavahrac;
  // The match chances bar exists only for the own club. UpdateOdds does nothing while `sance_` is
  // null.
  if (mode_ == kLineupOwnClub) {
    sance_ = new QLabel(this);
    sance_->setGeometry(8, 50, 784, 22);
    sance_->setFont(look::GameFont(11, true));
    sance_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sance_->setStyleSheet(QStringLiteral(
        "color: #ffffff; background: rgba(18,28,44,190); border-radius: 4px; padding: 0 6px;"));
    sance_->hide();
  }
  // The grid must be filled before it can scroll to the preselected row; slot s is on row s − 1.
  Fill();
  if (preselected_ > 0)
    grid_->scrollToItem(grid_->item(preselected_ - 1, 1), QAbstractItemView::PositionAtCenter);
}

void Tsestavaf::ShowFormation() {
  Trozestf view(source(), g_.sestavatym, g_.sestavaliga.str(), this);
  view.exec();
}

// The panel is destroyed at the end of the inner block. The grid is then rebuilt from the club as
// the panel left it, and any half-made pick is dropped.
void Tsestavaf::ShowTactics() {
  {
    Ttaktikaf panel(source(), g_, g_.sestavatym, this);
    CentreOnScreen(panel);
    panel.exec();
  }
  pending_ = 0;
  Fill();
}

// The deals window runs inside HandOverToDealsScreen's callback. Afterwards the grid is rebuilt,
// because the deals may have changed the squad.
void Tsestavaf::ShowDeals() {
  const int slot = LeagueSlotOfShownClub(g_);
  if (slot < 1) return;
  HandOverToDealsScreen(g_, slot, [&] {
    Tobchodyf deals(source(), g_, slot, this);
    deals.exec();
  });
  pending_ = 0;
  Fill();
}

void Tsestavaf::ShowClubMatches() {
  const int slot = LeagueSlotOfShownClub(g_);
  if (slot < 1) return;
  Tzapsf view(source(), g_, slot, this);
  view.exec();
}

// Every call rebuilds all items from the club and then refreshes the pitch, the info plate, the
// match hint and the odds.
void Tsestavaf::Fill() {
  const Ttym& club = g_.sestavatym;
  const int count = PlayerCount(club);
  grid_->setRowCount(count);
  for (int s = 1; s <= count; ++s) {
    const Thrac& p = club.hraci[s];
    const int row = s - 1;
    // Form is unset until the club's first match day, and a club of another league has no
    // wage or contract in its file: those show as unknown, not as 0.
    const QString unknown = QStringLiteral("–");
    const bool other_league = mode_ == kLineupOtherLeagueClub;
    const QStringList cells = {
        SlotLabel(s), Q(DisplayName(p.jmeno)), Q(p.post.str()), QString::number(p.vek),
        QString::number(p.schopnost1), QString::number(p.schopnost2),
        p.forma > 0 ? QString::number(p.forma) : unknown,
        // Condition is first set by the week; until then it is unknown.
        p.kondice > 0 ? QString::number(static_cast<int>(p.kondice)) + QStringLiteral("%")
                      : QStringLiteral("–"),
        Q(PlayerStatusText(p)), ValueText(p),
        other_league && p.plat == 0 ? unknown : Q(FormatAmount(p.plat)),
        other_league && p.smlouva == 0 ? unknown : QString::number(p.smlouva)};
    const QColor background = s == pending_          ? kPendingRow
                              : s == preselected_    ? kPreselectedRow
                              : s <= kStarters       ? kStarterRow
                              : s <= kLastSubstitute ? kSubstituteRow
                                                     : kReserveRow;
    const bool unfit = !CanPlay(p);
    for (int c = 0; c < cells.size(); ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      item->setBackground(background);
      if (c >= 2) item->setTextAlignment(Qt::AlignCenter);
      if (c >= 9) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The slot and name columns are bold for every player up to the last substitute.
      if (c == 0 || c == 1) item->setFont(look::GameFont(11, s <= kLastSubstitute));
      // A long name shrinks to fit its column rather than losing its end; one that fits at no
      // size is given with the initial of its given name ("W. Nascimento").
      if (c == 1) {
        // The name tries 10, 9 and then 8 px fonts until it fits the 98 px room. If it still does
        // not fit, the short form replaces it, and the full name stays as the tooltip.
        const int room = kColumns[1].width - 8;
        for (int px = 10; px >= 8 && QFontMetrics(item->font()).horizontalAdvance(cells[c]) > room;
             --px)
          item->setFont(look::GameFont(px, s <= kLastSubstitute));
        if (QFontMetrics(item->font()).horizontalAdvance(cells[c]) > room)
          item->setText(Q(ShortName(p.jmeno)));
        item->setToolTip(cells[c]);
      }
      // Players who cannot play are shown in red in the name and status columns only.
      if (unfit && (c == 1 || c == 8)) item->setForeground(kUnfitText);
      grid_->setItem(row, c, item);
    }
  }
  pitch_->SetClub(club);
  // Counts how many of the starting slots hold a player who can play; each CanPlay result adds 1
  // or 0.
  int starters_fit = 0;
  for (int i = 1; i <= kStarters; ++i) starters_fit += CanPlay(club.hraci[i]);
  info_->setText(
      QStringLiteral("<b>Rozestavení %1</b><br>Hráčů v kádru: %2<br>Připraveno: %3 z 11<br>%4")
          .arg(Q(FormationText(club)))
          .arg(count)
          .arg(starters_fit)
          .arg(Q(club.stadion.str())));
  // In a match, the hint is rewritten on every fill so that the substitutions left stay current.
  if (mode_ == kLineupMatch) {
    hint_->setText(QStringLiteral("Střídání: klikněte na hráče na hřišti a pak na náhradníka. "
                                  "Zbývá střídání: %1.")
                       .arg(SubstitutionsLeft(g_)));
  }
  UpdateOdds();
}

// The key joins the names in slots 1..kLastSubstitute, separated by '|'. An unchanged key returns
// at once, so the chances are computed again only when the eleven or the bench change. When there
// is no coming match, the running task is stopped and the bar hidden.
void Tsestavaf::UpdateOdds() {
  if (sance_ == nullptr) return;
  // The eleven and the bench as they stand: the chances change only when these do.
  std::string key;
  for (int s = 1; s <= kLastSubstitute; ++s) {
    key.append(g_.sestavatym.hraci[s].jmeno.raw());
    key += '|';
  }
  if (key == odds_key_) return;
  odds_key_ = key;
  std::optional<ComingMatch> match = UserComingMatch(g_, g_.sestavatym);
  if (!match) {
    odds_task_.Stop();
    sance_->hide();
    return;
  }
  // The job is shared into the task's lambda, so it lives as long as the task does. When `own` is
  // 1 the user's club is at home, so the opponent is the away club.
  auto job = std::make_shared<MatchOddsJob>(g_, match->home, match->away, match->code);
  const int own = match->own;
  const QString opponent = Q((own == 1 ? match->away : match->home).nazev.str());
  sance_->setText(QStringLiteral("Šance se počítají…"));
  sance_->show();
  odds_task_.Start([this, job, own, opponent](const std::atomic<bool>& stop) {
    const MatchOdds odds = job->Run(kOddsRuns, kOddsSeed, [&stop](int) { return !stop; });
    // A stopped run throws its result away. A finished run posts the text back to the bar through
    // the task.
    if (stop) return;
    odds_task_.Post([this, odds, own, opponent] {
      sance_->setText(QStringLiteral("Soupeř %1 · ").arg(opponent) + Q(OddsCaption(odds, own)) +
                      QStringLiteral(" · ") + Q(LikeliestScoresText(odds, 2)));
    });
  });
}

// During a watched match, an exchange follows the substitution rules. The grid is rebuilt only
// when the exchange happened.
void Tsestavaf::Swap(int a, int b) {
  // During a watched match an exchange is a substitution, with the match's own rules.
  const bool done = mode_ == kLineupMatch ? MakeSubstitution(g_, a, b)
                                          : SwapSquadSlots(g_.sestavatym, mode_, a, b);
  if (done) Fill();
}

bool Tsestavaf::CanSwap(int a, int b) const {
  return mode_ == kLineupMatch ? CanSubstitute(g_, a, b) : CanSwapSlots(g_.sestavatym, mode_, a, b);
}

// In read-only modes a click picks a player for an offer or drops the pick. In editable modes the
// first click picks a player and a click on the same row drops the pick. A click on a different
// row swaps the two players when the swap is allowed; otherwise that row becomes the new pick.
void Tsestavaf::ClickRow(int row) {
  const int slot = row + 1;
  if (slot < 1 || slot > PlayerCount(g_.sestavatym)) return;
  if (!LineupEditable(mode_)) {
    // Another club's player is only chosen, for an offer.
    pending_ = pending_ == slot ? 0 : slot;
    Fill();
    return;
  }
  if (pending_ == 0) {
    pending_ = slot;
  } else if (pending_ == slot) {
    pending_ = 0;
  } else {
    const int first = pending_;
    pending_ = 0;
    if (!CanSwap(first, slot)) {
      pending_ = slot;
    } else {
      Swap(first, slot);
      return;
    }
  }
  Fill();
}

// Rows are 0-based and slots 1-based. A drag drops any pick and tries the swap directly, without
// the CanSwap check that a click makes.
void Tsestavaf::DragRow(int from, int to) {
  if (!LineupEditable(mode_)) return;
  pending_ = 0;
  Swap(from + 1, to + 1);
}

// The room check comes before the dialog. The dialog's result is read before it is destroyed, and
// a length of 0 means the user cancelled.
void Tsestavaf::TakeYouthTrialist() {
  if (!CheckRoomForTrialist(g_, g_.sestavatym)) return;
  int weeks = 0;
  std::string position;
  {
    Tdorostf dialog(source(), *g_.frontend, this);
    CentreOnScreen(dialog);
    dialog.exec();
    weeks = dialog.length();
    position = dialog.position();
  }
  if (weeks == 0) return;  // cancelled
  try {
    TakeOnTrial(g_, g_.sestavatym, position, weeks);
  } catch (const FileError& e) {
    g_.frontend->MessageDialog("Dorost", std::string("Dorostence nelze vytvořit: ") + e.what(),
                               "OK");
  }
  pending_ = 0;
  Fill();
}

// Selling needs a picked player; the pick is dropped and the grid rebuilt after the player is
// listed.
void Tsestavaf::ListChosenPlayer() {
  if (pending_ == 0) {
    g_.frontend->MessageDialog("Prodat hráče", "Nejdříve klikněte na hráče, kterého chcete prodat.",
                               "OK");
    return;
  }
  ListUserPlayer(g_, g_.sestavatym, pending_);
  pending_ = 0;
  Fill();
}

void Tsestavaf::OfferForChosenPlayer() {
  if (pending_ == 0) {
    g_.frontend->MessageDialog("Podat nabídku", "Nejdříve klikněte na hráče, o kterého máte zájem.",
                               "OK");
    return;
  }
  // The offer names the shown club's league, or the user's league when the opener named none.
  OfferForPlayer(g_, g_.sestavatym, ShownLeague(g_), pending_);
  pending_ = 0;
  Fill();
}

void Tsestavaf::OfferExchangeForChosenPlayer() {
  if (pending_ == 0) {
    g_.frontend->MessageDialog("Nabídnout výměnu",
                               "Nejdříve klikněte na hráče, o kterého máte zájem.", "OK");
    return;
  }
  // The offer names the shown club by its key, of the user's league or of another: the engine
  // finds the club and the player again on each transfer day.
  const Ttym& partner = g_.sestavatym;
  const Text<10> liga = ShownLeague(g_);
  // What rules out the wanted player is said before the user chooses his own.
  if (const std::string refusal = WantedPlayerRefusal(g_, partner, liga, pending_);
      !refusal.empty()) {
    // An empty refusal text means the wanted player may be exchanged, so the dialog opens.
    g_.frontend->MessageDialog("Nabídnout výměnu", refusal, "OK");
    return;
  }
  int own = 0;
  int32_t doplatek1 = 0;
  int32_t doplatek2 = 0;
  {
    // The dialog returns own slot 0 when cancelled, in which case nothing is proposed. Its two
    // supplements are passed on unchanged.
    Tvymenaf dialog(source(), g_, partner, liga, pending_, this);
    CentreOnScreen(dialog);
    dialog.exec();
    own = dialog.own_slot();
    doplatek1 = dialog.doplatek1();
    doplatek2 = dialog.doplatek2();
  }
  if (own == 0) return;  // cancelled
  ProposeExchange(g_, own, partner, liga, pending_, doplatek1, doplatek2);
  pending_ = 0;
  Fill();
}

// The squad order is compared before and after the automatic line-up, to tell whether anything
// moved.
void Tsestavaf::AutoLineup() {
  const std::vector<std::string> before = SquadOrder(g_.sestavatym);
  AutoManageLineup(g_);
  pending_ = 0;
  Fill();
  // A press that changes nothing says so, rather than leaving the player to wonder.
  if (SquadOrder(g_.sestavatym) == before)
    hint_->setText(QStringLiteral("Sestava je už nejlepší: všichni hráči v ní mohou hrát."));
}

// On the grid's viewport, a press only records its row, and the release decides: the same row is a
// click, another row is a drag. A release outside the rows, or without a recorded press, does
// nothing. Both events are consumed, so the table's own click handling never runs.
bool Tsestavaf::eventFilter(QObject* watched, QEvent* event) {
  if (watched != grid_->viewport()) return GameScreen::eventFilter(watched, event);
  if (event->type() == QEvent::MouseButtonPress) {
    auto* e = static_cast<QMouseEvent*>(event);
    press_row_ = grid_->rowAt(e->position().toPoint().y());
    return true;
  }
  if (event->type() == QEvent::MouseButtonRelease) {
    auto* e = static_cast<QMouseEvent*>(event);
    const int row = grid_->rowAt(e->position().toPoint().y());
    const int from = press_row_;
    press_row_ = -1;
    if (from < 0 || row < 0) return true;
    if (row != from) {
      DragRow(from, row);
    } else {
      ClickRow(row);
    }
    return true;
  }
  return GameScreen::eventFilter(watched, event);
}

// Tsestavaf takes no club, mode or league. It reads `g.sestavatym` and `g.sestavaklic`, and the
// arguments here reach the game only through HandOverToLineupScreen, inside whose callback the
// screen runs.
void OpenLineupScreen(const PictureSource& source, Game& g, Ttym& club, const std::string& mode,
                      std::string_view league, QWidget* parent) {
  HandOverToLineupScreen(g, club, mode, league, [&] {
    Tsestavaf lineup(source, g, false, parent);
    lineup.exec();
  });
}

}  // namespace dux
