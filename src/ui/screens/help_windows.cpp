/*
 * Builds three read-only windows on the game screen base: the abbreviation help, the searchable
 * manual and the two-page credits. Each window reads its text file in its constructor. A FileError
 * is caught and replaced by one line quoting the error, so the window still opens. The grids come
 * from one factory that makes headerless, unselectable and uneditable tables in the paper style,
 * filled a row at a time by AddRow. Each window ends with the same back button that closes the
 * screen.
 */
#include "ui/screens/help_windows.h"

#include <QHeaderView>
#include <QTextCursor>
#include <QTextDocument>

#include "model/file_error.h"
#include "model/help_files.h"
#include "model/picture_archive.h"
#include "ui/kit/look.h"

namespace dux {
namespace {

const QString kPaperStyle =
    QStringLiteral("background: #f4efdf; color: #1b2430; border: 2px solid #1f314d;");

// Right edge at x = 760, at the same height in every window, and wired to CloseScreen. It is
// parented to the screen, so Qt deletes it with the window.
PictureButton* BackButton(const PictureSource& source, GameScreen* screen) {
  auto* zpetb =
      new PictureButton(source, archives::kButtons, "b_zpet.gif", QStringLiteral("Zpět"), screen);
  zpetb->move(760 - zpetb->width(), 555);
  QObject::connect(zpetb, &PictureButton::clicked, screen, &GameScreen::CloseScreen);
  return zpetb;
}

// Starts with zero rows for AddRow to grow. NoEditTriggers, NoSelection and NoFocus make the table
// display-only.
QTableWidget* TextGrid(GameScreen* screen, int columns) {
  auto* grid = new QTableWidget(0, columns, screen);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setFont(look::GameFont(12));
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  grid->setFocusPolicy(Qt::NoFocus);
  grid->setShowGrid(false);
  grid->setWordWrap(true);
  grid->setStyleSheet(QStringLiteral("QTableWidget { ") + kPaperStyle + QStringLiteral(" }"));
  return grid;
}

// Appends one row. Cells beyond the column count are dropped, and columns without a cell get no
// item (item() returns null for them).
void AddRow(QTableWidget& grid, const QStringList& cells) {
  const int row = grid.rowCount();
  grid.insertRow(row);
  for (int c = 0; c < cells.size() && c < grid.columnCount(); ++c) {
    grid.setItem(row, c, new QTableWidgetItem(cells[c]));
  }
}

// A file the window cannot read fills it with one line saying so.
QString Unreadable(const FileError& e) {
  return QStringLiteral("Text nelze načíst: ") + QString::fromUtf8(e.what());
}

}  // namespace

Tnapovedaf::Tnapovedaf(const PictureSource& source, const std::filesystem::path& file,
                       QWidget* parent)
    : GameScreen(source, QStringLiteral("napoveda"), parent) {
  SetBackground(archives::kScreens, "prehled.jpg");
  SetCaption(QStringLiteral("Nápověda – zkratky v tabulkách"));
  grid_ = TextGrid(this, 2);
  // The grid runs from 10 px below the content top down to y = 540, above the back button at 555.
  grid_->setGeometry(120, kContentTop + 10, 560, 540 - kContentTop - 10);
  grid_->setColumnWidth(0, 90);
  grid_->horizontalHeader()->setStretchLastSection(true);
  try {
    for (const HelpRow& row : ReadHelpRows(file)) {
      // The abbreviation column is bold. item(row, 0) exists, because AddRow has just filled both
      // columns.
      AddRow(*grid_, {Q(row.abbreviation), Q(row.meaning)});
      QFont bold = grid_->font();
      bold.setBold(true);
      grid_->item(grid_->rowCount() - 1, 0)->setFont(bold);
    }
  } catch (const FileError& e) {
    // The error line goes into the meaning column, leaving the abbreviation empty.
    AddRow(*grid_, {QString(), Unreadable(e)});
  }
  BackButton(source, this);
}

Tnavodf::Tnavodf(const PictureSource& source, const std::filesystem::path& file, QWidget* parent)
    : GameScreen(source, QStringLiteral("navod"), parent) {
  SetBackground(archives::kLargeScreens, "navod.jpg");
  SetCaption(QStringLiteral("Návod ke hře"));
  text_ = new QTextBrowser(this);
  text_->setGeometry(40, kContentTop + 40, 720, 540 - kContentTop - 40);
  text_->setFont(look::GameFont(12));
  // Off, so a clicked link does not replace the manual in the browser.
  text_->setOpenLinks(false);
  text_->setStyleSheet(QStringLiteral("QTextBrowser { ") + kPaperStyle +
                       QStringLiteral(" padding: 8px; }"));
  try {
    // ReadManual's bytes are taken as UTF-8 by fromStdString and rendered as Markdown.
    text_->setMarkdown(QString::fromStdString(ReadManual(file)));
  } catch (const FileError& e) {
    text_->setPlainText(Unreadable(e));
  }

  auto* label = new QLabel(QStringLiteral("Hledat v návodu:"), this);
  label->setFont(look::GameFont(12, true));
  label->setStyleSheet(QStringLiteral("color: #ffffff; background: transparent;"));
  label->setGeometry(40, kContentTop + 6, 140, 26);
  hledat_ = new QLineEdit(this);
  hledat_->setFont(look::GameFont(12));
  hledat_->setGeometry(180, kContentTop + 6, 300, 26);
  auto* hledatb =
      new PictureButton(source, archives::kButtons, "b_hledat.gif", QStringLiteral("Hledat"), this);
  hledatb->move(490, kContentTop + 4);
  stav_ = new QLabel(this);
  stav_->setFont(look::GameFont(12));
  stav_->setStyleSheet(QStringLiteral("color: #f2c14e; background: transparent;"));
  // The status label starts 10 px right of the search button and takes the rest of a 250 px strip
  // beyond it.
  stav_->setGeometry(500 + hledatb->width(), kContentTop + 6, 250 - hledatb->width(), 26);
  // Both the button and Enter search for the field's text as it is at that moment.
  const auto search = [this] { Find(hledat_->text()); };
  connect(hledatb, &PictureButton::clicked, this, search);
  connect(hledat_, &QLineEdit::returnPressed, this, search);
  BackButton(source, this);
  hledat_->setFocus();
}

// Blank or whitespace-only text clears the status and returns false without moving. find searches
// forward from the current cursor, so repeated calls step through the occurrences.
bool Tnavodf::Find(const QString& text) {
  stav_->clear();
  if (text.trimmed().isEmpty()) return false;
  if (text_->find(text)) return true;
  // From the top again: the search goes round the manual.
  QTextCursor top = text_->textCursor();
  // The cursor is moved to the start so the second find covers the part above the last match.
  top.movePosition(QTextCursor::Start);
  text_->setTextCursor(top);
  if (text_->find(text)) return true;
  stav_->setText(QStringLiteral("Nenalezeno."));
  return false;
}

Tautorif::Tautorif(const PictureSource& source, const std::filesystem::path& data_root,
                   QWidget* parent)
    : GameScreen(source, QStringLiteral("autori"), parent) {
  SetBackground(archives::kLargeScreens, "credits.jpg");
  SetCaption(QStringLiteral("Autoři"));
  // Pointers to both members let the loop store page k in page1_ or page2_.
  QTableWidget** pages[] = {&page1_, &page2_};
  for (int k = 0; k < 2; ++k) {
    QTableWidget* page = TextGrid(this, 1);
    *pages[k] = page;
    page->setGeometry(40 + k * 370, kContentTop + 20, 350, 440);
    page->horizontalHeader()->setStretchLastSection(true);
    // k = 0 reads data/tab1.dux into the left page at x = 40, and k = 1 reads data/tab2.dux into
    // the right page at x = 410.
    const auto file = data_root / "data" / ("tab" + std::to_string(k + 1) + ".dux");
    try {
      for (const std::string& line : ReadCreditsPage(file)) AddRow(*page, {Q(line)});
    } catch (const FileError& e) {
      AddRow(*page, {Unreadable(e)});
    }
    // Centred lines of one height; a line after an empty one heads its group.
    for (int row = 0; row < page->rowCount(); ++row) {
      page->setRowHeight(row, 24);
      QTableWidgetItem* item = page->item(row, 0);
      if (item == nullptr) continue;
      item->setTextAlignment(Qt::AlignCenter);
      const QTableWidgetItem* above = row > 0 ? page->item(row - 1, 0) : nullptr;
      // Bold for the first row and for any row below an empty or missing item. These rows head
      // their groups.
      if (row == 0 || above == nullptr || above->text().isEmpty()) {
        QFont heading = page->font();
        heading.setBold(true);
        item->setFont(heading);
      }
    }
  }
  BackButton(source, this);
}

}  // namespace dux
