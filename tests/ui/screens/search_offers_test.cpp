// The player search and the job offers windows over a new career, with their pictures.
#include <gtest/gtest.h>

#include <QTest>

#include "career_fixture.h"
#include "season/job_offers.h"
#include "ui/screens/job_offers_view.h"
#include "ui/screens/player_search_view.h"

namespace dux {
namespace {

class SearchAndOffers : public testing::CareerFixture {
 protected:
  // Needs a recorded dialog whose whole text equals the given one; a text that only contains it
  // does not count.
  bool Said(const std::string& text) const {
    for (const auto& d : dialogs) {
      if (d.text == text) return true;
    }
    return false;
  }
};

TEST_F(SearchAndOffers, TheSearchListsTheWorldsPlayersAndSortsThem) {
  // Shown windows stay open so the search can be run several times in the same window and
  // pictured.
  close_screens = false;
  SearchForm form;
  Tvyhlf search(source, *game, form, hub.get());
  search.show();
  EXPECT_FALSE(search.hraci()->isVisible());
  testing::SaveShot(search, "player_search_empty.png");

  // jcb switches on the name part of the query and jm is its text; the fixture's world must hold
  // more than one match for the sort check to mean anything.
  form.jcb = true;
  form.jm = "nov";
  search.RunSearch();
  const size_t found = search.rows().size();
  ASSERT_GT(found, 1u);
  EXPECT_TRUE(search.hraci()->isVisible());
  EXPECT_EQ(search.hraci()->rowCount(), static_cast<int>(found));
  // The message is built from the row count, so it also checks that rows() and the table agree.
  EXPECT_TRUE(Said(SearchResultMessage(found)));
  search.prb->setChecked(true);
  // Cells are compared as QString text, so the sort is checked as an ordering of the shown strings
  // in column 1.
  search.Sort();
  for (int r = 1; r < search.hraci()->rowCount(); ++r)
    EXPECT_LE(search.hraci()->item(r - 1, 1)->text(), search.hraci()->item(r, 1)->text());
  testing::SaveShot(search, "player_search.png");

  // A query nobody meets hides the list again.
  form.fscb = true;
  form.fs1 = 50;
  form.fs2 = 0;
  search.RunSearch();
  EXPECT_TRUE(search.rows().empty());
  EXPECT_FALSE(search.hraci()->isVisible());
  EXPECT_TRUE(Said("Žádný hráč nebyl nalezen."));
}

TEST_F(SearchAndOffers, TheQueryDialogKeepsItsEntriesAndRefusesAnIncompleteForm) {
  SearchForm form;
  form.jcb = true;
  form.jm = "Dvořák";
  Tdotazf query(source, *game, form, hub.get());
  query.show();
  EXPECT_EQ(query.jm->text(), QStringLiteral("Dvořák"));
  testing::SaveShot(query, "player_search_query.png");
  // With one_league on, index 0 of sezlig is refused: okbClick leaves ok() false and the dialog
  // open, so the same dialog can be tried again.
  query.one_league->setChecked(true);
  query.sezlig->setCurrentIndex(0);
  query.okbClick();
  EXPECT_FALSE(query.ok());
  EXPECT_TRUE(Said("Pokud chcete hledat v určité lize, musíte vybrat ve které."));
  EXPECT_TRUE(query.isVisible());
  query.sezlig->setCurrentIndex(1);
  query.okbClick();
  EXPECT_TRUE(query.ok());
  // The accepted dialog writes its entries back into the form the test passed in: league is the
  // chosen index.
  EXPECT_EQ(form.league, 1);
  EXPECT_TRUE(form.one_league);
}

TEST_F(SearchAndOffers, TheOffersWindowAcceptsOrStaysButNotAfterADismissal) {
  close_screens = false;
  // Gives each club the place equal to its index, so the table JudgeSeason reads has no gaps or
  // ties.
  for (int c = 1; c <= game->aktliga.pocettymu; ++c) game->tymy[c].poradi = static_cast<int8_t>(c);
  const SeasonVerdict verdict = JudgeSeason(*game, {.verdict = 1, .europe = 1, .seasons = 4});
  JobOffersRequest request;
  request.klub = game->tymy[game->vastym].nazev.str();
  request.grade = verdict.grade;
  request.offers = DrawJobOffers(*game, verdict);
  // At least two offers are needed because the second row, index 1, is accepted below.
  ASSERT_GE(request.offers.size(), 2u);
  {
    Tnabidkyf offers(source, *game, request, hub.get());
    offers.show();
    EXPECT_EQ(offers.nabs()->rowCount(), static_cast<int>(request.offers.size()));
    EXPECT_TRUE(offers.zustatb()->isVisible());
    testing::SaveShot(offers, "job_offers.png");
    offers.nabs()->selectRow(1);
    offers.Accept();  // the question is answered "Ano"
    ASSERT_TRUE(offers.accepted().has_value());
    // accepted() holds the chosen row's index, not a club.
    EXPECT_EQ(*offers.accepted(), 1);
    EXPECT_TRUE(Said("Opravdu chcete přijmout nabídku na trénování tohoto klubu?"));
  }
  // With dismissed set, the stay button is hidden and Stay neither closes the window nor accepts
  // an offer.
  request.dismissed = true;
  {
    Tnabidkyf offers(source, *game, request, hub.get());
    offers.show();
    EXPECT_FALSE(offers.zustatb()->isVisible());
    testing::SaveShot(offers, "job_offers_dismissed.png");
    offers.Stay();
    EXPECT_TRUE(offers.isVisible());
    EXPECT_FALSE(offers.accepted().has_value());
  }
}

}  // namespace
}  // namespace dux
