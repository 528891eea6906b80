// The career record (Tkarf): season by season the club, league, success, cups, finals, the
// final table with the chart of the table position, records, best players and transfers; and
// the export of the whole career to a text file.
#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QTabWidget>
#include <QTableWidget>
#include <filesystem>

#include "model/game.h"
#include "ui/screens/screen_base.h"

class QChartView;
class QLineSeries;
class QValueAxis;

namespace dux {

class Tkarf : public GameScreen {
  Q_OBJECT
 public:
  Tkarf(const PictureSource& source, const Game& g, QWidget* parent = nullptr);

  int karierasezona() const { return karierasezona_; }
  // Shows a season (Nacti), within 1..sezona.
  void Nacti(int season);
  void StepSeason(int step);
  // Writes the career to a file; false (with a message) when it cannot be written.
  bool Export(const std::filesystem::path& file);
  // The export button: asks for a file name, then writes.
  void ExportWithDialog();

  QLabel* ltym() const { return ltym_; }
  QLabel* lliga() const { return lliga_; }
  QTableWidget* sgtab() const { return sgtab_; }
  QTableWidget* sgfinale() const { return sgfinale_; }
  QTableWidget* sgpohary() const { return sgpohary_; }
  QTableWidget* sgkoupe() const { return sgkoupe_; }
  QTabWidget* pages() const { return pages_; }
  QLineSeries* series() const { return series_; }
  QValueAxis* rounds_axis() const { return rounds_axis_; }
  QValueAxis* places_axis() const { return places_axis_; }

 private:
  const Game& g_;
  int karierasezona_ = 1;
  QLabel* ltym_;
  QLabel* lliga_;
  QLabel* lcsez_;
  QLabel* luspech_;
  QLabel* iznak_;
  QProgressBar* guspech_;
  QTabWidget* pages_;
  QTableWidget* sgpohary_;
  QTableWidget* sgfinale_;
  QTableWidget* sgnej_;
  QTableWidget* sgstrelci_;
  QTableWidget* sghraci_;
  QTableWidget* sgbrankari_;
  QTableWidget* sgtab_;
  QLabel* notyet_;
  QChartView* chart_view_;
  QLineSeries* series_;
  QValueAxis* rounds_axis_;
  QValueAxis* places_axis_;
  QTableWidget* sgkoupe_;
  QTableWidget* sgprodej_;
  QTableWidget* sgvymena_;
};

}  // namespace dux
