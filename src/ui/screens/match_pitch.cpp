// The live view's pitch, drawn with QPainter from the steps the engine tells.
#include "ui/screens/match_pitch.h"

#include <QPainter>
#include <QPainterPath>
#include <QSettings>
#include <algorithm>
#include <cmath>
#include <ctime>
#include <map>
#include <numbers>

#include "ui/kit/look.h"

namespace dux {
namespace {

// QSettings key that stores whether the pitch is shown.
constexpr char kPitchKey[] = "match/pitch";
// A step's length at the pace of the commentary's pauses, which are 800 ms and more: the ball
// has arrived before the next line is written.
constexpr double kMoveMs = 650;
// Duration for steps that barely move the picture; kReplayHoldMs keeps the last replayed frame on
// screen before the live match returns.
constexpr double kShortMs = 350;
constexpr double kReplayHoldMs = 1200;
// More steps than this waiting (a fast clock without pauses): the older ones are shown at once.
constexpr size_t kMostWaiting = 8;
// Home and away players of one zone stand side by side.
constexpr double kSideOffset = 0.024;
// The grass's two stripes, and the plain shirts a side wears when its own would not stand out.
const QColor kGrass[2] = {QColor(0x2f, 0x7d, 0x32), QColor(0x38, 0x8e, 0x3c)};
// Plain white and dark replacement shirts, used by SetTeams.
const QColor kWhiteShirt(0xf4, 0xf4, 0xf4);
const QColor kDarkShirt(0x20, 0x20, 0x28);
// Below these distances two colours are hard to tell apart on a small marker.
constexpr double kGrassDistance = 150;
// Two shirts closer than this count as a clash in SetTeams.
constexpr double kShirtDistance = 180;

// Each call opens the same "dux"/"dux" store, so a value written by RememberPitchShown is read by
// PitchShownSetting.
QSettings Settings() {
  return QSettings(QStringLiteral("dux"), QStringLiteral("dux"));
}

// Team 1 or 2 maps to index 0 or 1. There is no bounds check, so callers test InGrid first.
int8_t& Cell(PitchShape& s, int team, int row, int column) {
  return s
      .cells[static_cast<size_t>(team - 1)][static_cast<size_t>(row)][static_cast<size_t>(column)];
}

// The zone grid has 9 rows (0..8) and 7 columns (0..6).
bool InGrid(PitchZone z) {
  return z.row >= 0 && z.row <= 8 && z.column >= 0 && z.column <= 6;
}

// A zone of team's view as a place on the pitch (0..1 along and across, home attacking right).
QPointF Spot(int team, PitchZone z) {
  // Team 2's zones are mirrored through the centre. Team 1's row 4, column 3 gives x = 0.10 + 0.5
  // * 0.80 - 0.024 = 0.476 and y = 0.09 + 0.5 * 0.82 = 0.5. The same zone for team 2 gives x =
  // 0.524.
  int row = z.row, column = z.column;
  if (team == 2) {
    row = 8 - row;
    column = 6 - column;
  }
  const double x = 0.10 + (6 - column) / 6.0 * 0.80 + (team == 1 ? -kSideOffset : kSideOffset);
  const double y = 0.09 + row / 8.0 * 0.82;
  return {x, y};
}

// The ball at the feet of a player of team standing in zone z, on his way to goal.
QPointF BallAt(int team, PitchZone z) {
  // The ball sits slightly ahead of the player towards the goal his team attacks, and a little
  // lower.
  const QPointF p = Spot(team, z);
  return {p.x() + (team == 1 ? 0.022 : -0.022), p.y() + 0.03};
}

QPointF KeeperOf(int team) {
  return {team == 1 ? 0.035 : 0.965, 0.5};
}

// The goal team attacks: its mouth, its net, and a place wide of it. The ball stays inside the
// picture, drawn over the keeper it has beaten.
QPointF GoalMouth(int team) {
  return {team == 1 ? 0.955 : 0.045, 0.5};
}
QPointF Net(int team) {
  return {team == 1 ? 0.985 : 0.015, 0.47};
}
QPointF Wide(int team) {
  return {team == 1 ? 0.985 : 0.015, 0.30};
}
// The corner flag of the side of the pitch the zone lies on.
QPointF Flag(int team, const QPointF& zone) {
  return {team == 1 ? 0.985 : 0.015, zone.y() < 0.5 ? 0.025 : 0.975};
}

// How far apart two colours look: the weighted distance that follows the eye's red and blue.
double ColourDistance(const QColor& a, const QColor& b) {
  // This is the weighted colour distance that follows the mean red. White against black: mean red
  // 127.5 gives weights 2.498, 4 and 2.498, and sqrt(8.996 * 65025) is about 765.
  const double mean_red = (a.red() + b.red()) / 2.0;
  const double dr = a.red() - b.red();
  const double dg = a.green() - b.green();
  const double db = a.blue() - b.blue();
  return std::sqrt((2 + mean_red / 256) * dr * dr + 4 * dg * dg +
                   (2 + (255 - mean_red) / 256) * db * db);
}

// A colour close to either grass stripe would vanish on the pitch.
bool OnGrass(const QColor& c) {
  return ColourDistance(c, kGrass[0]) < kGrassDistance ||
         ColourDistance(c, kGrass[1]) < kGrassDistance;
}

// t = 0 gives a, t = 1 gives b; values in between interpolate linearly.
QPointF Lerp(const QPointF& a, const QPointF& b, double t) {
  return a + (b - a) * t;
}

// Without a second name the line shows only the first.
QString Names(const QString& a, const QString& b) {
  return b.isEmpty() ? a : a + QStringLiteral(" → ") + b;
}

}  // namespace

// This is POSIX CPU time used by the calling thread, in milliseconds. It differs from wall time
// when the thread waits.
double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// When nothing is stored yet, the pitch is shown.
bool PitchShownSetting() {
  return Settings().value(QString::fromLatin1(kPitchKey), true).toBool();
}

void RememberPitchShown(bool shown) {
  Settings().setValue(QString::fromLatin1(kPitchKey), shown);
}

// Skips pixels that are translucent (alpha < 200), washed out (saturation < 90) or dark (value <
// 60). The rest fall into 8 levels per channel, packed as r<<6 | g<<3 | b. Red 200, green 40 and
// blue 10 give key 6<<6 | 1<<3 | 0 = 392.
QColor KitColour(const QImage& crest, const QColor& fallback) {
  if (crest.isNull()) return fallback;
  // Colours counted coarsely; white, black and greys are the crest's drawing, not the club's.
  std::map<int, int> counts;
  const QImage image = crest.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = QColor::fromRgba(line[x]);
      if (c.alpha() < 200 || c.hsvSaturation() < 90 || c.value() < 60) continue;
      ++counts[(c.red() / 32) << 6 | (c.green() / 32) << 3 | (c.blue() / 32)];
    }
  }
  if (counts.empty()) return fallback;
  const auto best =
      std::max_element(counts.begin(), counts.end(),
                       [](const auto& a, const auto& b) { return a.second < b.second; });
  // Too few strong pixels to speak for the club.
  if (best->second * 40 < image.width() * image.height()) return fallback;
  const int key = best->first;
  // The bucket's centre is returned: key 392 gives (6*32+16, 1*32+16, 0*32+16) = (208, 48, 16).
  return QColor(((key >> 6) & 7) * 32 + 16, ((key >> 3) & 7) * 32 + 16, (key & 7) * 32 + 16);
}

