/*
 * Checks how the headless frontend answers dialogs with no screen: a scripted answer is used
 * first, then the policy, then the first button; amounts are clamped to their range except the
 * cancel value; messages, traced steps and the wait window are recorded for tests to read.
 */
#include "frontend/headless_frontend.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace dux {
namespace {

TEST(HeadlessFrontend, ScriptFirstThenPolicy) {
  HeadlessFrontend f;
  f.ScriptAnswer("Ne");
  EXPECT_EQ(f.MessageDialog("Nabídka", "Prodat?", "Ano", "", "Ne"), "Ne");
  // The script held a single answer, so this dialog gets the first button.
  EXPECT_EQ(f.MessageDialog("Nabídka", "Prodat?", "Ano", "", "Ne"),
            "Ano");  // default: first button
  f.SetPolicy([](const DialogRequest& r) { return r.buttons.back(); });
  EXPECT_EQ(f.MessageDialog("Nabídka", "Prodat?", "Ano", "Ne", "Počkat"), "Počkat");
  ASSERT_EQ(f.dialogs().size(), 3u);
  EXPECT_EQ(f.dialogs()[2].buttons, (std::vector<std::string>{"Ano", "Ne", "Počkat"}));
}

TEST(HeadlessFrontend, ScriptedAnswerMustBeAButtonOfTheDialog) {
  HeadlessFrontend f;
  f.ScriptAnswer("Počkat");
  EXPECT_THROW(f.MessageDialog("Chyba", "Text", "OK"), std::logic_error);
}

TEST(HeadlessFrontend, AmountsAreClampedAndCancelPassesThrough) {
  HeadlessFrontend f;
  f.ScriptAmount(500);
  f.ScriptAmount(kAmountCancelled);
  // 500 is clamped to the maximum 100; the third call, with the script used up, returns the
  // default 50.
  EXPECT_EQ(f.AmountDialog("Cena", "Částka", 0, 100, 50), 100);
  EXPECT_EQ(f.AmountDialog("Cena", "Částka", 0, 100, 50), kAmountCancelled);
  EXPECT_EQ(f.AmountDialog("Cena", "Částka", 0, 100, 50), 50);
}

TEST(HeadlessFrontend, MessagesStayInTheLogUnlessAskedToPopUp) {
  HeadlessFrontend f;
  EXPECT_TRUE(f.RecordMessage("Hráč je zraněn."));
  f.SetShowMessages(true);
  // True means the message only went to the log; false means it was shown.
  EXPECT_FALSE(f.RecordMessage("Druhá zpráva."));
  EXPECT_EQ(f.messages().size(), 2u);
  f.TraceStep("POKR_DAL");
  EXPECT_EQ(f.steps().back(), "POKR_DAL");
}

TEST(HeadlessFrontend, WaitWindow) {
  HeadlessFrontend f;
  f.ShowWait();
  f.SetWaitProgress(140);
  f.RepaintWait();
  EXPECT_TRUE(f.wait_open());
  // A progress of 140 is clamped to 100.
  EXPECT_EQ(f.wait_progress(), 100);
  f.CloseWait();
  EXPECT_FALSE(f.wait_open());
}

}  // namespace
}  // namespace dux
