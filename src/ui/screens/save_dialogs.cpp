// The save and load dialogs.
#include "ui/screens/save_dialogs.h"

#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QRandomGenerator>
#include <chrono>

#include "frontend/frontend.h"
#include "model/picture_archive.h"
#include "ui/kit/look.h"

namespace dux {
namespace {

// For example, season 3 in year 2001 gives "3. (2001/2002)". A year of 0 leaves just "3.".
QString SeasonText(const SaveSummary& s) {
  QString text = QString::number(s.season) + QStringLiteral(".");
  if (s.year != 0)
    text += QStringLiteral(" (") + QString::number(s.year) + QStringLiteral("/") +
            QString::number(s.year + 1) + QStringLiteral(")");
  return text;
}

// The saves of the folder, one row each: name, club, season, week, date.
void FillSaves(QTableWidget& grid, const std::vector<SaveListEntry>& saves) {
  grid.setColumnCount(5);
  grid.setHorizontalHeaderLabels({QStringLiteral("Uložená hra"), QStringLiteral("Klub"),
                                  QStringLiteral("Sezóna"), QStringLiteral("Týden"),
                                  QStringLiteral("Uloženo")});
  grid.setColumnWidth(0, 170);
  grid.setColumnWidth(1, 190);
  grid.setColumnWidth(2, 110);
  grid.setColumnWidth(3, 55);
  grid.horizontalHeader()->setStretchLastSection(true);
  grid.setSelectionBehavior(QAbstractItemView::SelectRows);
  grid.setSelectionMode(QAbstractItemView::SingleSelection);
  grid.setRowCount(static_cast<int>(saves.size()));
  for (size_t i = 0; i < saves.size(); ++i) {
    const int row = static_cast<int>(i);
    const SaveListEntry& e = saves[i];
    grid.setItem(row, 0, new QTableWidgetItem(Q(e.name)));
    // A save without a summary shows "poškozená" with the error as its tooltip, and its season and
    // week cells stay empty.
    if (e.summary) {
      grid.setItem(row, 1, new QTableWidgetItem(Q(e.summary->club)));
      grid.setItem(row, 2, new QTableWidgetItem(SeasonText(*e.summary)));
      grid.setItem(row, 3, new QTableWidgetItem(QString::number(e.summary->week)));
    } else {
      auto* damaged = new QTableWidgetItem(QStringLiteral("poškozená"));
      damaged->setToolTip(Q(e.error));
      grid.setItem(row, 1, damaged);
    }
    grid.setItem(row, 4, new QTableWidgetItem(SavedAt(e.time)));
  }
}

// Below the saves: each season snapshot of the career folder, to play its season again.
void AddSnapshots(QTableWidget& grid, const std::vector<SnapshotEntry>& snapshots) {
  // Snapshot rows are appended after the save rows. Tnahratf::Load relies on this order to tell
  // the two kinds of row apart by index.
  const int first = grid.rowCount();
  grid.setRowCount(first + static_cast<int>(snapshots.size()));
  for (size_t i = 0; i < snapshots.size(); ++i) {
    const int row = first + static_cast<int>(i);
    const SnapshotEntry& e = snapshots[i];
    grid.setItem(
        row, 0,
        new QTableWidgetItem(QStringLiteral("Hrát znovu od sezóny ") + QString::number(e.season)));
    if (e.info) {
      grid.setItem(row, 1, new QTableWidgetItem(Q(e.info->club)));
      // A SaveSummary is filled just enough for SeasonText to format the snapshot's season and
      // year.
      SaveSummary s;
      s.season = e.info->season;
      s.year = e.info->year;
      grid.setItem(row, 2, new QTableWidgetItem(SeasonText(s)));
      // Every snapshot is listed at week 1.
      grid.setItem(row, 3, new QTableWidgetItem(QStringLiteral("1")));
    } else {
      auto* damaged = new QTableWidgetItem(QStringLiteral("poškozený"));
      damaged->setToolTip(Q(e.error));
      grid.setItem(row, 1, damaged);
    }
    // The error_code overload of last_write_time does not throw when the file's time cannot be
    // read.
    std::error_code ec;
    grid.setItem(row, 4,
                 new QTableWidgetItem(SavedAt(std::filesystem::last_write_time(e.file, ec))));
  }
}

}  // namespace

// Converts the filesystem time to system time, then to whole seconds, and formats it in local time
// as "d. M. yyyy  H:mm".
QString SavedAt(std::filesystem::file_time_type time) {
  const auto system = std::chrono::file_clock::to_sys(time);
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(system.time_since_epoch()).count();
  return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("d. M. yyyy  H:mm"));
}