// Painting is opaque because the cached pitch covers the whole widget. Frames come every 16 ms
// while animating, and the first layout comes from an empty State.
MatchPitch::MatchPitch(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  SetTeams(look::kRed, look::kNavyLight);
  frame_timer_.setInterval(16);
  connect(&frame_timer_, &QTimer::timeout, this, &MatchPitch::Tick);
  to_ = from_ = LayoutOf(state_);
}

void MatchPitch::SetTeams(const QColor& home, const QColor& away) {
  // A shirt too close to the grass becomes white before the two sides are compared.
  kit_[0] = OnGrass(home) ? kWhiteShirt : home;
  kit_[1] = OnGrass(away) ? kWhiteShirt : away;
  // Two shirts that look alike: the away side changes into white, or into dark shirts when the
  // home side already plays in white.
  if (ColourDistance(kit_[0], kit_[1]) < kShirtDistance) {
    // On a clash only the away kit changes: to dark when the home kit is itself close to white,
    // otherwise to white.
    kit_[1] = ColourDistance(kit_[0], kWhiteShirt) < kShirtDistance ? kDarkShirt : kWhiteShirt;
  }
  for (int t = 0; t < 2; ++t) {
    // Shirts with lightness above 0.6 get near-black numbers, darker shirts white ones.
    ink_[t] = kit_[t].lightnessF() > 0.6 ? QColor(0x10, 0x10, 0x10) : QColor(0xff, 0xff, 0xff);
  }
  update();
}

