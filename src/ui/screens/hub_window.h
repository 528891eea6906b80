// The hub (Thlmenuf): the career's main window with the picture menu, the information panel,
// the season programme, the news ticker, the four picture buttons and the continue button.
#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "model/game.h"
#include "model/menu_file.h"
#include "ui/screens/hub_menu.h"
#include "ui/screens/screen_base.h"
#include "views/hub.h"
#include "views/player_search.h"

class QCheckBox;

namespace dux {

class PictureSource;
class TAnimGif;
class TNKScrollLabel;

class Thlmenuf : public QWidget {
  Q_OBJECT
 public:
  Thlmenuf(const PictureSource& source, Game& g, QWidget* parent = nullptr);

  // The first showing of a career: programme, panel, menu pictures.
  void FormShow();
  void InfoRefresh();
  void MenuPictures();
  // A menu command, chosen in the menu or by a picture button.
  void RunCommand(MenuCommand command);
  // The continue button.
  void Pokracovat();
  // "Pokračovat do dalšího zápasu": the weeks until the user's club plays or he is needed.
  void PokracovatDoZapasu();
  PictureButton* dozapasu() const { return dozapasu_; }
  // Asks, and on "Ano" deletes the career's output and closes the hub; true when it closed.
  bool QuitGame();
  HubMenu* menu() const { return menu_; }
  // The next opponent's squad in view mode.
  void ShowOpponent();
  // Every message of the weekly processing (a click on the news label).
  void ShowMessageLog();
  // The scenario view (the scenario button, shown while a scenario is played).
  void scbClick();
  PictureButton* scb() const { return scb_; }
  // Shows or hides the developer panel (only when the developer flag is on).
  void SetDeveloperPanel(bool shown);
  // The options dialog: the match speed and how matches are watched.
  void ShowOptions();

  const SeasonProgramme& programme() const { return programme_; }
  QLabel* tyml() const { return tyml_; }
  QLabel* souperl() const { return souperl_; }
  QLabel* souptabl() const { return souptabl_; }
  QLabel* pristikolol() const { return pristikolol_; }
  QLabel* tabll() const { return tabll_; }
  QLabel* lnews() const { return lnews_; }
  QLabel* buts() const { return buts_; }
  QLabel* penizel() const { return penizel_; }
  QTableWidget* tab() const { return tab_; }
  QTableWidget* program() const { return program_; }
  QCheckBox* autosave() const { return autosave_; }
  TNKScrollLabel* ticker() const { return ticker_; }
  bool closed_by_quit() const { return closed_by_quit_; }
  QWidget* developer_panel() const { return developer_; }

 signals:
  // The career has ended (quit or the last season): the application may end.
  void careerEnded();

 protected:
  void paintEvent(QPaintEvent*) override;
  void closeEvent(QCloseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildPanel();
  void BuildClubPanel();
  void BuildProgramme();
  void BuildButtons();
  void BuildNews();
  void PointButton(int which);
  void OpenLineup();
  void Message(const std::string& caption, const std::string& text);
  void EndCareer();

  const PictureSource& source_;
  Game& g_;
  SeasonProgramme programme_;
  // The player search's query entries stay from one search to the next.
  SearchForm search_form_;
  QImage background_;
  HubMenu* menu_;

  QLabel* znak_;
  QLabel* tyml_;
  QLabel* lsezona_;
  QLabel* penizel_;
  QLabel* stadionl_;
  QLabel* pristikolol_;
  QLabel* label1_;
  QLabel* souperl_;
  QLabel* souptabl_;
  QProgressBar* guplnost_;
  QProgressBar* guspesnost_;
  QLabel* tabll_;
  QTableWidget* tab_;
  QTableWidget* program_;
  QCheckBox* autosave_;
  QLabel* buts_;
  int pointed_button_ = -1;
  TAnimGif* next_;
  PictureButton* dozapasu_ = nullptr;
  PictureButton* next_fallback_ = nullptr;
  PictureButton* scb_ = nullptr;
  // A scenario that ended the career closes the continue command and hides its button.
  void ScenarioGate();
  QLabel* rekl_banner_;
  QLabel* rekl_www_;
  QLabel* lnews_;
  TNKScrollLabel* ticker_;
  QWidget* developer_ = nullptr;
  PictureButton* nastavenib_ = nullptr;
  std::optional<NextMatchInfo> next_match_;
  bool muzezavrit_ = false;
  bool closed_by_quit_ = false;
};

// True when the developer panel may be shown: the environment variable DUX_DEVELOPER is set.
bool DeveloperFlag();

}  // namespace dux