// The folder's saves are listed once, when the window is built.
Tulozitf::Tulozitf(const PictureSource& source, const GamePaths& paths, Frontend& ui,
                   QWidget* parent)
    : GameScreen(source, QStringLiteral("ulozit"), parent),
      paths_(paths),
      ui_(ui),
      saves_(ListSaves(paths)) {
  SetBackground(archives::kScreens, "program.jpg");
  SetCaption(QStringLiteral("Uložit hru"));
  auto* label = new QLabel(QStringLiteral("Název uložené hry:"), this);
  label->setGeometry(60, kContentTop + 4, 180, 28);
  label->setFont(look::GameFont(12, true));
  label->setStyleSheet(QStringLiteral("color: #f6d77a;"));
  nazev_ = new QLineEdit(this);
  nazev_->setGeometry(240, kContentTop + 4, 500, 28);
  nazev_->setMaxLength(kMaxSaveNameLength);
  hry_ = new QTableWidget(this);
  hry_->setGeometry(60, kContentTop + 44, 680, 544 - kContentTop - 44);
  StyleGrid(*hry_);
  FillSaves(*hry_, saves_);
  // Clicking a row copies that save's name into the field, so replacing an existing save takes one
  // click. The bounds check guards against rows outside `saves_`.
  connect(hry_, &QTableWidget::cellClicked, this, [this](int row, int) {
    if (row >= 0 && row < static_cast<int>(saves_.size())) nazev_->setText(Q(saves_[row].name));
  });
  auto* ulozitb =
      new PictureButton(source, archives::kButtons, "b_ulozit.gif", QStringLiteral("Uložit"), this);
  ulozitb->move(60, 555);
  connect(ulozitb, &PictureButton::clicked, this, &Tulozitf::Save);
  connect(nazev_, &QLineEdit::returnPressed, this, &Tulozitf::Save);
  auto* zpetb =
      new PictureButton(source, archives::kButtons, "b_zpet.gif", QStringLiteral("Zpět"), this);
  zpetb->move(740 - zpetb->width(), 555);
  connect(zpetb, &PictureButton::clicked, this, &Tulozitf::CloseScreen);
}

// The trimmed name is checked in order: autosave names are refused, then names for which
// SavePathForName gives no path, then paths taken by something other than a save. An existing save
// needs "Ano" to be replaced. Only after every check does the window record `chosen_` and close.
void Tulozitf::Save() {
  const std::string name = nazev_->text().trimmed().toStdString();
  if (IsAutosaveName(name)) {
    ui_.MessageDialog("Uložit hru",
                      "Názvy autosave-1 až autosave-3 patří automatickému ukládání, které by hru "
                      "přepsalo. Zvolte jiný název.",
                      "OK");
    return;
  }
  const auto file = SavePathForName(paths_, name);
  if (!file) {
    ui_.MessageDialog("Uložit hru",
                      "Zadejte název uložené hry: nejvýše " + std::to_string(kMaxSaveNameLength) +
                          " znaků, bez lomítek a nezačínající tečkou.",
                      "OK");
    return;
  }
  if (!IsFreeOrSave(*file)) {
    ui_.MessageDialog("Uložit hru",
                      "Pod názvem „" + name +
                          "“ je ve složce uložených her něco jiného než "
                          "uložená hra. Zvolte jiný název.",
                      "OK");
    return;
  }
  std::error_code ec;
  // An error while checking counts as "does not exist", so no replace question is asked.
  if (std::filesystem::exists(*file, ec) &&
      ui_.MessageDialog("Uložit hru", "Uložená hra „" + name + "“ už existuje. Chcete ji nahradit?",
                        "Ano", "", "Ne") != "Ano") {
    return;
  }
  chosen_ = file;
  CloseScreen();
}

Tnahratf::Tnahratf(const PictureSource& source, const GamePaths& paths, Frontend& ui,
                   QWidget* parent)
    : GameScreen(source, QStringLiteral("nahrat"), parent),
      ui_(ui),
      saves_(ListSaves(paths)),
      snapshots_(ListAllSeasonSnapshots(paths)) {
  SetBackground(archives::kScreens, "program.jpg");
  SetCaption(QStringLiteral("Nahrát hru"));
  hry_ = new QTableWidget(this);
  hry_->setGeometry(60, kContentTop, 680, 544 - kContentTop);
  StyleGrid(*hry_);
  FillSaves(*hry_, saves_);
  AddSnapshots(*hry_, snapshots_);
  // Row 0 is preselected only when there is a save. With only snapshots listed, nothing starts
  // selected.
  if (!saves_.empty()) hry_->selectRow(0);
  // A double-click selects the row and loads it in one step.
  connect(hry_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
    Select(row);
    Load();
  });
  auto* nahratb =
      new PictureButton(source, archives::kButtons, "b_nahrat.gif", QStringLiteral("Nahrát"), this);
  nahratb->move(60, 555);
  connect(nahratb, &PictureButton::clicked, this, &Tnahratf::Load);
  auto* zpetb =
      new PictureButton(source, archives::kButtons, "b_zpet.gif", QStringLiteral("Zpět"), this);
  zpetb->move(740 - zpetb->width(), 555);
  connect(zpetb, &PictureButton::clicked, this, &Tnahratf::CloseScreen);
}

