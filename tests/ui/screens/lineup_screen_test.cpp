// The line-up screen: swapping by two clicks and by dragging, the modes that only show, and
// releasing an ended trialist.
#include "ui/screens/lineup_screen.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QHeaderView>
#include <QTest>
#include <filesystem>

#include "career_fixture.h"
#include "engine/names.h"
#include "model/cp1250.h"
#include "model/name_file.h"
#include "model/squad.h"
#include "support/club_factory.h"
#include "ui/kit/look.h"

namespace dux {
namespace {

class LineupScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    g->sestavatym = testing::MakeClub("A", "BOOOOZZZZUUBOZUZBOZU", 30);
    g->sestavaklic = "vastym";
  }
  QPoint RowCentre(Tsestavaf& form, int row) {
    QTableWidget* grid = form.hraci();
    return QPoint(grid->columnViewportPosition(1) + 20,
                  grid->rowViewportPosition(row) + grid->rowHeight(row) / 2);
  }
  std::unique_ptr<Game> g = NewGame();
  PictureSource source{testing::kGameData};
};

TEST_F(LineupScreen, TwoClicksSwapTwoPlayers) {
  Tsestavaf form(source, *g, false);
  form.show();
  const std::string a = g->sestavatym.hraci[2].jmeno.str();
  const std::string b = g->sestavatym.hraci[13].jmeno.str();
  QTest::mouseClick(form.hraci()->viewport(), Qt::LeftButton, {}, RowCentre(form, 1));
  EXPECT_EQ(form.pending_slot(), 2);
  QTest::mouseClick(form.hraci()->viewport(), Qt::LeftButton, {}, RowCentre(form, 12));
  EXPECT_EQ(form.pending_slot(), 0);
  EXPECT_EQ(g->sestavatym.hraci[2].jmeno.str(), b);
  EXPECT_EQ(g->sestavatym.hraci[13].jmeno.str(), a);
  EXPECT_EQ(form.hraci()->item(1, 1)->text().toStdString(),
            DisplayName(g->sestavatym.hraci[2].jmeno));
  // A click on the chosen player again drops the choice.
  QTest::mouseClick(form.hraci()->viewport(), Qt::LeftButton, {}, RowCentre(form, 4));
  QTest::mouseClick(form.hraci()->viewport(), Qt::LeftButton, {}, RowCentre(form, 4));
  EXPECT_EQ(form.pending_slot(), 0);
}

// "Sestava" mends a line-up with an injured starter, and says so when there is nothing to mend.
TEST_F(LineupScreen, SestavaSaysSoWhenTheLineupIsAlreadyTheBest) {
  g->sestavatym.hraci[2].nehraje = 2;
  Tsestavaf form(source, *g, false);
  form.show();
  const QString before = form.hint()->text();
  form.AutoLineup();
  EXPECT_EQ(g->sestavatym.hraci[2].nehraje, 0);
  EXPECT_EQ(form.hint()->text(), before);
  form.AutoLineup();
  EXPECT_EQ(form.hint()->text(),
            QStringLiteral("Sestava je už nejlepší: všichni hráči v ní mohou hrát."));
}

TEST_F(LineupScreen, DraggingOnePlayerOntoAnotherSwapsThem) {
  Tsestavaf form(source, *g, false);
  form.show();
  const std::string a = g->sestavatym.hraci[1].jmeno.str();
  const std::string b = g->sestavatym.hraci[17].jmeno.str();
  QWidget* viewport = form.hraci()->viewport();
  QTest::mousePress(viewport, Qt::LeftButton, {}, RowCentre(form, 0));
  QTest::mouseMove(viewport, RowCentre(form, 16));
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, RowCentre(form, 16));
  EXPECT_EQ(g->sestavatym.hraci[1].jmeno.str(), b);
  EXPECT_EQ(g->sestavatym.hraci[17].jmeno.str(), a);
  EXPECT_EQ(PlayerCount(g->sestavatym), 20);
}

