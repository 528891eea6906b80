// The live view's pitch on its own: an attack told step by step at the commentary's pace and at
// once, a clock too fast for the steps, catching up with the commentary, the replay of the last
// goal, and the shirts' colours.
#include "ui/screens/match_pitch.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <iostream>
#include <optional>

#include "career_fixture.h"
#include "pitch_shape.h"

namespace dux {
namespace {

using testing::SaveShot;

MatchPitch::Step Told(PitchEventKind kind, int slot, int other, PitchZone from, PitchZone to,
                      PitchOutcome outcome = PitchOutcome::kNone, int team = 1) {
  MatchPitch::Step s;
  s.event.kind = kind;
  s.event.team = static_cast<int8_t>(team);
  s.event.slot = static_cast<int8_t>(slot);
  s.event.other = static_cast<int8_t>(other);
  s.event.from = from;
  s.event.to = to;
  s.event.outcome = outcome;
  s.name = QStringLiteral("Novák");
  s.other_name = QStringLiteral("Dvořák");
  return s;
}

// A home attack from midfield: a pass forward, a duel won, a shot and a goal.
std::vector<MatchPitch::Step> GoalAttack() {
  return {testing::FourFourTwo(),
          Told(PitchEventKind::kAttack, 7, 0, {3, 3}, {3, 3}),
          Told(PitchEventKind::kPass, 7, 10, {3, 3}, {3, 1}),
          Told(PitchEventKind::kDuel, 10, 4, {3, 1}, {3, 1}, PitchOutcome::kKept),
          Told(PitchEventKind::kShot, 10, 1, {3, 1}, {4, 0}),
          Told(PitchEventKind::kAttackEnd, 0, 0, {3, 1}, {3, 1}, PitchOutcome::kGoal),
          testing::FourFourTwo()};
}

class MatchPitchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pitch.resize(328, 190);
    pitch.show();
  }
  MatchPitch pitch;
};

TEST_F(MatchPitchTest, AnAttackIsPlayedStepByStepAndEndsWithTheBallInTheNet) {
  pitch.SetPace(1.0);
  std::vector<MatchPitch::Step> steps = GoalAttack();
  steps.pop_back();  // the shape after the goal would take the ball to the centre spot
  for (const MatchPitch::Step& s : steps) pitch.Tell(s);
  // The steps wait their turn: at the commentary's pace nothing is shown at once.
  EXPECT_GT(pitch.waiting(), 0u);
  QTRY_COMPARE_WITH_TIMEOUT(pitch.waiting(), size_t{0}, 10000);
  QTRY_COMPARE_WITH_TIMEOUT(pitch.caption(), QStringLiteral("GÓL! Novák"), 5000);
  QTest::qWait(700);
  // Home attacks to the right; the ball lies in the net, inside the picture.
  EXPECT_GT(pitch.ball().x(), 0.97);
  EXPECT_LT(pitch.ball().x(), 0.99);
  EXPECT_TRUE(pitch.celebrating());
  EXPECT_TRUE(pitch.has_goal());
  EXPECT_GT(pitch.frames(), 5);
  SaveShot(pitch, "hriste_gol.png");
  std::cout << "[ timing ] the pitch's longest frame: " << pitch.longest_frame_ms() << " ms"
            << std::endl;
}

TEST_F(MatchPitchTest, AtFullSpeedEachStepIsShownAtOnce) {
  pitch.SetPace(0.0);
  const std::vector<MatchPitch::Step> steps = GoalAttack();
  for (size_t i = 0; i + 1 < steps.size(); ++i) pitch.Tell(steps[i]);
  EXPECT_EQ(pitch.waiting(), 0u);
  EXPECT_FALSE(pitch.busy());
  EXPECT_EQ(pitch.caption(), QStringLiteral("GÓL! Novák"));
  EXPECT_GT(pitch.ball().x(), 0.97);
  EXPECT_TRUE(pitch.celebrating());
  // Back in the shape after the goal: the ball on the centre spot, nobody holds it, and the
  // big "GÓL!" no longer hides the players (the caption still tells the goal).
  pitch.Tell(steps.back());
  EXPECT_EQ(pitch.ball(), QPointF(0.5, 0.5));
  EXPECT_EQ(pitch.carrier_team(), 0);
  EXPECT_FALSE(pitch.celebrating());
  EXPECT_EQ(pitch.caption(), QStringLiteral("GÓL! Novák"));
}