void MatchPitch::SetPace(double pace) {
  // Pace is clamped to 0..1 and scales every step's duration; 0 makes every step instant.
  pace_ = std::clamp(pace, 0.0, 1.0);
}

// At pace 0.5 a pass lasts 650 * 0.5 = 325 ms. A formation change always lasts 0 ms, so Start
// applies it at once.
double MatchPitch::DurationOf(const Step& step) const {
  // A replay plays at the commentary's pace whatever the clock.
  const double pace = replaying_ ? 1.0 : pace_;
  double ms = kShortMs;
  switch (step.event.kind) {
    case PitchEventKind::kPass:
    case PitchEventKind::kCross:
    case PitchEventKind::kRun:
    case PitchEventKind::kShot:
    case PitchEventKind::kPenalty:
    case PitchEventKind::kCorner:
    case PitchEventKind::kShape:
      ms = kMoveMs;
      break;
    case PitchEventKind::kAttackEnd:
      ms = step.event.outcome == PitchOutcome::kGoal ? kMoveMs : kShortMs;
      break;
    case PitchEventKind::kFormation:
      ms = 0;
      break;
    default:
      break;
  }
  return ms * pace;
}

void MatchPitch::Tell(const Step& step) {
  // The match goes on: a replay gives way to it.
  if (replaying_) RestoreLive();
  const PitchEvent& e = step.event;
  // An attack is kept from the shape it started in.
  if (e.kind == PitchEventKind::kShape &&
      (attack_.empty() || attack_.back().event.kind == PitchEventKind::kAttackEnd ||
       attack_.back().event.kind == PitchEventKind::kShape)) {
    attack_.clear();
  }
  if (e.kind != PitchEventKind::kFormation) attack_.push_back(step);
  const bool goal = e.kind == PitchEventKind::kAttackEnd && e.outcome == PitchOutcome::kGoal;
  // The whole attack, ending in this goal, is copied, so later steps do not change what
  // ReplayLastGoal plays.
  if (goal) last_goal_ = attack_;
  queue_.push_back(step);
  // A clock faster than the steps: the older ones are shown at once.
  while (queue_.size() > kMostWaiting) {
    Apply(queue_.front());
    queue_.pop_front();
    animating_ = false;
    to_ = from_ = LayoutOf(state_);
  }
  // When idle, the front of the queue starts at once; with an empty queue before Tell, that is the
  // step just added.
  if (!animating_) {
    const Step next = queue_.front();
    queue_.pop_front();
    Start(next);
  }
  // The signal is emitted after the step is queued and possibly started.
  if (goal) emit goalKept();
}

// During a replay it only restores the live match. Otherwise it applies every waiting step and
// stops on the final picture.
void MatchPitch::Finish() {
  // A replay cut short: the match as it stands.
  if (replaying_) {
    RestoreLive();
    return;
  }
  while (!queue_.empty()) {
    Apply(queue_.front());
    queue_.pop_front();
  }
  animating_ = false;
  frame_timer_.stop();
  to_ = from_ = LayoutOf(state_);
  ball_now_ = to_.ball;
  update();
}

// Every step but the last is applied at once; the last one animates from the positions on screen
// now, because Start interpolates from them.
void MatchPitch::CatchUp() {
  if (replaying_ || queue_.empty()) return;
  while (queue_.size() > 1) {
    Apply(queue_.front());
    queue_.pop_front();
  }
  // The last step goes from what is on the screen now to where it ends.
  const Step last = queue_.front();
  queue_.pop_front();
  Start(last);
}

std::optional<QPointF> MatchPitch::PlayerAt(int team, int slot) const {
  // Slot 1 is the keeper; valid slots are 1..16 for teams 1 and 2.
  if (team < 1 || team > 2 || slot < 1 || slot > 16) return std::nullopt;
  const size_t k = static_cast<size_t>(team - 1);
  const size_t i = static_cast<size_t>(slot);
  // Answers from to_, the layout the current step is heading for, not the in-between position
  // drawn.
  if (!to_.on[k][i]) return std::nullopt;
  return to_.at[k][i];
}

// Returns false when no goal is stored or a replay is already running. Finish settles the live
// picture before it is saved in live_.
bool MatchPitch::ReplayLastGoal() {
  if (last_goal_.empty() || replaying_) return false;
  Finish();
  live_ = state_;
  replaying_ = true;
  // The replay starts from an empty state and is rebuilt only from the attack's own steps.
  state_ = State{};
  to_ = from_ = LayoutOf(state_);
  for (const Step& s : last_goal_) queue_.push_back(s);
  const Step first = queue_.front();
  queue_.pop_front();
  Start(first);
  return true;
}

