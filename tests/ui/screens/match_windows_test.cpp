// Watching a match: the match details dialog before, during and after the match, the live view
// at full speed with two substitutions, the statistics, the stored matches (a derby, a friendly,
// a shoot-out), and the options dialog. Each state leaves a screenshot; the opening times and
// the longest tick of the clock go to the log.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <iostream>

#include "career_fixture.h"
#include "engine/match_day.h"
#include "engine/match_details.h"
#include "model/cp1250.h"
#include "model/squad.h"
#include "model/user_club.h"
#include "model/value_encoding.h"
#include "services/lineup.h"
#include "support/club_factory.h"
#include "ui/kit/look.h"
#include "ui/screens/fixtures_view.h"
#include "ui/screens/lineup_screen.h"
#include "ui/screens/live_match.h"
#include "ui/screens/match_details_view.h"
#include "ui/screens/match_pitch.h"
#include "ui/screens/options_dialog.h"

namespace dux {
namespace {

using testing::SaveShot;

// The details dialog with the live view painted over it where it stands.
void SaveComposite(Tdetailyf& details, Tzappf& live, const QString& name) {
  QApplication::processEvents();
  QPixmap shot = details.grab();
  QPainter p(&shot);
  p.drawPixmap(details.mapFromGlobal(live.mapToGlobal(QPoint(0, 0))), live.grab());
  p.end();
  QDir().mkpath(testing::kShots);
  ASSERT_TRUE(shot.save(testing::kShots + "/" + name));
}

void Log(const char* what, double ms) {
  std::cout << "[ timing ] " << what << ": " << ms << " ms" << std::endl;
}

// The window on top: a line-up screen over the live view over the details dialog.
QWidget* TopWindow() {
  QWidget* found[4] = {};
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible()) continue;
    if (qobject_cast<Tsestavaf*>(w)) found[0] = w;
    if (qobject_cast<Tstatsf*>(w)) found[1] = w;
    if (qobject_cast<Tzappf*>(w)) found[2] = w;
    if (qobject_cast<Tdetailyf*>(w)) found[3] = w;
  }
  for (QWidget* w : found) {
    if (w != nullptr) return w;
  }
  return nullptr;
}

