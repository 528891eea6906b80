// The nominations window.
#include "ui/screens/nomination_view.h"

#include <QHeaderView>
#include <algorithm>

#include "frontend/frontend.h"
#include "model/file_error.h"
#include "model/national_formation_file.h"
#include "model/picture_archive.h"
#include "ui/kit/look.h"

namespace dux {
namespace {

// Background for rows whose own_club flag is set.
const QColor kOwnClubRow{0xc9, 0xd9, 0xef};
constexpr int kRowHeight = 16;
// One width per column, in header order. Their sum plus 4 sets the table's width: 686 + 4 = 690
// with these values.
constexpr std::array<int, kNominationColumns> kWidths = {150, 22, 40, 28, 84, 26, 26,
                                                         26,  26, 26, 26, 26, 30, 150};

}  // namespace

// Key "2" adds a country label and combo above the table and moves the table down 32 pixels. Any
// other key fills the table once from the nominated squad and leaves nomcb_ null.
Tnominacf::Tnominacf(const PictureSource& source, const Game& g, std::string key, Text<3> country,
                     QWidget* parent)
    : GameScreen(source, QStringLiteral("nominace") + Q(key), parent), g_(g) {
  SetBackground(archives::kScreens, "prehled.jpg");
  const bool squads = key == "2";
  int top = kContentTop + 4;
  if (squads) {
    auto* label = new QLabel(QStringLiteral("Reprezentace:"), this);
    label->setFont(look::GameFont(12, true));
    label->setStyleSheet(
        QStringLiteral("color: #1b2430; background: rgba(244,239,223,210);"
                       " padding: 2px 6px;"));
    label->setGeometry(40, top, 120, 26);
    nomcb_ = new QComboBox(this);
    nomcb_->setFont(look::GameFont(12));
    nomcb_->setGeometry(166, top, 260, 26);
    top += 32;
  }

  hraci_ = new QTableWidget(this);
  StyleGrid(*hraci_);
  hraci_->setFont(look::GameFont(11));
  hraci_->setAlternatingRowColors(false);
  hraci_->verticalHeader()->setMinimumSectionSize(12);
  hraci_->verticalHeader()->setDefaultSectionSize(kRowHeight);
  hraci_->setColumnCount(kNominationColumns);
  // Starts at 4 for the frame, so the fixed-width table fits its columns without a horizontal
  // scroll bar.
  int width = 4;
  for (int c = 0; c < kNominationColumns; ++c) {
    auto* header = new QTableWidgetItem(QString::fromUtf8(kNominationHeaders[c]));
    header->setToolTip(QString::fromUtf8(kNominationHeaderTips[c]));
    hraci_->setHorizontalHeaderItem(c, header);
    hraci_->setColumnWidth(c, kWidths[static_cast<size_t>(c)]);
    width += kWidths[static_cast<size_t>(c)];
  }
  hraci_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  hraci_->horizontalHeader()->setStretchLastSection(true);
  hraci_->setSelectionBehavior(QAbstractItemView::SelectRows);
  hraci_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Tall enough for the header and kNationalSquad rows, but the table's bottom never goes past y
  // 548, above the button row.
  const int height = std::min(
      hraci_->horizontalHeader()->sizeHint().height() + kNationalSquad * kRowHeight + 4, 548 - top);
  hraci_->setGeometry((kGameWidth - width) / 2, top, width, height);

  empty_ = new QLabel(this);
  // An overlay inside the table, 20 pixels in from each side and 40 below its top. It is shown
  // when the view has no rows or a file cannot be read.
  empty_->setGeometry((kGameWidth - width) / 2 + 20, top + 40, width - 40, 50);
  empty_->setFont(look::GameFont(13, true));
  empty_->setWordWrap(true);
  empty_->setAlignment(Qt::AlignCenter);
  empty_->setStyleSheet(QStringLiteral("color: #1b2430; background: rgba(244,239,223,230);"));
  empty_->hide();

  auto* zpetb =
      new PictureButton(source, archives::kButtons, "b_zpet.gif", QStringLiteral("Zpět"), this);
  zpetb->move(760 - zpetb->width(), 555);
  connect(zpetb, &PictureButton::clicked, this, &Tnominacf::CloseScreen);

  if (!squads) {
    Fill(BuildNominatedSquad(g));
    return;
  }
  try {
    countries_ = FiledSquadCountries(g);
  } catch (const FileError& e) {
    // On a file error the combo stays empty and unconnected, and only the message shows.
    SetCaption(QStringLiteral("Soupisky"));
    empty_->setText(QStringLiteral("Soupisky se nepodařilo načíst: ") + Q(std::string(e.what())));
    empty_->show();
    return;
  }
  // Falls back to OpeningSquadCountry when no country is given or the file does not list it. If
  // nothing matches below, opening stays 0, the first country.
  if (country.empty() || std::none_of(countries_.begin(), countries_.end(),
                                      [&](const NominationCountry& c) { return c.kod == country; }))
    country = OpeningSquadCountry(g, countries_);
  int opening = 0;
  for (size_t i = 0; i < countries_.size(); ++i) {
    nomcb_->addItem(Q(countries_[i].name));
    if (countries_[i].kod == country) opening = static_cast<int>(i);
  }
  // Connected only after the items are added. When opening is 0, setCurrentIndex changes nothing
  // and emits no signal, so ChooseCountry is also called directly.
  connect(nomcb_, &QComboBox::currentIndexChanged, this, &Tnominacf::ChooseCountry);
  nomcb_->setCurrentIndex(opening);
  ChooseCountry(opening);
}

void Tnominacf::ChooseCountry(int index) {
  // An out-of-range index, such as −1 from an empty combo, shows an empty table under the
  // "Soupisky" caption.
  if (index < 0 || index >= static_cast<int>(countries_.size())) {
    Fill(NominationView{"Soupisky", {}});
    return;
  }
  try {
    Fill(BuildFiledSquad(g_, countries_[static_cast<size_t>(index)].kod));
  } catch (const FileError& e) {
    // Fill sets the default no-squad text and makes empty_ visible, because the view has no rows.
    // The error text set next replaces that default.
    Fill(NominationView{"Soupisky", {}});
    empty_->setText(QStringLiteral("Soupisku se nepodařilo načíst: ") + Q(std::string(e.what())));
  }
}

void Tnominacf::Fill(const NominationView& view) {
  SetCaption(Q(view.caption));
  // clearContents deletes the previous items. setRowCount then sizes the table to the new view,
  // which may have zero rows.
  hraci_->clearContents();
  hraci_->setRowCount(static_cast<int>(view.rows.size()));
  for (size_t r = 0; r < view.rows.size(); ++r) {
    const NominationRow& row = view.rows[r];
    for (int c = 0; c < kNominationColumns; ++c) {
      auto* item = new QTableWidgetItem(Q(row.cells[static_cast<size_t>(c)]));
      // The first and last columns are left-aligned text, column 4 is right-aligned, and all the
      // others are centred.
      const bool text = c == 0 || c == kNominationColumns - 1;
      item->setTextAlignment((text     ? Qt::AlignLeft
                              : c == 4 ? Qt::AlignRight
                                       : Qt::AlignCenter) |
                             Qt::AlignVCenter);
      if (row.own_club) item->setBackground(kOwnClubRow);
      hraci_->setItem(static_cast<int>(r), c, item);
    }
  }
  // Reset on every fill, so an earlier error text does not linger. It shows only when there are no
  // rows.
  empty_->setText(QStringLiteral("Soupiska této reprezentace není k dispozici."));
  empty_->setVisible(view.rows.empty());
}

}  // namespace dux