void MatchPitch::Start(const Step& step) {
  // The picture as it stands now is where the step starts from.
  Layout now = to_;
  // Mid-animation, the start positions use the linear fraction of elapsed time, not the eased
  // fraction that paintEvent draws with.
  if (animating_ && duration_ms_ > 0) {
    const double t = std::min(1.0, static_cast<double>(clock_.elapsed()) / duration_ms_);
    for (int s = 0; s < 2; ++s) {
      for (int i = 0; i < 17; ++i) now.at[s][i] = Lerp(from_.at[s][i], to_.at[s][i], t);
    }
    now.ball = Lerp(from_.ball, to_.ball, t);
  }
  Apply(step);
  from_ = now;
  to_ = LayoutOf(state_);
  const PitchEvent& e = step.event;
  // A penalty's ball starts at team's zone {4, 1} and a corner's at the flag on the side of
  // e.from, instead of where the last step left it.
  if (e.kind == PitchEventKind::kPenalty) {
    from_.ball = BallAt(e.team, {4, 1});
  } else if (e.kind == PitchEventKind::kCorner) {
    from_.ball = Flag(e.team, Spot(e.team, e.from));
  }
  lofted_ = e.kind == PitchEventKind::kCross || e.kind == PitchEventKind::kCorner;
  emit stepStarted(e);
  duration_ms_ = DurationOf(step);
  // A step under 1 ms is applied without a frame and the next one starts at once, recursing
  // through the queue. At pace 0 the whole queue is drained this way.
  if (duration_ms_ < 1) {
    from_ = to_;
    animating_ = false;
    ball_now_ = to_.ball;
    if (!queue_.empty()) {
      const Step next = queue_.front();
      queue_.pop_front();
      Start(next);
      return;
    }
    frame_timer_.stop();
    update();
    // When the queue runs dry, a replay is scheduled to end.
    if (replaying_) EndReplaySoon();
    return;
  }
  animating_ = true;
  clock_.start();
  if (!frame_timer_.isActive()) frame_timer_.start();
  update();
}

void MatchPitch::Tick() {
  // While the step runs, each tick only repaints; paintEvent computes the positions from clock_.
  if (animating_ && clock_.elapsed() < duration_ms_) {
    update();
    return;
  }
  if (animating_) {
    animating_ = false;
    from_ = to_;
    ball_now_ = to_.ball;
  }
  if (!queue_.empty()) {
    const Step next = queue_.front();
    queue_.pop_front();
    Start(next);
    return;
  }
  frame_timer_.stop();
  update();
  if (replaying_) EndReplaySoon();
}

// The check inside the timer matters because a live step, Finish or a new replay may come within
// the 1200 ms.
void MatchPitch::EndReplaySoon() {
  // The goal stands on the screen a moment before the match comes back.
  QTimer::singleShot(static_cast<int>(kReplayHoldMs), this, [this] {
    if (replaying_ && !animating_ && queue_.empty()) RestoreLive();
  });
}

// Restores every field that Apply mirrors from the State, and drops any steps still queued.
void MatchPitch::RestoreLive() {
  queue_.clear();
  replaying_ = false;
  animating_ = false;
  frame_timer_.stop();
  state_ = live_;
  to_ = from_ = LayoutOf(state_);
  ball_now_ = to_.ball;
  carrier_team_ = state_.carrier_team;
  carrier_slot_ = state_.carrier_slot;
  marker_slot_ = state_.marker_slot;
  caption_ = state_.caption;
  goal_caption_ = state_.goal;
  goal_flash_ = state_.celebrate;
  update();
  emit replayFinished();
}