TEST_F(MatchPitchTest, TheCommentaryNeverRunsAheadOfThePitch) {
  pitch.SetPace(1.0);
  const std::vector<MatchPitch::Step> steps = GoalAttack();
  // The shape, the attack's start and the pass are told; the pass's line is about to come.
  for (size_t i = 0; i < 3; ++i) pitch.Tell(steps[i]);
  EXPECT_GT(pitch.waiting(), 0u);
  pitch.CatchUp();
  EXPECT_EQ(pitch.waiting(), 0u);
  EXPECT_EQ(pitch.carrier_slot(), 10);
  EXPECT_EQ(pitch.caption(), QStringLiteral("Přihrávka: Novák → Dvořák"));
  // The pass itself is still played from where the picture stood.
  EXPECT_TRUE(pitch.busy());
  QTRY_VERIFY_WITH_TIMEOUT(!pitch.busy(), 3000);
  // The ball at the receiver's feet: forward 10 stands in row 3, column 1 of the home view.
  const std::optional<QPointF> receiver = pitch.PlayerAt(1, 10);
  ASSERT_TRUE(receiver.has_value());
  EXPECT_LT(std::abs(pitch.ball().x() - receiver->x()), 0.05);
  EXPECT_LT(std::abs(pitch.ball().y() - receiver->y()), 0.05);
  // Nothing waiting: catching up changes nothing.
  pitch.CatchUp();
  EXPECT_FALSE(pitch.busy());
  EXPECT_EQ(pitch.carrier_slot(), 10);
}

TEST_F(MatchPitchTest, AClockFasterThanTheStepsNeverLetsThemPileUp) {
  pitch.SetPace(1.0);
  pitch.Tell(testing::FourFourTwo());
  pitch.Tell(Told(PitchEventKind::kAttack, 7, 0, {3, 3}, {3, 3}));
  for (int i = 0; i < 40; ++i) {
    pitch.Tell(Told(PitchEventKind::kPass, i % 2 == 0 ? 7 : 8, i % 2 == 0 ? 8 : 7,
                    i % 2 == 0 ? PitchZone{3, 3} : PitchZone{5, 3},
                    i % 2 == 0 ? PitchZone{5, 3} : PitchZone{3, 3}));
    EXPECT_LE(pitch.waiting(), 8u);
  }
  // The last step told is the one that will stand.
  pitch.Finish();
  EXPECT_EQ(pitch.carrier_slot(), 7);
}

TEST_F(MatchPitchTest, TheLastGoalIsReplayedAndTheMatchComesBack) {
  pitch.SetPace(0.0);
  EXPECT_FALSE(pitch.ReplayLastGoal());  // no goal yet
  QSignalSpy kept(&pitch, &MatchPitch::goalKept);
  ASSERT_TRUE(kept.isValid());
  for (const MatchPitch::Step& s : GoalAttack()) pitch.Tell(s);
  EXPECT_EQ(kept.count(), 1);
  // Another attack, saved, after the goal.
  pitch.Tell(Told(PitchEventKind::kAttack, 7, 0, {3, 3}, {3, 3}, PitchOutcome::kNone, 2));
  pitch.Tell(Told(PitchEventKind::kShot, 7, 1, {3, 3}, {4, 0}, PitchOutcome::kNone, 2));
  pitch.Tell(Told(PitchEventKind::kAttackEnd, 0, 0, {3, 3}, {3, 3}, PitchOutcome::kSaved, 2));
  const QString live_caption = pitch.caption();
  EXPECT_EQ(live_caption, QStringLiteral("Brankář chytá"));

  QSignalSpy finished(&pitch, &MatchPitch::replayFinished);
  ASSERT_TRUE(finished.isValid());
  ASSERT_TRUE(pitch.ReplayLastGoal());
  EXPECT_TRUE(pitch.replaying());
  EXPECT_FALSE(pitch.ReplayLastGoal());  // one replay at a time
  // The replay runs at the commentary's pace whatever the clock, and shows it is a replay.
  EXPECT_GT(pitch.waiting(), 0u);
  QTRY_VERIFY_WITH_TIMEOUT(pitch.caption().startsWith(QStringLiteral("Záznam – Střela")), 10000);
  SaveShot(pitch, "hriste_zaznam.png");
  QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 15000);
  EXPECT_FALSE(pitch.replaying());
  EXPECT_EQ(pitch.caption(), live_caption);

  // A step of the match during a replay ends the replay at once.
  ASSERT_TRUE(pitch.ReplayLastGoal());
  pitch.Tell(Told(PitchEventKind::kAttack, 9, 0, {7, 3}, {7, 3}));
  EXPECT_FALSE(pitch.replaying());
  EXPECT_EQ(finished.count(), 2);
  EXPECT_EQ(pitch.carrier_slot(), 9);
}