TEST_F(LineupScreen, ViewModesAndMatchModeKeepTheirRules) {
  const struct {
    const char* mode;
    int from;
    int to;
    bool swaps;
  } cases[] = {{"jinytym", 0, 12, false},   {"jinytymd", 0, 12, false}, {"jinytymv", 0, 12, false},
               {"zapasjiny", 0, 12, false}, {"zapas", 1, 12, true},     {"zapas", 1, 17, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    SetUp();
    g->sestavaklic = c.mode;
    // In a match the screen is open for the home side, with substitutions left.
    g->engine.stridanitym = 1;
    const std::string before = testing::SquadNames(g->sestavatym);
    Tsestavaf form(source, *g, false);
    form.show();
    // The mode's hint stands whole on its plate.
    EXPECT_LE(form.hint()->heightForWidth(form.hint()->width()), form.hint()->height())
        << form.hint()->text().toStdString();
    form.DragRow(c.from, c.to);
    EXPECT_EQ(testing::SquadNames(g->sestavatym) != before, c.swaps);
  }
}

TEST_F(LineupScreen, ThePlayerNamedByTheOpenerIsMarked) {
  g->sestavaklic = "jinytymv";
  g->sestavahrac = 18;
  Tsestavaf form(source, *g, false);
  form.show();
  const QColor marked = form.hraci()->item(17, 1)->background().color();
  EXPECT_NE(marked, form.hraci()->item(16, 1)->background().color());
  EXPECT_NE(marked, form.hraci()->item(18, 1)->background().color());
}

TEST_F(LineupScreen, HeadersExplainThemselvesAndNothingIsCutOff) {
  g->sestavatym.hraci[3].plat = 12500;
  Tsestavaf form(source, *g, false);
  form.show();
  QTableWidget* grid = form.hraci();
  const QFontMetrics header_font(grid->horizontalHeader()->font());
  for (int c = 0; c < grid->columnCount(); ++c) {
    const QTableWidgetItem* header = grid->horizontalHeaderItem(c);
    ASSERT_NE(header, nullptr);
    SCOPED_TRACE(header->text().toStdString());
    EXPECT_FALSE(header->toolTip().isEmpty());
    // The header's text fits its column, and the last column ends inside the grid.
    EXPECT_LE(header_font.horizontalAdvance(header->text()) + 6, grid->columnWidth(c));
  }
  const int last = grid->columnCount() - 1;
  EXPECT_LE(grid->columnViewportPosition(last) + grid->columnWidth(last),
            grid->viewport()->width());
  EXPECT_EQ(grid->item(2, 10)->text(), QStringLiteral("12 500 Ł"));
  testing::SaveShot(form, "lineup_vastym.png");
}

// The widest name any country's name lists can make stands in the name column, for a starter
// (bold) and for a reserve: shrunk as far as it needs, or with the initial of the given name;
// never cut at its end.
TEST_F(LineupScreen, TheWidestNameOfAnyCountryFitsTheNameColumn) {
  const QFontMetrics bold(look::GameFont(8, true));
  const auto width = [&](const std::string& utf8) {
    return bold.horizontalAdvance(QString::fromStdString(utf8));
  };
  const auto widest = [&](const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) {
      if (width(Cp1250ToUtf8(n)) > width(out)) out = Cp1250ToUtf8(n);
    }
    return out;
  };
  std::string name;  // as stored: the given name, " ," and the surname
  for (const auto& file : std::filesystem::directory_iterator(testing::kGameData / "jmena")) {
    const NameLists lists = ReadNameLists(file.path());
    const std::string candidate = widest(lists.krestni) + " ," + widest(lists.prijmeni);
    if (width(candidate) > width(name)) name = candidate;
  }
  ASSERT_FALSE(name.empty());
  for (const int slot : {1, kLastSubstitute + 1}) {
    g->sestavatym.hraci[slot].jmeno = Text<60>(name);
    Tsestavaf form(source, *g, false);
    form.show();
    const QTableWidgetItem* cell = form.hraci()->item(slot - 1, 1);
    ASSERT_NE(cell, nullptr);
    SCOPED_TRACE(cell->text().toStdString());
    // The whole name, or at the least the initial and the whole surname.
    const std::string shown = cell->text().toStdString();
    EXPECT_TRUE(shown == DisplayName(Text<60>(name)) || shown == ShortName(Text<60>(name)))
        << shown;
    EXPECT_EQ(cell->toolTip().toStdString(), DisplayName(Text<60>(name)));
    EXPECT_LE(QFontMetrics(cell->font()).horizontalAdvance(cell->text()) + 8,
              form.hraci()->columnWidth(1));
  }
}

// A club read from another league's file has no form, wage or contract: the grid says it does
// not know them and the hint says why, instead of showing zeros.
TEST_F(LineupScreen, AClubOfAnotherLeagueShowsWhatItsFileDoesNotHold) {
  g->sestavaklic = "jinytymv";
  for (Thrac& p : g->sestavatym.hraci) {
    p.forma = 0;
    p.plat = 0;
    p.smlouva = 0;
  }
  Tsestavaf form(source, *g, false);
  form.show();
  for (int c : {6, 10, 11}) EXPECT_EQ(form.hraci()->item(0, c)->text(), QStringLiteral("–")) << c;
  EXPECT_TRUE(form.hint()->text().contains(QStringLiteral("jen u klubů vaší ligy")));
  // An exchange is offered to it as to a club of the user's league.
  ASSERT_NE(form.vymenab(), nullptr);
  EXPECT_TRUE(form.vymenab()->isEnabled());
  EXPECT_FALSE(form.vymenab()->toolTip().isEmpty());
  EXPECT_LE(form.hint()->heightForWidth(form.hint()->width()), form.hint()->height());
  testing::SaveShot(form, "lineup_other_league.png");
}

// An ended trial is settled in its own question before the screen opens; a trialist the screen
// still meets (an automatic career's) shows his state, and no button waits for him alone.
TEST_F(LineupScreen, AnEndedTrialistShowsHisStateWithoutAButtonOfHisOwn) {
  g->sestavatym.hraci[20].cena = 49;
  Tsestavaf form(source, *g, true);
  form.show();
  EXPECT_EQ(form.hraci()->item(19, 8)->text(), QStringLiteral("Konec zkoušky"));
  for (PictureButton* b : form.findChildren<PictureButton*>())
    EXPECT_NE(b->caption(), QStringLiteral("Propustit dorostence"));
  EXPECT_EQ(form.zpetb()->caption(), QStringLiteral("Pokračovat"));
}

}  // namespace
}  // namespace dux
