/*
 * Tests the message dialog Tzpravaf, the amount dialog Tcastkaf, the wait window Tioform and the
 * Qt frontend. The fixture builds a temporary game folder whose interface and button archives hold
 * tiny solid-colour pictures. The tests cover button layout and results, Enter and Escape, refusal
 * to close except through a button, dragging by the strip, and modal runs. Modal calls block in
 * their own event loop, so a timer callback finds the active modal widget and answers it. The last
 * test installs Qt's Czech translation and checks that a non-native file dialog has lost its
 * English texts.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <memory>

#include "frontend/frontend.h"
#include "kit_fixtures.h"
#include "ui/kit/amount_dialog.h"
#include "ui/kit/czech_translation.h"
#include "ui/kit/message_dialog.h"
#include "ui/kit/picture_source.h"
#include "ui/kit/qt_frontend.h"
#include "ui/kit/wait_window.h"

namespace dux {
namespace {

using testing::GifOfColours;
using testing::KitArchive;

// The dialogs' own pictures, in tiny sizes.
class DialogsTest : public ::testing::Test {
 protected:
  // Creates an empty data/grafika archive; the archives actually filled are added below under
  // names from archives::. source_ takes the root before those Add calls.
  DialogsTest() : archive_({}, "data/grafika"), source_(archive_.root()) {
    archive_.Add(std::string(archives::kInterface), {{"lista.gif", GifOfColours({Qt::darkBlue})},
                                                     {"lista2.gif", GifOfColours({Qt::darkBlue})},
                                                     {"vypln.gif", GifOfColours({Qt::white})},
                                                     {"vypln2.gif", GifOfColours({Qt::white})}});
    // Each button picture comes as a plain blue member and a yellow _over member of the same size.
    archive_.Add(std::string(archives::kButtons),
                 {{"db_hranaty.gif", GifOfColours({Qt::blue}, 80, 22)},
                  {"db_hranaty_over.gif", GifOfColours({Qt::yellow}, 80, 22)},
                  {"b_potvrdit.gif", GifOfColours({Qt::blue}, 120, 28)},
                  {"b_potvrdit_over.gif", GifOfColours({Qt::yellow}, 120, 28)},
                  {"b_zrusit.gif", GifOfColours({Qt::blue}, 120, 28)},
                  {"b_zrusit_over.gif", GifOfColours({Qt::yellow}, 120, 28)}});
  }
  KitArchive archive_;
  PictureSource source_;
};

// Expected arrangement of the three slots for one set of captions passed to Setup.
struct Layout {
  const char* b1;
  const char* b2;
  const char* b3;
  // Left positions of the three buttons, -1 where hidden.
  std::array<int, 3> left;
  // The slots do not follow the argument order. A lone first caption moves to the middle slot, and
  // with three captions the third sits in slot 2 and the second in slot 3 (Ano/Ne/Počkat shows
  // Ano, Počkat, Ne).
  std::array<const char*, 3> captions;
};

TEST_F(DialogsTest, MessageDialogLayoutsAndResults) {
  // Worked row: OK alone leaves only slot 2 visible, at x 82. Ano and Ne sit at 28 and 135, and
  // three buttons at 1, 82 and 163.
  const Layout layouts[] = {
      {"OK", "", "", {-1, 82, -1}, {"", "OK", ""}},
      {"Ano", "", "Ne", {28, -1, 135}, {"Ano", "", "Ne"}},
      {"Ano", "Ne", "Počkat", {1, 82, 163}, {"Ano", "Počkat", "Ne"}},
  };
  for (const Layout& l : layouts) {
    SCOPED_TRACE(l.b1 + std::string("/") + l.b2 + "/" + l.b3);
    // A press closes the form, so each visible slot is tested on a fresh dialog and hidden slots
    // are skipped.
    for (int press = 1; press <= 3; ++press) {
      if (l.left[press - 1] < 0) continue;
      Tzpravaf form(source_);
      form.Setup("Nadpis", "Zpráva", l.b1, l.b2, l.b3);
      form.show();
      for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(form.Bu[i]->isVisible(), l.left[i] >= 0);
        EXPECT_EQ(form.SIBu[i]->isVisible(), l.left[i] >= 0);
        if (l.left[i] >= 0) {
          EXPECT_EQ(form.Bu[i]->x(), l.left[i]);
          EXPECT_EQ(form.SIBu[i]->text().toStdString(), l.captions[i]);
        }
      }
      // The click is sent to the slot's SIBu widget and must still count as pressing that slot.
      QTest::mouseClick(form.SIBu[press - 1], Qt::LeftButton, {}, QPoint(5, 5));
      // pressed() is the slot number and result() that slot's caption. Pressing 2 on Ano/Ne/Počkat
      // therefore yields 2 and Počkat.
      EXPECT_EQ(form.pressed(), press);
      EXPECT_EQ(form.result(), l.captions[press - 1]);
      EXPECT_FALSE(form.isVisible());
    }
  }
}

// Every dialog answers Enter with its first button and Escape with its refusal (button3); a
// message's only button answers both.
TEST_F(DialogsTest, EnterPressesTheDefaultAndEscapeTheCancelButton) {
  const struct {
    const char* buttons[3];
    const char* enter;
    const char* escape;
  } cases[] = {
      {{"OK", "", ""}, "OK", "OK"},
      {{"Ano", "", "Ne"}, "Ano", "Ne"},
      {{"Ano", "Počkat", "Ne"}, "Ano", "Ne"},
      {{"Nabídnout", "", "Zrušit"}, "Nabídnout", "Zrušit"},
  };
  for (const auto& c : cases) {
    // Return and keypad Enter must behave alike.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
      SCOPED_TRACE(std::string(c.buttons[0]) + "/" + c.buttons[2] + " key " + std::to_string(key));
      Tzpravaf form(source_);
      form.Setup("Otázka", "Text", c.buttons[0], c.buttons[1], c.buttons[2]);
      form.show();
      QTest::keyClick(&form, key);
      EXPECT_EQ(form.result(), key == Qt::Key_Escape ? c.escape : c.enter);
      EXPECT_FALSE(form.isVisible());
    }
  }
}

// An amount's digits and its "Ł" stay on one line however narrow the text runs.
TEST_F(DialogsTest, AnAmountNeverBreaksAcrossLines) {
  Tzpravaf form(source_);
  // Each amount must come back with its inner spaces, and the one before Ł, turned into no-break
  // spaces (U+00A0).
  form.Setup("Koupit hráče",
             "Tým AC Hvězda Praha odmítl Vaši nabídku 44 900 Ł za hráče jménem Rostislav "
             "Novák. Tým si hráče cení alespoň na 1 110 000 Ł. Váš klub má 12 345 678 Ł.",
             "Nabídnout", "", "Zrušit");
  const QString shown = form.text->text();
  for (const char* amount : {"44 900 Ł", "1 110 000 Ł", "12 345 678 Ł"}) {
    EXPECT_TRUE(shown.contains(QString::fromUtf8(amount).replace(u' ', QChar(0x00A0)))) << amount;
  }
  // The words around the amounts still wrap.
  EXPECT_TRUE(shown.contains(QStringLiteral("Tým AC Hvězda")));
}

TEST_F(DialogsTest, OnlyAButtonEndsTheMessageDialog) {
  Tzpravaf form(source_);
  form.Setup("Otázka", "Text", "Ano", "", "Ne");
  form.show();
  // close() returns false when the close event is refused. reject() likewise leaves the form
  // shown, and pressed() stays 0, meaning no slot.
  EXPECT_FALSE(form.close());
  form.reject();
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.pressed(), 0);
  form.Bu[2]->clicked();
  EXPECT_EQ(form.result(), "Ne");
}

TEST_F(DialogsTest, CaptionHoverShowsTheButtonsOverPicture) {
  Tzpravaf form(source_);
  form.Setup("Zpráva", "Text", "OK", "", "");
  form.show();
  QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  // The enter event goes to the caption widget SIBu[1], and the over state checked next must
  // follow it.
  QApplication::sendEvent(form.SIBu[1], &enter);
  EXPECT_TRUE(form.Bu[1]->over());
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(form.SIBu[1], &leave);
  EXPECT_FALSE(form.Bu[1]->over());
}

TEST_F(DialogsTest, DraggingTheStripMovesTheDialog) {
  Tzpravaf form(source_);
  form.Setup("Zpráva", "Text", "OK", "", "");
  form.move(100, 100);
  form.show();
  // The start is read after show(), so the check compares against where the window really is.
  const QPoint start = form.pos();
  const QPointF local(10, 10);
  QMouseEvent press(QEvent::MouseButtonPress, local, local, form.lista->mapToGlobal(local),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(form.lista, &press);
  // The pointer moves by (40, 25) in global terms while the local position stays at (10, 10), so
  // the form must move by exactly that global offset.
  const QPointF global = form.lista->mapToGlobal(local) + QPointF(40, 25);
  QMouseEvent move(QEvent::MouseMove, local, local, global, Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(form.lista, &move);
  EXPECT_EQ(form.pos(), start + QPoint(40, 25));
  QMouseEvent release(QEvent::MouseButtonRelease, local, local, global, Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(form.lista, &release);
}

TEST_F(DialogsTest, MessageDialogRunsModallyUntilAButtonIsPressed) {
  int attempts = 0;
  // Re-arms itself every 5 ms until a modal Tzpravaf exists. It refers to answer through the
  // reference capture, which is valid because it first runs from the timer, after initialisation.
  std::function<void()> answer = [&] {
    auto* form = qobject_cast<Tzpravaf*>(QApplication::activeModalWidget());
    if (!form) {
      QTimer::singleShot(5, answer);
      return;
    }
    // The frame's close command first; the dialog stays.
    if (attempts++ == 0) {
      form->close();
      QTimer::singleShot(5, answer);
      return;
    }
    // Press(3) answers with the third slot, Ne in this call.
    form->Press(3);
  };
  QTimer::singleShot(0, answer);
  EXPECT_EQ(MessageDialog(source_, "Ukončit hru", "Opravdu chcete ukončit hru?", "Ano", "", "Ne"),
            "Ne");
  // Two passes found the form: the first tried close(), and the second pressed.
  EXPECT_EQ(attempts, 2);
}

TEST_F(DialogsTest, AmountDialogCancelAndConfirm) {
  {
    Tcastkaf form(source_);
    form.Setup("Částka", "Zadejte částku", 0, 1000000, 5000);
    form.show();
    EXPECT_FALSE(form.close()) << "closing is refused until a button is pressed";
    form.suma->setValue(123456);
    QTest::mouseClick(form.zrusb, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(form.cancelled());
    // Cancelling returns kAmountCancelled, whatever amount (123456 here) was typed before.
    EXPECT_EQ(form.value(), kAmountCancelled);
    EXPECT_FALSE(form.isVisible());
  }
  {
    Tcastkaf form(source_);
    form.Setup("Částka", "Zadejte částku", 0, 1000000, 5000);
    form.show();
    // The starting value given to Setup (5000) is shown.
    EXPECT_EQ(form.suma->value(), 5000);
    form.suma->setValue(777);
    QTest::mouseClick(form.potb, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_FALSE(form.cancelled());
    EXPECT_EQ(form.value(), 777);
  }
  {
    // The cancel answer can never be typed as an amount.
    Tcastkaf form(source_);
    // The requested range and default are large. Even so, suma must top out below kAmountCancelled
    // and must not hold it, so no typed amount can read as a cancel.
    form.Setup("Částka", "", 0, 100000000, 41241428);
    EXPECT_LT(form.suma->maximum(), kAmountCancelled);
    EXPECT_NE(form.suma->value(), kAmountCancelled);
  }
  // The zero-delay timer fires once AmountDialog's modal loop is running; it enters 250 and
  // confirms.
  QTimer::singleShot(0, [] {
    auto* form = qobject_cast<Tcastkaf*>(QApplication::activeModalWidget());
    ASSERT_NE(form, nullptr);
    form->suma->setValue(250);
    form->potbClick();
  });
  EXPECT_EQ(AmountDialog(source_, "Částka", "Kolik?", 0, 1000, 10), 250);
}

TEST_F(DialogsTest, WaitWindowClosesOnlyWhenAllowed) {
  Tioform cekani(source_);
  cekani.show();
  // close() is refused while muzezavrit is false; setting it true lets the close through.
  EXPECT_FALSE(cekani.muzezavrit);
  EXPECT_FALSE(cekani.close());
  EXPECT_TRUE(cekani.isVisible());
  cekani.muzezavrit = true;
  EXPECT_TRUE(cekani.close());
  // show() resets muzezavrit to false, so each new showing has to be allowed again.
  cekani.show();
  EXPECT_FALSE(cekani.muzezavrit) << "every showing starts closed to the user again";
  cekani.muzezavrit = true;
  cekani.close();
}

TEST_F(DialogsTest, QtFrontendWaitWindowAndLog) {
  QtFrontend frontend(source_);
  frontend.ShowWait();
  EXPECT_TRUE(frontend.cekani().isVisible());
  // Progress is clamped to the bar: 140 shows as 100.
  frontend.SetWaitProgress(140);
  EXPECT_EQ(frontend.cekani().bar->value(), 100);
  frontend.RepaintWait();
  // The wait window still refuses a user close; CloseWait is what hides it.
  EXPECT_FALSE(frontend.cekani().close());
  frontend.CloseWait();
  EXPECT_FALSE(frontend.cekani().isVisible());
  // RecordMessage returns false, and messages() still holds one entry afterwards.
  EXPECT_FALSE(frontend.RecordMessage("Zranění"));
  frontend.TraceStep("POKR_L");
  EXPECT_EQ(frontend.messages().size(), 1u);
  EXPECT_EQ(frontend.steps().front(), "POKR_L");
  // frontend.MessageDialog also runs modally; Enter answers its lone OK button.
  QTimer::singleShot(0, [] {
    auto* form = qobject_cast<Tzpravaf*>(QApplication::activeModalWidget());
    ASSERT_NE(form, nullptr);
    QTest::keyClick(form, Qt::Key_Enter);
  });
  EXPECT_EQ(frontend.MessageDialog("Zpráva", "Text", "OK"), "OK");
}

// Qt's own file dialog, which saves the transcript and the career file, speaks Czech.
TEST_F(DialogsTest, QtsOwnFileDialogSpeaksCzech) {
  // unique_ptr owns the returned translator, and destroying a QTranslator removes it from the
  // application when the test ends. Null means Qt's Czech catalogue was not found.
  std::unique_ptr<QTranslator> czech(InstallCzechQtTranslation(*QCoreApplication::instance()));
  ASSERT_NE(czech, nullptr) << "qt6-translations-l10n is not installed";
  QFileDialog dialog(nullptr, QStringLiteral("Uložit výpis zápasu"));
  // Forces the widget-based dialog so its labels and buttons exist as child widgets that can be
  // read.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.show();
  QStringList texts;
  for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
  for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
    texts << button->text();
  // Each text is checked with and without its & mnemonic, since the dialog may show either form.
  for (const char* english :
       {"Look in:", "File &name:", "File name:", "&Save", "Save", "Cancel", "Files of type:"}) {
    EXPECT_FALSE(texts.contains(QString::fromLatin1(english))) << english;
  }
  EXPECT_TRUE(texts.contains(QCoreApplication::translate("QFileDialog", "Look in:")));
  // Confirms the catalogue really changed the text, so the contains check above cannot pass on the
  // English original.
  EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
}

}  // namespace
}  // namespace dux