void Tnahratf::Select(int row) {
  if (row >= 0 && row < hry_->rowCount()) hry_->selectRow(row);
}

// Rows 0..saves-1 are saves and the rows after them are snapshots. For example, with 3 saves and 2
// snapshots, rows 3 and 4 map to `snapshots_[0]` and `snapshots_[1]`. No selection gives row -1,
// which falls through to the "none selected" message.
void Tnahratf::Load() {
  const int row = hry_->currentRow();
  const int saves = static_cast<int>(saves_.size());
  if (row >= saves && row < saves + static_cast<int>(snapshots_.size())) {
    const SnapshotEntry& e = snapshots_[static_cast<size_t>(row - saves)];
    const std::string caption = "Hrát znovu od sezóny " + std::to_string(e.season);
    if (!e.info) {
      ui_.MessageDialog(caption, "Tuto sezónu nelze hrát znovu: " + e.error, "OK");
      return;
    }
    const std::string answer = ui_.MessageDialog(
        caption,
        "Sezóna se nahraje jako nová větev kariéry, původní kariéra zůstane. Se stejným semínkem "
        "náhody se sezóna opakuje, dokud se nerozhodnete jinak; s novým se odehraje jinak.",
        "Stejné semínko", "Nové semínko", "Zpět");
    // Any answer other than the two seed choices, such as Zpět, leaves the window open with
    // nothing chosen.
    if (answer != "Stejné semínko" && answer != "Nové semínko") return;
    reseed_ = answer == "Nové semínko";
    snapshot_ = e.file;
    CloseScreen();
    return;
  }
  if (saves_.empty() || row < 0 || row >= saves) {
    ui_.MessageDialog("Nahrát hru", "Není vybrána žádná uložená hra.", "OK");
    return;
  }
  const SaveListEntry& e = saves_[static_cast<size_t>(row)];
  if (!e.summary) {
    ui_.MessageDialog("Nahrát hru", "Tuto hru nelze nahrát: " + e.error, "OK");
    return;
  }
  chosen_ = e.file;
  CloseScreen();
}

// Returns false when the window closed without a chosen file or when saving threw FileError. In
// both failure cases the wait window is closed before the message is shown.
bool SaveCareerWithDialog(const PictureSource& source, const Game& g, QWidget* parent) {
  Frontend& ui = *g.frontend;
  Tulozitf dialog(source, g.paths, ui, parent);
  dialog.exec();
  if (!dialog.chosen()) return false;
  ui.ShowWait();
  try {
    SaveGame(g, *dialog.chosen());
  } catch (const FileError& e) {
    ui.CloseWait();
    ui.MessageDialog("Uložení hry", std::string("Hru se nepodařilo uložit: ") + e.what(), "OK");
    return false;
  }
  ui.CloseWait();
  return true;
}

// Loads the file behind a wait window. A FileError is reported and gives false.
bool LoadCareerFile(Game& g, const std::filesystem::path& file) {
  Frontend& ui = *g.frontend;
  ui.ShowWait();
  try {
    LoadGame(g, file);
  } catch (const FileError& e) {
    ui.CloseWait();
    ui.MessageDialog("Nahrání hry", std::string("Hru nelze nahrát: ") + e.what(), "OK");
    return false;
  }
  ui.CloseWait();
  return true;
}

// A chosen snapshot takes precedence over a chosen save.
bool LoadCareerWithDialog(const PictureSource& source, Game& g, QWidget* parent) {
  Tnahratf dialog(source, g.paths, *g.frontend, parent);
  dialog.exec();
  if (dialog.snapshot()) {
    Frontend& ui = *g.frontend;
    ui.ShowWait();
    try {
      std::optional<uint64_t> seed;
      // A new seed is a fresh 64-bit value from the global generator. Otherwise the optional stays
      // empty for PlaySeasonAgain.
      if (dialog.reseed()) seed = QRandomGenerator::global()->generate64();
      PlaySeasonAgain(g, *dialog.snapshot(), seed);
    } catch (const FileError& e) {
      ui.CloseWait();
      ui.MessageDialog("Hrát znovu", std::string("Sezónu nelze hrát znovu: ") + e.what(), "OK");
      return false;
    }
    ui.CloseWait();
    return true;
  }
  if (!dialog.chosen()) return false;
  return LoadCareerFile(g, *dialog.chosen());
}

}  // namespace dux