// Grid changes need team 1 or 2 and both zones inside the grid; anything else leaves the grid as
// it was but still refreshes the mirrored fields below.
void MatchPitch::Apply(const Step& step) {
  const PitchEvent& e = step.event;
  State& s = state_;
  const int t = e.team;
  const bool side = t == 1 || t == 2;
  switch (e.kind) {
    case PitchEventKind::kShape:
      s.shape = s.grid = step.shape;
      // The ball returns to the centre spot when nobody has it, no line has been told yet, or a
      // goal was scored.
      if (s.carrier_team == 0 || s.caption.isEmpty() || s.goal) {
        s.ball = {0.5, 0.5};
      }
      // Back in their shape, the teams are ready to play on: the goal stays in the caption.
      s.celebrate = false;
      break;
    case PitchEventKind::kFormation:
      s.shape = step.shape;
      // The grid follows a new formation only while nobody has the ball, so a running attack keeps
      // its positions.
      if (s.carrier_team == 0) s.grid = step.shape;
      break;
    case PitchEventKind::kRun:
      if (!side || !InGrid(e.from) || !InGrid(e.to)) break;
      // The carrier and whoever stood in the target zone change places, so no slot is lost.
      std::swap(Cell(s.grid, t, e.from.row, e.from.column), Cell(s.grid, t, e.to.row, e.to.column));
      s.marker_slot = 0;
      s.ball = BallAt(t, e.to);
      s.caption = QStringLiteral("Průnik s míčem: ") + step.name;
      break;
    case PitchEventKind::kMove:
      if (!side || !InGrid(e.from) || !InGrid(e.to)) break;
      // Unlike Run and Swap, this overwrites the target cell, so a slot that stood there leaves
      // the grid.
      Cell(s.grid, t, e.to.row, e.to.column) = e.slot;
      Cell(s.grid, t, e.from.row, e.from.column) = 0;
      break;
    case PitchEventKind::kSwap:
      if (!side || !InGrid(e.from) || !InGrid(e.to)) break;
      std::swap(Cell(s.grid, t, e.from.row, e.from.column), Cell(s.grid, t, e.to.row, e.to.column));
      break;
    default:
      if (side) ApplyBallEvent(s, step);
      break;
  }
  carrier_team_ = s.carrier_team;
  carrier_slot_ = s.carrier_slot;
  marker_slot_ = s.marker_slot;
  // In a replay every non-empty caption gets the "Záznam – " prefix.
  caption_ =
      replaying_ && !s.caption.isEmpty() ? QStringLiteral("Záznam – ") + s.caption : s.caption;
  goal_caption_ = s.goal;
  goal_flash_ = s.celebrate;
}

// What happens to the ball: who has it, where it is, and the line that tells it.
void MatchPitch::ApplyBallEvent(State& s, const Step& step) {
  const PitchEvent& e = step.event;
  const int t = e.team;
  // d is the defending side: 3 - 1 = 2 and 3 - 2 = 1.
  const int d = 3 - t;
  switch (e.kind) {
    case PitchEventKind::kAttack:
      s.goal = false;
      s.celebrate = false;
      s.carrier_team = t;
      s.carrier_slot = e.slot;
      s.marker_slot = 0;
      s.ball = BallAt(t, e.from);
      s.caption = QStringLiteral("Míč má ") + step.name;
      break;
    case PitchEventKind::kPass:
      s.carrier_slot = e.other;
      s.marker_slot = 0;
      s.ball = BallAt(t, e.to);
      s.caption = QStringLiteral("Přihrávka: ") + Names(step.name, step.other_name);
      break;
    case PitchEventKind::kCross:
      s.marker_slot = 0;
      s.ball = BallAt(t, e.to);
      if (e.outcome == PitchOutcome::kFailed) {
        s.carrier_slot = 0;
        s.caption = QStringLiteral("Nepřesný centr: ") + step.name;
      } else {
        // Whether the cross arrives is told next; until then its man is waiting for it.
        s.carrier_slot = e.other;
        s.caption = QStringLiteral("Centr: ") + Names(step.name, step.other_name);
      }
      break;
    case PitchEventKind::kFreeKick:
      s.carrier_team = t;
      s.carrier_slot = e.slot;
      s.marker_slot = 0;
      s.ball = BallAt(t, e.from);
      s.caption = QStringLiteral("Volný kop: ") + step.name;
      break;
    case PitchEventKind::kPenalty:
      s.carrier_team = t;
      s.carrier_slot = e.slot;
      s.marker_slot = 0;
      // A scored penalty sets both the goal flag and the celebration, like ApplyAttackEnd's goal.
      s.goal = s.celebrate = e.outcome == PitchOutcome::kGoal;
      s.shooter = step.name;
      s.ball = s.goal ? Net(t) : e.outcome == PitchOutcome::kSaved ? KeeperOf(d) : Wide(t);
      s.caption = QStringLiteral("Penalta: ") + step.name +
                  (s.goal                              ? QStringLiteral(" – GÓL!")
                   : e.outcome == PitchOutcome::kSaved ? QStringLiteral(" – brankář chytá")
                                                       : QStringLiteral(" – mimo"));
      break;
    case PitchEventKind::kShot:
      s.carrier_slot = e.slot;
      s.marker_slot = 0;
      s.ball = GoalMouth(t);
      s.shooter = step.name;
      s.caption = QStringLiteral("Střela: ") + step.name;
      break;
    case PitchEventKind::kCorner:
      s.carrier_team = t;
      s.carrier_slot = e.slot;
      s.marker_slot = 0;
      s.ball = e.outcome == PitchOutcome::kCaught   ? KeeperOf(d)
               : e.outcome == PitchOutcome::kFailed ? Wide(t)
                                                    : BallAt(t, e.to);
      s.caption = QStringLiteral("Roh: ") + step.name;
      break;
    case PitchEventKind::kHeader:
      s.carrier_slot = e.slot;
      // Only a cleared header marks a defender (e.other); the ball then drops to team's zone {4,
      // 3}.
      s.marker_slot = e.outcome == PitchOutcome::kCleared ? e.other : 0;
      s.shooter = step.name;
      s.caption = QStringLiteral("Hlavička: ") + step.name;
      if (e.outcome == PitchOutcome::kCleared) s.ball = BallAt(t, {4, 3});
      break;
    case PitchEventKind::kDuel:
      ApplyDuel(s, step);
      break;
    case PitchEventKind::kAttackEnd:
      ApplyAttackEnd(s, step);
      break;
    default:
      break;
  }
}

