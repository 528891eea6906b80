// A career in the generated world, as the game starts it: the Czech first league with its first
// club, the hub, and a Qt frontend that answers every dialog with its first button and notes
// what each dialog said.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/game.h"
#include "season/career_choice.h"
#include "season/new_career.h"
#include "support/test_dir.h"
#include "ui/kit/message_dialog.h"
#include "ui/kit/picture_source.h"
#include "ui/screens/club_dialog.h"
#include "ui/screens/game_frontend.h"
#include "ui/screens/hub_window.h"
#include "week/week.h"

namespace dux::testing {

inline const std::filesystem::path kGameData = DUX_GAMEDATA_DIR;
inline const QString kShots = QStringLiteral(DUX_SCREENSHOT_DIR);
// The day the tests' careers start on, as the game takes it from the clock.
inline constexpr int kStartYear = 2026;
inline constexpr int kStartMonth = 8;

inline void SaveShot(QWidget& w, const QString& name) {
  QDir().mkpath(kShots);
  QApplication::processEvents();
  ASSERT_TRUE(w.grab().save(kShots + "/" + name));
}

struct SeenDialog {
  std::string caption;
  std::string text;
};

class CareerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(std::filesystem::exists(kGameData / "ligy" / "seznam.dux"))
        << "the generated world is missing under " << kGameData;
    game = NewGame();
    game->paths = GamePaths(kGameData, dir.path());
    hub = std::make_unique<Thlmenuf>(source, *game);
    ui = std::make_unique<GameFrontend>(source, hub.get());
    ui->SetAnswerFirstButton(true);
    game->frontend = ui.get();
    SetShownHook([this](QWidget& w, const QString& name) {
      shown.push_back(name.toStdString());
      if (auto* dialog = qobject_cast<Tzpravaf*>(&w)) {
        dialogs.push_back(
            // As the game said it: the dialog keeps an amount's spaces from breaking.
            {dialog->nadpis->text().toStdString(),
             QString(dialog->text->text()).replace(QChar(0x00A0), u' ').toStdString()});
      }
      if (on_shown) on_shown(w, name);
      if (auto* screen = qobject_cast<GameScreen*>(&w); screen != nullptr && close_screens)
        screen->CloseScreen();
      if (auto* dialog = qobject_cast<ClubDialog*>(&w);
          dialog != nullptr && dialog->isVisible() && close_screens)
        dialog->Cancel();
    });
    const auto world = ReadWorldChoice(game->paths);
    const auto [league, club] = DefaultChoice(world);
    ASSERT_GE(league, 0);
    ASSERT_EQ(world[static_cast<size_t>(league)].klic, "CZE1");
    NewCareer(*game, world[static_cast<size_t>(league)].klic,
              world[static_cast<size_t>(league)].kluby[static_cast<size_t>(club)].kod, 2001);
    // What the new career told the user (its European entry and goal) is not the tests' concern.
    dialogs.clear();
    shown.clear();
    AfterCareerStart(*game, kStartYear, kStartMonth);
    hub->FormShow();
    hub->show();
  }
  void TearDown() override { SetShownHook(nullptr); }

  // Continues until `kolo` reaches `round` (at most `limit` weeks); returns the weeks played.
  int ContinueUntilRound(int round, int limit = 40) {
    int weeks = 0;
    while (game->kolo < round && weeks < limit) {
      hub->Pokracovat();
      ++weeks;
    }
    return weeks;
  }

  TestDir dir;
  PictureSource source{kGameData};
  std::unique_ptr<Game> game;
  std::unique_ptr<Thlmenuf> hub;
  std::unique_ptr<GameFrontend> ui;
  std::vector<std::string> shown;
  std::vector<SeenDialog> dialogs;
  std::function<void(QWidget&, const QString&)> on_shown;
  bool close_screens = true;
};

}  // namespace dux::testing