class MatchWindows : public testing::CareerFixture {
 protected:
  void SetUp() override {
    CareerFixture::SetUp();
    close_screens = false;
    // The pitch's setting goes to a settings file of the test's own.
    ASSERT_TRUE(settings.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  }
  QTemporaryDir settings;

  // The user's club at home against the next club of the league, marked for watching.
  void SetUpWatchedMatch() {
    Game& g = *game;
    g.tyden = "l";
    g.aktzapas = g.prazdnyzapas;
    g.zapastymy[1] = g.tymy[g.vastym];
    g.zapastymy[2] = g.tymy[g.vastym % g.aktliga.pocettymu + 1];
    PrepareComputerTeams(g);
    g.aktzapas.strana[1].liga = g.aktliga.klic;
    g.aktzapas.strana[2].liga = g.aktliga.klic;
    g.aktzapas.sledovat = 1;
  }

  // Posts an action, so the driver's tick never waits for a window that the action opens.
  void Post(std::function<void()> action) { QTimer::singleShot(0, hub.get(), std::move(action)); }

  // A test about the live view goes on past the details dialog before and after the match and
  // the statistics screen.
  void PassDetailsAndStatistics(QWidget* w) {
    if (auto* details = qobject_cast<Tdetailyf*>(w)) {
      if (details->property("busy").toBool()) return;
      details->setProperty("busy", true);
      Post([details] {
        details->zpetbClick();
        details->setProperty("busy", false);
      });
      return;
    }
    if (auto* stats = qobject_cast<Tstatsf*>(w)) Post([stats] { stats->CloseScreen(); });
  }
};

TEST_F(MatchWindows, AWholeMatchAtFullSpeedWithTwoSubstitutions) {
  Game& g = *game;
  g.nastaveni.rychlostzapasu = 0;
  g.engine.popisovat = true;
  SetUpWatchedMatch();
  const std::string squad_before = testing::SquadNames(g.zapastymy[1]);

  enum class Step { kDetails, kLive, kAfter, kStats, kDone };
  Step step = Step::kDetails;
  int lineups = 0;
  bool viewed_other = false;
  bool during_shot = false;
  bool second_asked = false;
  bool end_seen = false;
  QElapsedTimer opening;  // from a click to the window it opens
  double live_opening_ms = 0;
  double longest_tick_ms = 0;
  double longest_tick_cpu_ms = 0;
  double longest_frame_ms = 0;
  double longest_frame_cpu_ms = 0;
  int frames = 0;
  int ticks = 0;
  std::vector<std::string> transcript;
  const QString transcript_file = QString::fromStdString((dir.path() / "vypis.txt").string());
  Tzappf::SetTranscriptAnswer(transcript_file);

  QTimer driver;
  driver.setInterval(2);
  QObject::connect(&driver, &QTimer::timeout, [&] {
    QWidget* w = TopWindow();
    if (auto* lineup = qobject_cast<Tsestavaf*>(w)) {
      if (lineup->property("handled").toBool()) return;
      lineup->setProperty("handled", true);
      if (g.sestavaklic == "zapasjiny") {
        SaveShot(*lineup, "zapas_sestava_soupere.png");
        Post([lineup] { lineup->CloseScreen(); });
        return;
      }
      ++lineups;
      // Before kick-off 5 for 12; in the second half the newcomer himself for 13.
      if (lineups == 1) {
        lineup->ClickRow(4);
        lineup->ClickRow(11);
        SaveShot(*lineup, "zapas_stridani.png");
      } else if (lineups == 2) {
        lineup->ClickRow(4);
        lineup->ClickRow(12);
      }
      Post([lineup] { lineup->CloseScreen(); });
      return;
    }
    if (auto* live = qobject_cast<Tzappf*>(w)) {
      if (step == Step::kDetails) {
        live_opening_ms = live->opening_ms();
        step = Step::kLive;
        // The pitch is shown by default, above the commentary, and the score stays in sight.
        EXPECT_TRUE(live->pitch_shown());
        EXPECT_TRUE(live->pitch()->isVisible());
        EXPECT_GE(live->pitch()->height(), 180);
        EXPECT_LE(live->pitch()->geometry().bottom(), live->Memo1()->geometry().top());
        auto* d = qobject_cast<Tdetailyf*>(live->parentWidget());
        EXPECT_GE(d->mapFromGlobal(live->mapToGlobal(QPoint(0, 0))).y(),
                  d->vysll()->geometry().bottom());
        EXPECT_LE(d->mapFromGlobal(live->mapToGlobal(QPoint(0, live->height()))).y(), d->height());
        SaveComposite(*d, *live, "zapas_hriste_vykop.png");
      }
      auto* details = qobject_cast<Tdetailyf*>(live->parentWidget());
      if (g.engine.konec) {
        if (end_seen) return;
        end_seen = true;
        SaveComposite(*details, *live, "zapas_konec.png");
        EXPECT_TRUE(live->Button2()->is_enabled());
        live->Button2Click();  // the transcript
        transcript = live->lines();
        longest_tick_ms = live->longest_tick_ms();
        longest_tick_cpu_ms = live->longest_tick_cpu_ms();
        longest_frame_ms = live->pitch()->longest_frame_ms();
        longest_frame_cpu_ms = live->pitch()->longest_frame_cpu_ms();
        frames = live->pitch()->frames();
        ticks = live->ticks();
        Post([live] { live->Button1Click(); });
        return;
      }
      if (g.engine.minuta >= 20 && !viewed_other) {
        viewed_other = true;
        Post([live] { live->HbClick(2); });
        return;
      }
      if (g.engine.minuta >= 30 && !during_shot) {
        during_shot = true;
        SaveComposite(*details, *live, "zapas_prubeh.png");
      }
      // Asked once: a second request posted before the screen opens would open it again.
      if (g.engine.minuta >= 60 && lineups == 1 && !second_asked) {
        second_asked = true;
        Post([live] { live->HbClick(1); });
        return;
      }
      if (live->Button1()->is_enabled()) live->Button1Click();
      return;
    }
    if (auto* details = qobject_cast<Tdetailyf*>(w)) {
      if (details->property("busy").toBool()) return;
      if (step == Step::kDetails) {
        details->setProperty("busy", true);
        Log("details dialog before the match, opening", details->opening_ms());
        SaveShot(*details, "detaily_pred_zapasem.png");
        EXPECT_EQ(details->vysll()->text(), QStringLiteral("- : -"));
        EXPECT_TRUE(details->popisp()->isVisible());
        EXPECT_FALSE(details->statsb()->isVisible());
        opening.start();
        Post([details] {
          details->zpetbClick();
          details->setProperty("busy", false);
        });
        return;
      }
      if (step == Step::kLive) {
        step = Step::kAfter;
        SaveShot(*details, "detaily_po_zapase.png");
        EXPECT_EQ(details->vysll()->text().toStdString(),
                  ScoreText(g.aktzapas.strana[1].goly, g.aktzapas.strana[2].goly));
        EXPECT_TRUE(details->statsb()->isVisible());
        EXPECT_FALSE(details->cas()->isVisible());
        details->setProperty("busy", true);
        opening.start();
        Post([details] {
          details->statsbClick();
          details->setProperty("busy", false);
        });
        return;
      }
      if (step == Step::kStats) {
        step = Step::kDone;
        Post([details] { details->zpetbClick(); });
      }
      return;
    }
    if (auto* stats = qobject_cast<Tstatsf*>(w)) {
      if (step != Step::kAfter) return;
      step = Step::kStats;
      Log("statistics screen, opening", static_cast<double>(opening.nsecsElapsed()) / 1e6);
      SaveShot(*stats, "statistiky.png");
      EXPECT_EQ(stats->statsg()->item(1, 1)->text(), QStringLiteral("Střely"));
      EXPECT_FALSE(stats->hraci(1)->item(0, 1)->text().isEmpty());
      // What decided it, with the chance of the result before kick-off.
      EXPECT_TRUE(stats->proc()->isVisible());
      EXPECT_TRUE(stats->proc()->text().contains(QStringLiteral("Síla základních sestav: ")));
      EXPECT_TRUE(
          stats->proc()->text().contains(QStringLiteral("Takový výsledek měl před zápasem šanci")));
      Post([stats] { stats->CloseScreen(); });
    }
  });
  driver.start();
  QElapsedTimer whole;
  whole.start();
  PlayMatch(g);
  driver.stop();
  Tzappf::SetTranscriptAnswer({});

  Log("live view, opening", live_opening_ms);
  Log("the whole watched match", static_cast<double>(whole.nsecsElapsed()) / 1e6);
  // At full speed: the wall time includes what other programs of the machine take; the
  // processor time is what the tick and the frame cost themselves.
  Log("the longest tick of the clock (full speed, pitch shown)", longest_tick_ms);
  Log("the longest tick of the clock, processor time", longest_tick_cpu_ms);
  Log("the pitch's longest frame (full speed)", longest_frame_ms);
  Log("the pitch's longest frame, processor time", longest_frame_cpu_ms);
  std::cout << "[ timing ] ticks of the clock: " << ticks << ", frames of the pitch: " << frames
            << std::endl;
  EXPECT_GT(frames, 0);

  EXPECT_EQ(step, Step::kDone);
  EXPECT_TRUE(viewed_other);
  // A player of his sent off or injured opens the screen once more, left as it is.
  EXPECT_GE(lineups, 2);
  EXPECT_EQ(g.engine.faze, WatchStage::kNone);
  // The two substitutions were made and announced, and undone after the match.
  EXPECT_EQ(g.engine.pocetstridani[1], 2);
  // The computer club may substitute too.
  EXPECT_GE(std::count(transcript.begin(), transcript.end(), "STŘÍDÁNÍ"), 2);
  EXPECT_EQ(testing::SquadNames(g.zapastymy[1]), squad_before);
  // Everybody who played has a mark; a starter taken off before kick-off has not played.
  for (int i = 1; i <= kStarters; ++i) {
    if (g.zapastymy[1].hraci[i].stridani == "0") continue;
    EXPECT_EQ(g.zapastymy[1].hraci[i].hral, 1) << i;
    EXPECT_GE(g.engine.statistiky[1].hraci[i].znamka, 3) << i;
  }
  EXPECT_EQ(g.zapastymy[1].hraci[12].hral, 1);
  EXPECT_EQ(g.zapastymy[1].hraci[13].hral, 1);
  ASSERT_FALSE(transcript.empty());
  EXPECT_EQ(transcript.back().rfind(g.zapastymy[1].nazev.str() + " – ", 0), 0u);
  const std::string saved = ReadFileBytes(dir.path() / "vypis.txt");
  EXPECT_NE(saved.find("KONEC ZÁPASU\n"), std::string::npos);
}

// The two widest club names of the world stand whole on the details dialog and on the live
// view's team buttons: shrunk as far as they need, never cut at either end.
TEST_F(MatchWindows, TheWidestClubNamesOfTheWorldFitTheMatchScreens) {
  Game& g = *game;
  SetUpWatchedMatch();
  const QFontMetrics metrics(look::GameFont(9, true));
  std::vector<std::string> names;
  for (int l = 1; l <= g.pocetlig; ++l) {
    for (int k = 1; k <= g.ligy[l].pocettymu; ++k) names.push_back(g.ligy[l].kluby[k].nazev.str());
  }
  const auto width = [&](const std::string& name) {
    return metrics.horizontalAdvance(QString::fromStdString(CzechUpper(name)));
  };
  std::sort(names.begin(), names.end(),
            [&](const std::string& a, const std::string& b) { return width(a) > width(b); });
  ASSERT_GE(names.size(), 2u);
  // Two clubs other than the user's: the live view then opens no line-up of his before kick-off.
  for (int t = 1; t <= 2; ++t) {
    g.zapastymy[t] = g.tymy[(g.vastym + t - 1) % g.aktliga.pocettymu + 1];
    g.zapastymy[t].nazev = names[static_cast<size_t>(t - 1)];
    g.aktzapas.strana[t].nazev = names[static_cast<size_t>(t - 1)];
  }
  ASSERT_FALSE(IsUserClub(g, g.zapastymy[1]) || IsUserClub(g, g.zapastymy[2]));
  const auto expect_whole = [](const QLabel& label, const std::string& name,
                               const std::string& shorter = {}) {
    SCOPED_TRACE(name);
    const std::string shown = label.text().toStdString();
    EXPECT_TRUE(shown == name || (!shorter.empty() && shown == shorter)) << shown;
    EXPECT_LE(QFontMetrics(label.font()).horizontalAdvance(label.text()),
              label.contentsRect().width());
  };
  Tdetailyf details(source, g, "zap");
  details.show();
  expect_whole(*details.tym1(), CzechUpper(names[0]));
  expect_whole(*details.tym2(), CzechUpper(names[1]));
  Tzappf live(source, g, details);
  live.show();
  // The live view's buttons are narrower: a name that fits at no size gives way to the short name.
  expect_whole(*live.Db(), names[0], g.zapastymy[1].kratkynazev.str());
  expect_whole(*live.Hb(), names[1], g.zapastymy[2].kratkynazev.str());
  SaveComposite(details, live, "zapas_dlouhe_nazvy.png");
  live.hide();
  details.CloseScreen();
}

// At a speed that animates the pitch, without commentary: the pitch hidden as the settings say,
// shown during the match (and remembered), and the last goal replayed while the clock waits.
TEST_F(MatchWindows, ThePitchHiddenThenShownAndTheLastGoalReplayed) {
  Game& g = *game;
  g.nastaveni.rychlostzapasu = 100;
  g.engine.popisovat = false;
  RememberPitchShown(false);
  SetUpWatchedMatch();
  // A home side far above its guests scores, so that there is a goal to replay.
  for (int i = 1; i <= kMaxSquad; ++i) {
    Thrac& p = g.zapastymy[1].hraci[i];
    if (!p.occupied()) continue;
    p.schopnost1 = 80;
    p.schopnost2 = 80;
    Thrac& q = g.zapastymy[2].hraci[i];
    if (q.occupied()) q.schopnost1 = q.schopnost2 = 20;
  }

  bool checked_hidden = false;
  bool shown = false;
  bool replay_asked = false;
  bool replay_seen = false;
  bool clock_back = false;
  bool done = false;
  double longest_tick_ms = 0;
  double longest_frame_ms = 0;
  double longest_frame_cpu_ms = 0;
  QTimer driver;
  driver.setInterval(2);
  QObject::connect(&driver, &QTimer::timeout, [&] {
    QWidget* w = TopWindow();
    if (auto* lineup = qobject_cast<Tsestavaf*>(w)) {
      if (lineup->property("handled").toBool()) return;
      lineup->setProperty("handled", true);
      Post([lineup] { lineup->CloseScreen(); });
      return;
    }
    if (auto* live = qobject_cast<Tzappf*>(w)) {
      MatchPitch* pitch = live->pitch();
      if (!checked_hidden) {
        checked_hidden = true;
        EXPECT_FALSE(live->pitch_shown());
        EXPECT_FALSE(pitch->isVisible());
        EXPECT_EQ(live->height(), 300);
        EXPECT_FALSE(live->ReplayButton()->isVisible());
        EXPECT_TRUE(live->motiv()->isVisible());  // no commentary: the motif instead
      }
      if (g.engine.konec) {
        if (done) return;
        done = true;
        longest_tick_ms = live->longest_tick_ms();
        longest_frame_ms = pitch->longest_frame_ms();
        longest_frame_cpu_ms = pitch->longest_frame_cpu_ms();
        auto* details = qobject_cast<Tdetailyf*>(live->parentWidget());
        SaveComposite(*details, *live, "zapas_hriste_konec.png");
        Post([live] { live->Button1Click(); });
        return;
      }
      if (g.engine.minuta >= 10 && !shown) {
        shown = true;
        live->PitchClick();
        EXPECT_TRUE(live->pitch_shown());
        EXPECT_TRUE(PitchShownSetting());
        EXPECT_EQ(live->height(), 404);
        EXPECT_TRUE(pitch->isVisible());
        EXPECT_LE(pitch->geometry().bottom(), live->motiv()->geometry().top());
        return;
      }
      if (shown && pitch->has_goal() && !replay_asked) {
        replay_asked = true;
        EXPECT_TRUE(live->ReplayButton()->is_enabled());
        Post([live] { live->ReplayClick(); });
        return;
      }
      if (pitch->replaying()) {
        replay_seen = true;
        // The match waits for the replay.
        EXPECT_FALSE(live->Timer1().isActive());
        EXPECT_FALSE(live->ReplayButton()->is_enabled());
        return;
      }
      if (replay_seen && !clock_back) {
        clock_back = true;
        EXPECT_TRUE(live->Timer1().isActive() || live->Button1()->is_enabled());
      }
      if (live->Button1()->is_enabled()) live->Button1Click();
      return;
    }
    PassDetailsAndStatistics(w);
  });
  driver.start();
  PlayMatch(g);
  driver.stop();
  Log("the longest tick of the clock (100 ms a minute, pitch shown)", longest_tick_ms);
  Log("the pitch's longest frame (100 ms a minute)", longest_frame_ms);
  Log("the pitch's longest frame, processor time", longest_frame_cpu_ms);
  EXPECT_TRUE(done);
  EXPECT_TRUE(shown);
  EXPECT_TRUE(replay_asked);
  EXPECT_TRUE(replay_seen);
  EXPECT_TRUE(clock_back);
}

// The first starter of `post` in squad slots 2..11 and the first substitute on the bench of
// another outfield line, whose exchange changes the formation; 0 when the squad has none.
std::pair<int, int> FormationChange(const Ttym& club, const char* post) {
  int starter = 0;
  for (int i = 2; i <= kStarters && starter == 0; ++i) {
    if (club.hraci[i].post.raw() == post && club.hraci[i].vyloucen == 0) starter = i;
  }
  for (int i = kStarters + 1; i <= kLastSubstitute; ++i) {
    const Thrac& p = club.hraci[i];
    if (p.occupied() && p.hral == 0 && p.post.raw() != "B" && p.post.raw() != post)
      return {starter, i};
  }
  return {0, 0};
}

// Every player of the formation grid stands on the pitch in his zone, and nobody else.
void ExpectPitchShowsFormation(const Game& g, const MatchPitch& pitch) {
  for (int t = 1; t <= 2; ++t) {
    std::vector<bool> on(kLastSubstitute + 1, false);
    for (int r = 0; r < kGridRows; ++r) {
      for (int c = 0; c < kGridColumns; ++c) {
        const int slot = g.engine.rozestaveni[t].at(r, c);
        if (slot != 0) on[static_cast<size_t>(slot)] = true;
      }
    }
    for (int slot = 2; slot <= kLastSubstitute; ++slot) {
      EXPECT_EQ(pitch.PlayerAt(t, slot).has_value(), on[static_cast<size_t>(slot)])
          << "side " << t << " slot " << slot;
    }
  }
}

Tzappf* ShownLiveView() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* live = qobject_cast<Tzappf*>(w); live != nullptr && live->isVisible()) return live;
  }
  return nullptr;
}