TEST_F(MatchPitchTest, ThePitchIsDrawnCrispAtEverySize) {
  pitch.SetPace(0.0);
  for (const MatchPitch::Step& s : GoalAttack()) pitch.Tell(s);
  pitch.Tell(Told(PitchEventKind::kAttack, 7, 0, {3, 3}, {3, 3}));
  pitch.Tell(Told(PitchEventKind::kPass, 7, 10, {3, 3}, {3, 1}));
  for (const QSize size : {QSize(328, 190), QSize(656, 380), QSize(164, 95)}) {
    pitch.resize(size);
    const QImage shot = pitch.grab().toImage();
    EXPECT_EQ(shot.size(), size * shot.devicePixelRatio());
    SaveShot(pitch, QStringLiteral("hriste_%1.png").arg(size.width()));
  }
}

// Whatever the crests give, the two sides' shirts stay apart from each other and from the grass.
TEST_F(MatchPitchTest, TheShirtsStandApartFromEachOtherAndFromTheGrass) {
  const auto apart = [](const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
  };
  const QColor grass[] = {QColor(0x2f, 0x7d, 0x32), QColor(0x38, 0x8e, 0x3c)};
  std::vector<QColor> colours;
  for (int r = 0; r <= 256; r += 64) {
    for (int g = 0; g <= 256; g += 64) {
      for (int b = 0; b <= 256; b += 64)
        colours.emplace_back(std::min(r, 255), std::min(g, 255), std::min(b, 255));
    }
  }
  for (const QColor& home : colours) {
    for (const QColor& away : colours) {
      pitch.SetTeams(home, away);
      const QColor h = pitch.kit(1);
      const QColor a = pitch.kit(2);
      SCOPED_TRACE(home.name().toStdString() + " " + away.name().toStdString() + " -> " +
                   h.name().toStdString() + " " + a.name().toStdString());
      ASSERT_GE(apart(h, a), 100);
      for (const QColor& stripe : grass) {
        ASSERT_GE(apart(h, stripe), 80);
        ASSERT_GE(apart(a, stripe), 80);
      }
    }
  }
  // Shirts that stand apart already are kept.
  pitch.SetTeams(QColor(0xb3, 0x36, 0x36), QColor(0x3b, 0x56, 0x80));
  EXPECT_EQ(pitch.kit(1), QColor(0xb3, 0x36, 0x36));
  EXPECT_EQ(pitch.kit(2), QColor(0x3b, 0x56, 0x80));
  // Two reds: the guests change into white; two greens on the grass: white at home, dark away.
  pitch.SetTeams(QColor(0xb3, 0x36, 0x36), QColor(0x90, 0x10, 0x10));
  EXPECT_EQ(pitch.kit(1), QColor(0xb3, 0x36, 0x36));
  EXPECT_GT(pitch.kit(2).lightnessF(), 0.9);
  pitch.SetTeams(QColor(0x30, 0x90, 0x30), QColor(0x40, 0xa0, 0x40));
  EXPECT_GT(pitch.kit(1).lightnessF(), 0.9);
  EXPECT_LT(pitch.kit(2).lightnessF(), 0.2);
  pitch.Tell(testing::FourFourTwo());
  SaveShot(pitch, "hriste_zelene_dresy.png");
}

TEST(KitColour, TheCrestsStrongestColourOrTheFallback) {
  QImage crest(60, 70, QImage::Format_ARGB32);
  crest.fill(Qt::transparent);
  QPainter p(&crest);
  p.fillRect(0, 0, 60, 40, QColor(200, 20, 30));  // red field
  p.fillRect(0, 40, 60, 30, Qt::white);
  p.end();
  const QColor red = KitColour(crest, Qt::blue);
  EXPECT_GT(red.red(), 150);
  EXPECT_LT(red.green(), 80);
  QImage white(60, 70, QImage::Format_ARGB32);
  white.fill(Qt::white);
  EXPECT_EQ(KitColour(white, Qt::blue), QColor(Qt::blue));
  EXPECT_EQ(KitColour(QImage(), Qt::green), QColor(Qt::green));
}

}  // namespace
}  // namespace dux
