// Saving from the hub and loading from the title window: the save dialog, the question before a
// save is replaced, the quit question, the load dialog with its list, and pictures of both.
#include "ui/screens/save_dialogs.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTest>

#include "career_fixture.h"
#include "model/save_folder.h"
#include "model/value_encoding.h"
#include "support/save_fixture.h"
#include "views/menu_commands.h"

namespace dux {
namespace {

namespace fs = std::filesystem;

class SaveDialogs : public testing::CareerFixture {
 protected:
  void SetUp() override {
    CareerFixture::SetUp();
    close_screens = false;
  }
  // The save dialog answers with this name, then closes if the name did not close it.
  void SaveAs(const std::string& name, const QString& shot = {}) {
    on_shown = [this, name, shot](QWidget& w, const QString&) {
      auto* dialog = qobject_cast<Tulozitf*>(&w);
      if (dialog == nullptr) return;
      if (!shot.isEmpty()) testing::SaveShot(*dialog, shot);
      dialog->nazev()->setText(QString::fromStdString(name));
      dialog->Save();
      if (dialog->isVisible()) dialog->CloseScreen();
    };
  }
  // A week of play: the windows of its competitions close as a player closes them.
  void PlayWeek() {
    close_screens = true;
    hub->Pokracovat();
    close_screens = false;
  }
  bool Saw(const std::string& fragment) const {
    for (const auto& d : dialogs) {
      if (d.text.find(fragment) != std::string::npos) return true;
    }
    return false;
  }
};

TEST_F(SaveDialogs, TheHubSavesUnderATypedNameAndAsksBeforeReplacingIt) {
  PlayWeek();
  SaveAs("Moje kariéra");
  hub->RunCommand(MenuCommand::kSaveGame);
  const fs::path file = game->paths.save() / "Moje kariéra.sav";
  ASSERT_TRUE(fs::exists(file));
  EXPECT_EQ(CheckSave(file).week, game->pozice);

  PlayWeek();
  SaveAs("Moje kariéra", QStringLiteral("save_dialog.png"));
  hub->RunCommand(MenuCommand::kSaveGame);
  EXPECT_TRUE(Saw("Uložená hra „Moje kariéra“ už existuje. Chcete ji nahradit?"));
  EXPECT_EQ(CheckSave(file).week, game->pozice);  // the first button, "Ano", replaced it

  // A name that would leave the folder is refused and nothing is written.
  dialogs.clear();
  SaveAs("../venku");
  hub->RunCommand(MenuCommand::kSaveGame);
  EXPECT_TRUE(Saw("Zadejte název uložené hry"));
  EXPECT_FALSE(fs::exists(game->paths.save().parent_path() / "venku.sav"));
}

TEST_F(SaveDialogs, QuittingSavesFirstAndEndsOnlyWhenTheSaveWasMade) {
  SaveAs("");  // no name: the save is not made, so the game goes on
  EXPECT_FALSE(hub->QuitGame());
  EXPECT_TRUE(fs::exists(game->paths.output("rozpis.dux")));
  EXPECT_TRUE(Saw("Hra nebyla uložena, a proto nebyla ukončena."));

  SaveAs("Před koncem");
  EXPECT_TRUE(hub->QuitGame());
  EXPECT_TRUE(fs::exists(game->paths.save() / "Před koncem.sav"));
  EXPECT_FALSE(fs::exists(game->paths.output()));
}

TEST_F(SaveDialogs, TheLoadDialogListsTheSavesAndLoadsTheChosenOne) {
  PlayWeek();
  SaveGame(*game, game->paths.save() / "Starší.sav");
  const int saved_week = game->pozice;
  const int32_t saved_money = game->tymy[game->vastym].penize;
  PlayWeek();
  PlayWeek();
  {
    std::string bytes = ReadFileBytes(game->paths.save() / "Starší.sav");
    bytes.resize(bytes.size() / 2);
    testing::WriteBytes(game->paths.save() / "Rozbitá.sav", bytes);
  }
  fs::last_write_time(game->paths.save() / "Rozbitá.sav",
                      fs::file_time_type::clock::now() - std::chrono::hours(1));

  on_shown = [](QWidget& w, const QString&) {
    auto* dialog = qobject_cast<Tnahratf*>(&w);
    if (dialog == nullptr) return;
    // The two saves first; the career's season snapshots, to play a season again, below them.
    EXPECT_GE(dialog->hry()->rowCount(), 2);
    if (dialog->hry()->rowCount() < 2) return dialog->reject();  // a failure, not a hang
    EXPECT_EQ(dialog->hry()->item(0, 0)->text(), QStringLiteral("Starší"));
    EXPECT_EQ(dialog->hry()->item(1, 1)->text(), QStringLiteral("poškozená"));
    testing::SaveShot(*dialog, QStringLiteral("load_dialog.png"));
    dialog->Select(1);
    dialog->Load();  // the damaged one: refused, the dialog stays
    EXPECT_TRUE(dialog->isVisible());
    dialog->Select(0);
    dialog->Load();
  };
  ASSERT_TRUE(LoadCareerWithDialog(source, *game, hub.get()));
  EXPECT_TRUE(Saw("Tuto hru nelze nahrát"));
  EXPECT_EQ(game->pozice, saved_week);
  EXPECT_EQ(game->tymy[game->vastym].penize, saved_money);
  hub->InfoRefresh();
  PlayWeek();  // and the loaded career plays on
  EXPECT_EQ(game->pozice, saved_week + 1);
}

TEST_F(SaveDialogs, TheHubShowsAndChangesTheAutosaveSetting) {
  hub->InfoRefresh();
  EXPECT_TRUE(hub->autosave()->isChecked());
  hub->autosave()->click();
  EXPECT_FALSE(game->nastaveni.autosave);
  game->nastaveni.autosave = true;
  hub->InfoRefresh();
  EXPECT_TRUE(hub->autosave()->isChecked());
}

}  // namespace
}  // namespace dux
