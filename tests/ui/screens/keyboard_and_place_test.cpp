// A desktop game's manners: the keyboard reaches and presses the picture buttons, Escape leaves
// a window the way its "Zpět" button does, and the window opens where the player left it.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "ui/kit/picture_source.h"
#include "ui/screens/screen_base.h"
#include "ui/screens/window_place.h"

namespace dux {
namespace {

class Keyboard : public ::testing::Test {
 protected:
  // No picture archives: the buttons paint their captions.
  PictureSource pictures{std::filesystem::path("/nonexistent")};
};

TEST_F(Keyboard, EscapePressesTheVisibleBackButtonAndNothingElse) {
  GameScreen with_back(pictures, QStringLiteral("s_zpet"));
  auto* back = new PictureButton(pictures, "", "", QStringLiteral("Zpět"), &with_back);
  auto* other = new PictureButton(pictures, "", "", QStringLiteral("Ukázat"), &with_back);
  int others = 0;
  QObject::connect(back, &PictureButton::clicked, &with_back, &GameScreen::CloseScreen);
  QObject::connect(other, &PictureButton::clicked, [&] { ++others; });
  with_back.show();
  QTest::keyClick(&with_back, Qt::Key_Escape);
  EXPECT_FALSE(with_back.isVisible());
  EXPECT_EQ(others, 0);

  // A window whose way out is another step (no "Zpět") stays open on Escape.
  GameScreen without_back(pictures, QStringLiteral("s_bez"));
  new PictureButton(pictures, "", "", QStringLiteral("Pokračovat"), &without_back);
  without_back.show();
  QTest::keyClick(&without_back, Qt::Key_Escape);
  EXPECT_TRUE(without_back.isVisible());
  without_back.CloseScreen();
}

TEST_F(Keyboard, TabReachesAButtonAndEnterOrSpacePressesIt) {
  GameScreen screen(pictures, QStringLiteral("s_tab"));
  auto* first = new PictureButton(pictures, "", "", QStringLiteral("První"), &screen);
  auto* second = new PictureButton(pictures, "", "", QStringLiteral("Druhé"), &screen);
  int pressed_first = 0, pressed_second = 0;
  QObject::connect(first, &PictureButton::clicked, [&] { ++pressed_first; });
  QObject::connect(second, &PictureButton::clicked, [&] { ++pressed_second; });
  screen.show();
  EXPECT_EQ(first->focusPolicy(), Qt::StrongFocus);
  second->setFocus(Qt::TabFocusReason);
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    QTest::keyClick(second, key);
  }
  QTest::keyClick(second, Qt::Key_A);  // any other key presses nothing
  EXPECT_EQ(pressed_second, 3);
  EXPECT_EQ(pressed_first, 0);
  screen.CloseScreen();
}

class WindowPlace : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
  }
  QTemporaryDir folder;
};

TEST_F(WindowPlace, RemembersAPlaceOnAScreenAndForgetsOneOffEveryScreen) {
  const QSize small(100, 80);
  EXPECT_FALSE(RememberedWindowPlace(small).has_value());  // nothing stored yet
  RememberWindowPlace(QPoint(30, 40));
  EXPECT_EQ(RememberedWindowPlace(small), QPoint(30, 40));
  // The window no longer fits where it stood (a larger window, or a screen since removed).
  EXPECT_FALSE(RememberedWindowPlace(QSize(100000, 100000)).has_value());
  RememberWindowPlace(QPoint(-50000, 40));
  EXPECT_FALSE(RememberedWindowPlace(small).has_value());
}

}  // namespace
}  // namespace dux