// How far up the pitch a home player stands (0 his own goal line, 1 the one he attacks).
double HomeDepth(const MatchPitch& pitch, int slot) {
  const std::optional<QPointF> at = pitch.PlayerAt(1, slot);
  return at.has_value() ? at->x() : -1;
}

// With the commentary written as fast as the engine tells it (the worst case for the pitch): each
// line comes with the pitch showing its step, no step of a minute is played after the clock has
// gone on, the user's substitutions redraw the formation before kick-off and during the match,
// and the stop button holds the match and the pitch until it is pressed again.
TEST_F(MatchWindows, ThePitchKeepsStepWithTheCommentarySubstitutionsAndAStop) {
  Game& g = *game;
  g.nastaveni.rychlostzapasu = 100;
  g.engine.popisovat = true;
  RememberPitchShown(true);
  SetUpWatchedMatch();

  enum class Stop { kWaiting, kStopped, kGoingOn, kDone };
  Stop stop = Stop::kWaiting;
  QElapsedTimer stopped_for;
  int stopped_minute = 0;
  int lines = 0;
  int lines_behind = 0;  // lines written while the pitch had earlier steps waiting
  int steps = 0;
  int steps_late = 0;  // steps begun after the clock had gone on to the next minute
  int substitutions = 0;
  bool second_asked = false;
  bool connected = false;
  bool awaiting_redraw = false;
  bool redraw_watched = false;
  int redraws = 0;
  std::pair<int, int> change;
  double depth_before = 0;
  int ticks_waited = 0;
  double longest_frame_ms = 0;
  double longest_frame_cpu_ms = 0;
  QTimer driver;
  driver.setInterval(2);
  QObject::connect(&driver, &QTimer::timeout, [&] {
    QWidget* w = TopWindow();
    if (auto* lineup = qobject_cast<Tsestavaf*>(w)) {
      if (lineup->property("handled").toBool()) return;
      lineup->setProperty("handled", true);
      if (g.sestavaklic == "zapas" && substitutions < 2) {
        // Before kick-off a defender goes off, in the match a midfielder: each time for a
        // substitute of another line, so that the shape changes.
        change = FormationChange(g.sestavatym, substitutions == 0 ? "O" : "Z");
        if (change.first != 0 && change.second != 0) {
          Tzappf* live = ShownLiveView();
          ASSERT_NE(live, nullptr);
          depth_before = HomeDepth(*live->pitch(), change.first);
          ASSERT_GE(depth_before, 0);
          lineup->ClickRow(change.first - 1);
          lineup->ClickRow(change.second - 1);
          ++substitutions;
          // The pitch shows the new shape with the formation the screen's closing brings.
          awaiting_redraw = true;
          if (!redraw_watched) {
            redraw_watched = true;
            QObject::connect(
                live->pitch(), &MatchPitch::stepStarted, live, [&, live](const PitchEvent& e) {
                  if (!awaiting_redraw || e.kind != PitchEventKind::kFormation) return;
                  awaiting_redraw = false;
                  ++redraws;
                  ExpectPitchShowsFormation(g, *live->pitch());
                  // The player taken off was a defender (before kick-off) or a
                  // midfielder: the newcomer in his slot plays another line.
                  EXPECT_GT(std::abs(HomeDepth(*live->pitch(), change.first) - depth_before), 0.1);
                  if (redraws == 1) {
                    SaveComposite(*qobject_cast<Tdetailyf*>(live->parentWidget()), *live,
                                  "zapas_hriste_stridani.png");
                  }
                });
          }
        }
      }
      Post([lineup] { lineup->CloseScreen(); });
      return;
    }
    if (auto* live = qobject_cast<Tzappf*>(w)) {
      MatchPitch* pitch = live->pitch();
      if (!connected) {
        connected = true;
        // The pauses of the commentary stand aside: the lines come as fast as the engine tells.
        QObject::connect(live, &Tzappf::lineWritten, live, [&, pitch] {
          ++lines;
          if (pitch->waiting() != 0) ++lines_behind;
        });
        QObject::connect(pitch, &MatchPitch::stepStarted, live, [&](const PitchEvent& e) {
          ++steps;
          if (e.minute != g.engine.minuta) ++steps_late;
        });
      }
      g.engine.pauzy = false;
      if (g.engine.konec) {
        if (stop == Stop::kDone) return;
        stop = Stop::kDone;
        ticks_waited = live->ticks_waited();
        longest_frame_ms = pitch->longest_frame_ms();
        longest_frame_cpu_ms = pitch->longest_frame_cpu_ms();
        Post([live] { live->Button1Click(); });
        return;
      }
      if (g.engine.minuta >= 30 && substitutions == 1 && !second_asked) {
        second_asked = true;
        Post([live] { live->HbClick(1); });
        return;
      }
      if (stop == Stop::kWaiting && g.engine.minuta >= 50 && live->Button2()->is_enabled()) {
        stop = Stop::kStopped;
        live->Button2Click();
        stopped_minute = g.engine.minuta;
        stopped_for.start();
        EXPECT_FALSE(live->Timer1().isActive());
        EXPECT_TRUE(live->Button1()->is_enabled());
        return;
      }
      if (stop == Stop::kStopped) {
        // The match stands; the pitch plays what it was told to its end.
        EXPECT_EQ(g.engine.minuta, stopped_minute);
        if (stopped_for.elapsed() < 600) return;
        EXPECT_FALSE(pitch->busy());
        stop = Stop::kGoingOn;
        live->Button1Click();
        EXPECT_TRUE(live->Timer1().isActive());
        return;
      }
      if (live->Button1()->is_enabled()) live->Button1Click();
      return;
    }
    PassDetailsAndStatistics(w);
  });
  driver.start();
  PlayMatch(g);
  driver.stop();
  Log("the pitch's longest frame (100 ms a minute, commentary)", longest_frame_ms);
  Log("the pitch's longest frame, processor time", longest_frame_cpu_ms);
  std::cout << "[ timing ] lines " << lines << ", steps " << steps << ", ticks the clock waited "
            << "for the pitch: " << ticks_waited << std::endl;
  EXPECT_EQ(stop, Stop::kDone);
  EXPECT_EQ(substitutions, 2);
  EXPECT_EQ(redraws, 2);
  EXPECT_GT(lines, 100);
  EXPECT_GT(steps, 100);
  EXPECT_EQ(lines_behind, 0);
  EXPECT_EQ(steps_late, 0);
}

}  // namespace
}  // namespace dux