// Only a tackle changes possession, to the defender e.other; the other outcomes leave the defender
// marked.
void MatchPitch::ApplyDuel(State& s, const Step& step) {
  const PitchEvent& e = step.event;
  const int d = 3 - e.team;
  s.marker_slot = e.other;
  switch (e.outcome) {
    case PitchOutcome::kTackled:
      s.caption = QStringLiteral("Souboj: míč získal ") + step.other_name;
      s.carrier_team = d;
      s.carrier_slot = e.other;
      s.marker_slot = 0;
      break;
    case PitchOutcome::kAttackerFoul:
      s.caption = QStringLiteral("Faul: ") + step.name;
      break;
    case PitchOutcome::kDefenderFoul:
      s.caption = QStringLiteral("Faul: ") + step.other_name;
      break;
    default:
      s.caption = QStringLiteral("Souboj: ") + step.name + QStringLiteral(" si míč udržel");
      break;
  }
}

// Possession and marking are cleared for every outcome. The goal flag set here keeps the caption
// gold until the next kAttack resets it.
void MatchPitch::ApplyAttackEnd(State& s, const Step& step) {
  const PitchEvent& e = step.event;
  const int t = e.team;
  const int d = 3 - t;
  switch (e.outcome) {
    case PitchOutcome::kGoal:
      s.goal = s.celebrate = true;
      s.ball = Net(t);
      s.caption =
          s.shooter.isEmpty() ? QStringLiteral("GÓL!") : QStringLiteral("GÓL! ") + s.shooter;
      break;
    case PitchOutcome::kSaved:
      s.ball = KeeperOf(d);
      s.caption = QStringLiteral("Brankář chytá");
      break;
    case PitchOutcome::kOffTarget:
      s.ball = Wide(t);
      s.caption = QStringLiteral("Střela mimo");
      break;
    case PitchOutcome::kCaught:
      s.ball = KeeperOf(d);
      s.caption = QStringLiteral("Brankář chytá roh");
      break;
    case PitchOutcome::kCleared:
      s.caption = QStringLiteral("Obrana odvrací roh");
      break;
    case PitchOutcome::kMissed:
      s.ball = Wide(t);
      s.caption = QStringLiteral("Penalta mimo");
      break;
    case PitchOutcome::kFailed:
      s.caption = QStringLiteral("Nepřesný míč");
      break;
    default:
      break;
  }
  s.carrier_team = 0;
  s.carrier_slot = 0;
  s.marker_slot = 0;
}

// Keepers (slot 1) always stand in goal. Grid values outside 2..16 are skipped, so a 1 in the grid
// never moves a keeper, and for a slot in two cells the later row or column wins.
MatchPitch::Layout MatchPitch::LayoutOf(const State& s) const {
  Layout l;
  for (int t = 1; t <= 2; ++t) {
    const size_t k = static_cast<size_t>(t - 1);
    l.on[k][1] = true;
    l.at[k][1] = KeeperOf(t);
    for (int8_t r = 0; r <= 8; ++r) {
      for (int8_t c = 0; c <= 6; ++c) {
        const int slot = s.grid.cells[k][static_cast<size_t>(r)][static_cast<size_t>(c)];
        if (slot < 2 || slot > 16) continue;
        l.on[k][static_cast<size_t>(slot)] = true;
        l.at[k][static_cast<size_t>(slot)] = Spot(t, {r, c});
      }
    }
  }
  l.ball = s.ball;
  return l;
}

