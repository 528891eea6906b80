// The career record (Tkarf): season by season the club, league, success, cups, finals, the
// final table with the chart of the table position, records, best players and transfers; and
// the export of the whole career to a file.
#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QTabWidget>
#include <QTableWidget>
#include <filesystem>

#include "model/game.h"
#include "ui/screens/screen_base.h"
#include "views/career_record.h"

class QChartView;
class QLineSeries;
class QValueAxis;

namespace dux {

class Tkarf : public GameScreen {
  Q_OBJECT
 public:
  Tkarf(const PictureSource& source, Game& g, QWidget* parent = nullptr);

  int karierasezona() const { return karierasezona_; }
  // Shows a season (Nacti), within 1..sezona.
  void Nacti(int season);
  void StepSeason(int step);
  // A final chosen in its grid (SGfinaleClick): the show button stands for a final that has
  // its sides; it opens the final's match details (ukazatbChange).
  void ChooseFinal(int row);
  void ShowFinal();
  // Writes the career to a file, in the value encoding or as a text to read; false (with a
  // message) when it cannot be written.
  bool Export(const std::filesystem::path& file, CareerExportFormat format);
  // The export button: asks for a file name, then writes.
  void ExportWithDialog();

  QLabel* ltym() const { return ltym_; }
  QLabel* lliga() const { return lliga_; }
  QTableWidget* sgtab() const { return sgtab_; }
  QTableWidget* sgfinale() const { return sgfinale_; }
  QTableWidget* sgpohary() const { return sgpohary_; }
  QTableWidget* sgkoupe() const { return sgkoupe_; }
  PictureButton* ukazatb() const { return ukazatb_; }
  QTabWidget* pages() const { return pages_; }
  QLineSeries* series() const { return series_; }
  QValueAxis* rounds_axis() const { return rounds_axis_; }
  QValueAxis* places_axis() const { return places_axis_; }

 private:
  Game& g_;
  int karierasezona_ = 1;
  int final_ = 0;  // the chosen final's row, 0-based
  PictureButton* ukazatb_;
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