namespace dux {
namespace {

class StoredMatches : public testing::CareerFixture {
 protected:
  void SetUp() override {
    CareerFixture::SetUp();
    ASSERT_TRUE(settings.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  }
  QTemporaryDir settings;
  Tzapas Match(int h, int a, int home_goals, int away_goals) {
    Game& g = *game;
    Tzapas m = g.prazdnyzapas;
    m.strana[1].nazev = g.tymy[h].nazev;
    m.strana[2].nazev = g.tymy[a].nazev;
    m.strana[1].liga = g.aktliga.klic;
    m.strana[2].liga = g.aktliga.klic;
    m.strana[1].goly = static_cast<int8_t>(home_goals);
    m.strana[2].goly = static_cast<int8_t>(away_goals);
    for (int k = 1; k <= std::min(home_goals, 10); ++k) {
      m.strana[1].strelci[k] = g.tymy[h].hraci[12 - k].jmeno;
      m.strana[1].minuty[k] = static_cast<int8_t>(10 * k);
    }
    for (int k = 1; k <= std::min(away_goals, 10); ++k) {
      m.strana[2].strelci[k] = g.tymy[a].hraci[12 - k].jmeno;
      m.strana[2].minuty[k] = static_cast<int8_t>(10 * k + 5);
    }
    m.stadion = g.tymy[h].stadion;
    m.kapacita = g.tymy[h].kapacita;
    m.divaci = g.tymy[h].kapacita / 2;
    return m;
  }
};

TEST_F(StoredMatches, ADerbyOfTheLeagueArchive) {
  Game& g = *game;
  int h = 0;
  int a = 0;
  for (int i = 1; i <= g.aktliga.pocettymu && h == 0; ++i) {
    for (int j = 1; j <= g.aktliga.pocettymu && h == 0; ++j) {
      if (i != j && IsDerby(g.paths.data("derby.dux"), g.aktliga.zeme.raw(), g.tymy[i].kod.raw(),
                            g.tymy[j].kod.raw())) {
        h = i;
        a = j;
      }
    }
  }
  ASSERT_GT(h, 0) << "the Czech league has a derby";
  Tzapas& m = g.ligovezapasy[h][1];
  m = Match(h, a, 3, 2);
  // The league archive names its sides by key.
  m.strana[1].nazev = g.tymy[h].kod;
  m.strana[2].nazev = g.tymy[a].kod;
  g.engine.detailtym = h;
  g.engine.detailkolo = 1;
  Tdetailyf details(source, g, "");
  details.show();
  Log("details dialog of a stored derby, opening", details.opening_ms());
  EXPECT_TRUE(details.details().derby);
  EXPECT_EQ(details.details().background, "derby.jpg");
  EXPECT_EQ(details.details().motif.archive, "data/motivy/dmots");
  EXPECT_EQ(details.hraci(1)->LinePic(), "data/grafika*d_line.gif");
  EXPECT_EQ(details.tym1()->text().toStdString(), CzechUpper(g.tymy[h].nazev.str()));
  ASSERT_EQ(details.hraci(1)->count(), 3);
  EXPECT_EQ(details.hraci(1)->MinuteText(0), QStringLiteral("10."));
  EXPECT_EQ(details.hraci(2)->count(), 2);
  EXPECT_FALSE(details.pokrb()->isVisible());
  EXPECT_TRUE(details.statsb()->isVisible());
  SaveShot(details, "detaily_derby.png");
  details.CloseScreen();
}

TEST_F(StoredMatches, AFriendlyHidesTheAttendance) {
  Game& g = *game;
  g.engine.prohlizenyzapas = Match(g.vastym, 3, 1, 1);
  Tdetailyf details(source, g, "prat");
  details.show();
  EXPECT_FALSE(details.divakul()->isVisible());
  EXPECT_EQ(details.stadionl()->y(), 200);
  EXPECT_EQ(details.Label2()->y(), 200);
  EXPECT_EQ(details.details().motif.member, "it_friendly.jpg");
  // 1 : 1 stands closer together.
  EXPECT_EQ(details.Ivysl1()->x(), 228);
  EXPECT_EQ(details.Ivysl2()->x(), 321);
  SaveShot(details, "detaily_pratelsky.png");
  details.CloseScreen();
}

TEST_F(StoredMatches, AShootOutGoalIsListedAsRP) {
  Game& g = *game;
  Tzapas m = Match(2, 5, 2, 1);
  m.strana[1].minuty[2] = 121;
  g.engine.prohlizenyzapas = m;
  g.engine.detailkolo = 3;
  Tdetailyf details(source, g, "pohn");
  details.show();
  EXPECT_TRUE(details.divakul()->isVisible());
  EXPECT_EQ(details.stadionl()->y(), 194);
  ASSERT_EQ(details.hraci(1)->count(), 2);
  EXPECT_EQ(details.hraci(1)->MinuteText(1), QStringLiteral("RP"));
  EXPECT_EQ(details.vysll()->text(), QStringLiteral("2 : 1"));
  EXPECT_EQ(details.Ivysl1()->x(), 218);
  EXPECT_EQ(details.Ivysl2()->x(), 320);
  SaveShot(details, "detaily_rozstrel.png");
  // Statistics of a stored match, then back.
  on_shown = [&](QWidget& w, const QString& name) {
    if (name == "statistiky") SaveShot(w, "statistiky_ulozeneho.png");
  };
  details.statsbClick();
  EXPECT_NE(std::find(shown.begin(), shown.end(), "statistiky"), shown.end());
  details.zpetbClick();
  EXPECT_FALSE(details.isVisible());
}

TEST_F(StoredMatches, APlayedRoundOpensItsMatchesFromTheFixturesView) {
  Game& g = *game;
  ASSERT_GE(ContinueUntilRound(2), 1);
  Trozlosf view(source, g, false, false);
  view.show();
  view.StepRound(-1);
  ASSERT_EQ(view.rozloskolo(), 1);
  view.ChooseCell(0, 2);
  shown.clear();
  view.Show();
  EXPECT_NE(std::find(shown.begin(), shown.end(), "detaily"), shown.end());
  EXPECT_TRUE(dialogs.empty());
  EXPECT_EQ(g.engine.obrazovka, "");
}

TEST_F(StoredMatches, TheOptionsDialogKeepsTheChoicesOnlyWhenConfirmed) {
  Game& g = *game;
  g.nastaveni.rychlostzapasu = kDefaultMatchSpeed;
  g.engine.popisovat = true;
  {
    Tnastavenif options(source, g);
    options.show();
    options.speeds()[4]->setChecked(true);
    options.komentar()->setChecked(false);
    options.nabidky()[2]->setChecked(true);
    options.novinky()->setChecked(true);
    options.Zrusit();
  }
  EXPECT_EQ(g.nastaveni.rychlostzapasu, kDefaultMatchSpeed);
  EXPECT_TRUE(g.engine.popisovat);
  EXPECT_EQ(g.nastaveni.nabidky, OfferPolicy::kAsk);
  EXPECT_FALSE(g.nastaveni.zpravydonovinek);
  Tnastavenif options(source, g);
  options.show();
  SaveShot(options, "nastaveni.png");
  options.speeds()[0]->setChecked(true);
  options.komentar()->setChecked(false);
  options.sledovat()->setChecked(true);
  // The speeds and the offer policies are two choices: one does not clear the other.
  options.nabidky()[1]->setChecked(true);
  EXPECT_TRUE(options.speeds()[0]->isChecked());
  options.novinky()->setChecked(true);
  options.Potvrdit();
  EXPECT_EQ(g.nastaveni.nabidky, OfferPolicy::kRejectAll);
  EXPECT_TRUE(g.nastaveni.zpravydonovinek);
  // The pitch is a choice of the screen, kept in the user's settings.
  options.hriste()->setChecked(!PitchShownSetting());
  const bool pitch = options.hriste()->isChecked();
  options.Potvrdit();
  EXPECT_EQ(PitchShownSetting(), pitch);
  EXPECT_EQ(g.nastaveni.rychlostzapasu, 0);
  EXPECT_FALSE(g.engine.popisovat);
  EXPECT_TRUE(g.engine.sledovatzapasy);
}

}  // namespace
}  // namespace dux