void MatchPitch::resizeEvent(QResizeEvent*) {
  // The cached pitch no longer matches the size; paintEvent redraws it.
  pitch_cache_ = QPixmap();
}

void MatchPitch::DrawPitch(QPainter& p, const QRectF& r) const {
  // Mown stripes, then the lines of a pitch of 105 x 68 metres.
  const int stripes = 12;
  for (int i = 0; i < stripes; ++i) {
    // Each band is 1 px wider than its share to cover gaps from fractional edges.
    const QRectF band(r.left() + r.width() * i / stripes, r.top(), r.width() / stripes + 1,
                      r.height());
    p.fillRect(band, i % 2 == 0 ? QColor(0x2f, 0x7d, 0x32) : QColor(0x38, 0x8e, 0x3c));
  }
  // Metres map to pixels on each axis separately, so a widget that is not in proportion stretches
  // the markings.
  const double mx = r.width() / 105.0;
  const double my = r.height() / 68.0;
  const auto at = [&](double x, double y) { return QPointF(r.left() + x * mx, r.top() + y * my); };
  const auto box = [&](double x, double y, double w, double h) {
    return QRectF(at(x, y), QSizeF(w * mx, h * my));
  };
  QPen line(QColor(255, 255, 255, 220), std::max(1.0, r.height() / 160.0));
  p.setPen(line);
  p.setBrush(Qt::NoBrush);
  const double inset = 1.5;
  p.drawRect(box(inset, inset, 105 - 2 * inset, 68 - 2 * inset));
  p.drawLine(at(52.5, inset), at(52.5, 68 - inset));
  p.drawEllipse(at(52.5, 34), 9.15 * mx, 9.15 * my);
  // Penalty areas are 16.5 m deep and 40.32 m wide, goal areas 5.5 m by 18.32 m, and the penalty
  // spots lie 11 m out.
  p.drawRect(box(inset, 34 - 20.16, 16.5, 40.32));
  p.drawRect(box(105 - inset - 16.5, 34 - 20.16, 16.5, 40.32));
  p.drawRect(box(inset, 34 - 9.16, 5.5, 18.32));
  p.drawRect(box(105 - inset - 5.5, 34 - 9.16, 5.5, 18.32));
  p.setBrush(QColor(255, 255, 255, 220));
  for (const QPointF& spot : {at(52.5, 34), at(inset + 11, 34), at(105 - inset - 11, 34)})
    p.drawEllipse(spot, line.widthF() * 1.2, line.widthF() * 1.2);
  p.setBrush(QColor(255, 255, 255, 70));
  // The goals are 7.32 m wide, filled inside the 1.5 m margin behind each goal line.
  p.drawRect(box(0, 34 - 3.66, inset, 7.32));
  p.drawRect(box(105 - inset, 34 - 3.66, inset, 7.32));
}

