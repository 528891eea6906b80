/*
 * Tests the kit's small picture and text controls against a temporary archive of tiny solid-colour
 * GIFs. The fixture writes those GIFs into a temporary game folder, and each control reads them
 * through one PictureSource rooted there. Hover is simulated by sending enter and leave events
 * straight to the widget. The top-left pixel's colour tells which picture a label shows, since
 * each member is a single colour. The animation is checked by polling with QTRY macros, and the
 * ticker is stepped by hand.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>

#include "kit_fixtures.h"
#include "ui/kit/anim_gif.h"
#include "ui/kit/kcol_button.h"
#include "ui/kit/picture_source.h"
#include "ui/kit/scroll_label.h"
#include "ui/kit/swap_image.h"
#include "ui/kit/swap_label.h"

namespace dux {
namespace {

using testing::GifOfColours;
using testing::KitArchive;
using testing::Solid;

// Sends the event synchronously, so the widget's hover handling has finished before the next
// check; (1, 1) only needs to lie inside the widget.
void Enter(QWidget* w) {
  QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  QApplication::sendEvent(w, &e);
}

// A leave event carries no position, so a plain QEvent of type Leave is enough.
void Leave(QWidget* w) {
  QEvent e(QEvent::Leave);
  QApplication::sendEvent(w, &e);
}

// Samples only pixel (0, 0), which is enough because every test picture is one solid colour. An
// empty pixmap gives 0, which cannot equal any qRgb colour because qRgb always sets alpha to 255.
QRgb Shown(const QLabel& l) {
  return l.pixmap().isNull() ? 0 : l.pixmap().toImage().pixel(0, 0);
}

class ControlsTest : public ::testing::Test {
 protected:
  // Paths in the tests take the form archive*member, e.g. "data/test*b.gif" is member b.gif of the
  // data/test archive written here. anim.gif has three frames with 40 ms delays, and anim.bmp
  // holds GIF bytes under another ending.
  ControlsTest()
      : archive_({{"b.gif", GifOfColours({Qt::red})},
                  {"b_over.gif", GifOfColours({Qt::blue})},
                  {"anim.gif", GifOfColours({Qt::red, Qt::green, Qt::blue}, 6, 4, 40)},
                  {"one.gif", GifOfColours({Qt::red})},
                  {"anim.bmp", GifOfColours({Qt::red, Qt::green})}}),
        source_(archive_.root()) {}
  // Must stay declared before source_, because members initialise in declaration order and source_
  // is built from archive_.root().
  KitArchive archive_;
  PictureSource source_;
};

TEST_F(ControlsTest, SwapImageShowsTheOverPictureWhileTheMouseIsOver) {
  TSwapImage button(source_);
  button.SetPictures("data/test*b.gif", "data/test*b_over.gif");
  EXPECT_TRUE(button.OEnabled());
  EXPECT_EQ(Shown(button), qRgb(255, 0, 0));
  Enter(&button);
  EXPECT_TRUE(button.over());
  EXPECT_EQ(Shown(button), qRgb(0, 0, 255));
  Leave(&button);
  EXPECT_EQ(Shown(button), qRgb(255, 0, 0));
  // The over picture is shown by hand before swapping stops, so the check can tell whether
  // ShowNormal was ignored: blue stays rather than red coming back.
  button.ShowOver();
  button.StopSwapping();
  button.ShowNormal();
  EXPECT_EQ(Shown(button), qRgb(0, 0, 255)) << "stopped swapping keeps the picture shown";

  QSignalSpy clicks(&button, &TSwapImage::clicked);
  ASSERT_TRUE(clicks.isValid());
  // A real press and release pair, which must yield exactly one clicked signal.
  QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_EQ(clicks.count(), 1);
}

TEST_F(ControlsTest, SwapImageWithAMissingOverMemberShowsNothingWhileOver) {
  TSwapImage button(source_);
  // b_over is replaced by a member absent from the archive. While over, the pixmap must be empty
  // rather than keep the normal picture, and leaving still restores red.
  button.SetPictures("data/test*b.gif", "data/test*chybi.gif");
  Enter(&button);
  EXPECT_TRUE(button.pixmap().isNull());
  Leave(&button);
  EXPECT_EQ(Shown(button), qRgb(255, 0, 0));
  // A missing archive behind the hover picture does not end the program either.
  button.SetPictures("data/test*b.gif", "data/nic*b.gif");
  Enter(&button);
  EXPECT_TRUE(button.pixmap().isNull());
}

TEST_F(ControlsTest, SwapLabelReportsTheMouse) {
  TSwapLabel label;
  // Expects one signal for entering and one for leaving, so two in all.
  QSignalSpy spy(&label, &TSwapLabel::OnOverChange);
  ASSERT_TRUE(spy.isValid());
  Enter(&label);
  EXPECT_TRUE(label.over());
  Leave(&label);
  EXPECT_FALSE(label.over());
  EXPECT_EQ(spy.count(), 2);
}

TEST_F(ControlsTest, AnimGifStepsFramesAndStopsOnTheLastWithoutLooping) {
  TAnimGif anim(source_);
  // With default settings the timer takes the GIF's own 40 ms delay. Without Looping it stops once
  // the last frame, index 2, is reached.
  anim.LoadPicture("data/test*anim.gif");
  EXPECT_EQ(anim.frame_count(), 3);
  EXPECT_EQ(anim.current(), 0);
  EXPECT_TRUE(anim.timer_running());
  EXPECT_EQ(anim.timer().interval(), 40) << "the GIF's own frame delay";
  // QTRY_COMPARE polls while processing events, so the animation timer really fires during the
  // wait.
  QTRY_COMPARE(anim.current(), 2);
  QTRY_VERIFY(!anim.timer_running());
  EXPECT_EQ(anim.current(), 2);

  // Options set before reloading take effect on the load: Interval (10 ms) replaces the GIF's
  // delay, and after frame 2 the animation wraps to 0 with the timer still running.
  anim.Looping = true;
  anim.UseOwnInterval = true;
  anim.Interval = 10;
  anim.LoadPicture("data/test*anim.gif");
  EXPECT_EQ(anim.timer().interval(), 10);
  QTRY_COMPARE(anim.current(), 2);
  QTRY_COMPARE(anim.current(), 0);
  EXPECT_TRUE(anim.timer_running());
}

TEST_F(ControlsTest, AnimGifWithOneFrameOrNoneNeverStartsItsTimer) {
  TAnimGif anim(source_);
  // One frame leaves nothing to step to, so no timer starts. A missing member and a missing
  // archive (data/nic) both give zero frames rather than an error.
  anim.LoadPicture("data/test*one.gif");
  EXPECT_EQ(anim.frame_count(), 1);
  EXPECT_FALSE(anim.timer_running());
  anim.LoadPicture("data/test*chybi.gif");
  EXPECT_EQ(anim.frame_count(), 0);
  EXPECT_FALSE(anim.timer_running());
  anim.repaint();  // drawing with no frames draws nothing
  anim.LoadPicture("data/nic*one.gif");
  EXPECT_EQ(anim.frame_count(), 0);
  // Any member is read as a GIF.
  anim.LoadPicture("data/test*anim.bmp");
  EXPECT_EQ(anim.frame_count(), 2);
  // Stop clears the loaded frames as well as halting the timer.
  anim.Stop();
  EXPECT_EQ(anim.frame_count(), 0);
  EXPECT_FALSE(anim.timer_running());
}

TEST_F(ControlsTest, AnimGifHoverPair) {
  TAnimGif anim(source_);
  QSignalSpy entered(&anim, &TAnimGif::OnEnter);
  QSignalSpy left(&anim, &TAnimGif::OnLeave);
  ASSERT_TRUE(entered.isValid() && left.isValid());
  // The first picture is used while out and the second while over; frame_count (1 or 3) shows
  // which one is loaded.
  anim.SetPictures("data/test*one.gif", "data/test*anim.gif");
  EXPECT_EQ(anim.frame_count(), 1);
  Enter(&anim);
  EXPECT_TRUE(anim.over());
  EXPECT_EQ(anim.frame_count(), 3);
  // A second Enter while already over must not emit OnEnter again.
  Enter(&anim);
  EXPECT_EQ(entered.count(), 1);
  Leave(&anim);
  EXPECT_EQ(anim.frame_count(), 1);
  EXPECT_EQ(left.count(), 1);
  // A single picture drops the pair: the mouse changes nothing.
  anim.LoadPicture("data/test*one.gif");
  Enter(&anim);
  EXPECT_FALSE(anim.over());
  anim.SetPictures("data/test*one.gif", "data/test*anim.gif");
  // A disabled control ignores hover even with a picture pair set.
  anim.setEnabled(false);
  Enter(&anim);
  EXPECT_FALSE(anim.over());
}

TEST_F(ControlsTest, ColourButtonFaces) {
  TKColButton button(QStringLiteral("Potvrdit"));
  // FaceColor moves in steps here: first the set colour, then green once the button is default,
  // then the colour given to SetColorOnFocus.
  button.SetColor(QColor(145, 145, 188));
  EXPECT_EQ(button.FaceColor(), QColor(145, 145, 188));
  button.setDefault(true);
  EXPECT_EQ(button.FaceColor(), QColor(Qt::green));
  button.SetColorOnFocus(Qt::yellow);
  EXPECT_EQ(button.FaceColor(), QColor(Qt::yellow));
  button.resize(100, 30);
  // Grabbing at a real size runs the paint code and must produce a non-empty pixmap.
  EXPECT_FALSE(button.grab().isNull());
}

TEST_F(ControlsTest, ScrollLabelRunsLeftAndStartsAgain) {
  TNKScrollLabel ticker;
  // Defaults of a fresh ticker: 72×18 in size, a placeholder text and a speed of 500.
  EXPECT_EQ(ticker.size(), QSize(72, 18));
  EXPECT_EQ(ticker.Text(), QStringLiteral("<<Text here>>"));
  EXPECT_EQ(ticker.Speed(), 500);
  ticker.resize(100, 18);
  ticker.SetText(QStringLiteral("Novinky"));
  // SetText moves x to the label's width (100 here), so the text starts at the right edge.
  EXPECT_EQ(ticker.x(), 100);
  QSignalSpy scrolled(&ticker, &TNKScrollLabel::OnScroll);
  QSignalSpy ended(&ticker, &TNKScrollLabel::OnScrollEnd);
  ASSERT_TRUE(scrolled.isValid() && ended.isValid());
  // Jump is the step in pixels: one Step moves x from 100 to 90 and emits OnScroll once.
  ticker.Jump = 10;
  ticker.Step();
  EXPECT_EQ(ticker.x(), 90);
  EXPECT_EQ(scrolled.count(), 1);
  // The width is taken before scrolling because OnScrollEnd is expected to carry it. The loop is
  // capped at 1000 steps so a missing end signal cannot spin forever, and at the end x is back at
  // 100 for another pass.
  const int w = ticker.TextWidth();
  while (ended.count() == 0 && scrolled.count() < 1000) ticker.Step();
  ASSERT_EQ(ended.count(), 1);
  EXPECT_EQ(ended.front().front().toInt(), w);
  EXPECT_EQ(ticker.x(), 100);
  ticker.SetActive(true);
  EXPECT_TRUE(ticker.Active());
  ticker.SetActive(false);
  EXPECT_FALSE(ticker.Active());
}

}  // namespace
}  // namespace dux