void MatchPitch::paintEvent(QPaintEvent*) {
  QElapsedTimer frame;
  frame.start();
  const double cpu_start = ThreadCpuMs();
  QPainter p(this);
  const QRectF r = rect();
  const qreal dpr = devicePixelRatioF();
  // The pitch is redrawn only when size times device pixel ratio changes; every other frame just
  // copies the pixmap.
  if (pitch_cache_.isNull() || pitch_cache_.size() != (size() * dpr)) {
    pitch_cache_ = QPixmap(size() * dpr);
    pitch_cache_.setDevicePixelRatio(dpr);
    QPainter c(&pitch_cache_);
    c.setRenderHint(QPainter::Antialiasing);
    DrawPitch(c, r);
  }
  p.drawPixmap(0, 0, pitch_cache_);
  p.setRenderHint(QPainter::Antialiasing);

  // When idle, t is 1, so everything is drawn at the target layout.
  double t = 1;
  if (animating_ && duration_ms_ > 0)
    t = std::min(1.0, static_cast<double>(clock_.elapsed()) / duration_ms_);
  // Eased, so a pass leaves the foot quickly and slows as it arrives.
  const double eased = 1 - (1 - t) * (1 - t);
  const auto place = [&](const QPointF& a, const QPointF& b) {
    const QPointF n = Lerp(a, b, eased);
    return QPointF(r.left() + n.x() * r.width(), r.top() + n.y() * r.height());
  };
  // A 700x450 widget gives min(100, 50) * 0.36 = 18 px, never under 4.
  const double radius = std::max(4.0, std::min(r.width() / 7.0, r.height() / 9.0) * 0.36);
  QFont number = look::GameFont(std::max(6, static_cast<int>(radius * 1.15)), true);
  p.setFont(number);
  for (int k = 0; k < 2; ++k) {
    const int team = k + 1;
    for (int slot = 1; slot <= 16; ++slot) {
      const size_t i = static_cast<size_t>(slot);
      if (!to_.on[static_cast<size_t>(k)][i]) continue;
      // A player absent from the start layout appears directly at his target instead of sliding
      // in.
      const QPointF a = from_.on[static_cast<size_t>(k)][i] ? from_.at[static_cast<size_t>(k)][i]
                                                            : to_.at[static_cast<size_t>(k)][i];
      const QPointF c = place(a, to_.at[static_cast<size_t>(k)][i]);
      const bool keeper = slot == 1;
      QColor shirt = keeper ? kit_[k].darker(170) : kit_[k];
      p.setPen(QPen(QColor(0, 0, 0, 150), 1));
      p.setBrush(shirt);
      p.drawEllipse(c, radius, radius);
      const bool carrier = team == carrier_team_ && slot == carrier_slot_;
      // Only the team without the ball can show a marked player, and slot 0 means nobody is
      // marked.
      const bool marker = team == 3 - carrier_team_ && slot == marker_slot_ && marker_slot_ != 0;
      if (carrier || marker) {
        p.setPen(QPen(carrier ? look::kGoldLight : QColor(0xff, 0x50, 0x50), radius * 0.35));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, radius * 1.35, radius * 1.35);
      }
      p.setPen(keeper ? QColor(0xff, 0xff, 0xff) : ink_[k]);
      p.drawText(QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter,
                 QString::number(slot));
    }
  }
  // The ball, with its shadow on the grass when it is in the air.
  const QPointF ball = place(from_.ball, to_.ball);
  // The ball's drawn position is kept in pitch fractions so that other code can read where it is
  // now.
  ball_now_ = Lerp(from_.ball, to_.ball, eased);
  // A lofted ball rises along a sine: at t = 0.5 the lift is 1 and the ball is 0.83 of a player's
  // radius, back to 0.48 on landing.
  const double lift = lofted_ && animating_ ? std::sin(std::numbers::pi * t) : 0.0;
  const double ball_radius = radius * (0.48 + 0.35 * lift);
  if (lift > 0) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(ball + QPointF(radius * lift, radius * lift), radius * 0.45, radius * 0.3);
  }
  p.setPen(QPen(QColor(0x10, 0x10, 0x10), std::max(1.0, radius / 6)));
  p.setBrush(QColor(0xff, 0xff, 0xff));
  p.drawEllipse(ball, ball_radius, ball_radius);

  if (!caption_.isEmpty()) {
    QFont font = look::GameFont(std::max(9, static_cast<int>(r.height() / 15)), true);
    p.setFont(font);
    const double h = QFontMetricsF(font).height() + 4;
    const QRectF strip(r.left(), r.bottom() - h, r.width(), h);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 150));
    p.drawRect(strip);
    p.setPen(goal_caption_ ? look::kGoldLight : QColor(0xff, 0xff, 0xff));
    p.drawText(strip.adjusted(6, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft,
               QFontMetricsF(font).elidedText(caption_, Qt::ElideRight, strip.width() - 12));
  }
  // The big "GÓL!" waits until the ball has reached the net.
  if (goal_flash_ && !animating_) {
    QFont big = look::GameFont(std::max(14, static_cast<int>(r.height() / 5)), true);
    p.setFont(big);
    QPainterPath path;
    const QString text = QStringLiteral("GÓL!");
    const QFontMetricsF fm(big);
    path.addText(r.center().x() - fm.horizontalAdvance(text) / 2,
                 r.center().y() + fm.ascent() / 2 - fm.descent(), big, text);
    p.setPen(QPen(look::kNavyDark, std::max(1.5, r.height() / 80)));
    p.setBrush(look::kGoldLight);
    p.drawPath(path);
  }
  p.end();
  // Frame count and the longest wall-clock and thread-CPU times of a frame, kept for measurement.
  ++frames_;
  longest_frame_ms_ = std::max(longest_frame_ms_, static_cast<double>(frame.nsecsElapsed()) / 1e6);
  longest_frame_cpu_ms_ = std::max(longest_frame_cpu_ms_, ThreadCpuMs() - cpu_start);
}

}  // namespace dux
