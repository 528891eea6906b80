// The pitch of the live view: both sides in their formation seen from above, and every step of an
// attack the engine tells (PitchEvent) played on it in step with the commentary, at the pace of
// the match clock. It keeps the last goal's attack to play it again.
#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QPixmap>
#include <QPointF>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <array>
#include <deque>
#include <optional>
#include <vector>

#include "frontend/pitch_event.h"

namespace dux {

// Whether the live view shows its pitch, kept in the user's settings (shown by default).
bool PitchShownSetting();
void RememberPitchShown(bool shown);

// The processor time this thread has used, in milliseconds: what drawing costs, apart from the
// time other programs take the processor away.
double ThreadCpuMs();

// The colour of a club's shirts taken from its crest: the most common strong colour in it, or
// `fallback` when the crest has none.
QColor KitColour(const QImage& crest, const QColor& fallback);

class MatchPitch : public QWidget {
  Q_OBJECT
 public:
  // A step as the view plays it: the event, the formation that came with it, and the names of
  // its two players as the caption says them.
  struct Step {
    PitchEvent event;
    PitchShape shape;
    QString name;
    QString other_name;
  };

  explicit MatchPitch(QWidget* parent = nullptr);

  // The sides' shirt colours. A shirt that would melt into the grass, or an away shirt like the
  // home one, gives way to a plain one, so that the sides stay apart on the pitch.
  void SetTeams(const QColor& home, const QColor& away);
  QColor kit(int team) const { return kit_[team == 2 ? 1 : 0]; }
  // How long a step takes, as a share of its full length: 1 with the commentary's pauses, less
  // on a fast clock, 0 shows each step at once.
  void SetPace(double pace);
  double pace() const { return pace_; }

  // A step told by the engine; played after those before it.
  void Tell(const Step& step);

  // Plays the last goal's attack again; false when there is no goal yet. When it has been played
  // the pitch returns to the match as it stands and replayFinished is emitted.
  bool ReplayLastGoal();
  bool has_goal() const { return !last_goal_.empty(); }
  bool replaying() const { return replaying_; }
  // Every step told so far shown at once (the window is hidden, or a replay is to start).
  void Finish();
  // The commentary is about to say what the last step told did: the steps before it are shown
  // at once and the last one begins, so the pitch never shows another moment than the line.
  void CatchUp();
  // A step is still being played or waits its turn.
  bool busy() const { return animating_ || !queue_.empty(); }

  // For tests and the log: the steps waiting, the longest frame painted in milliseconds (wall
  // time, and the processor time the painting took) and the frames painted.
  size_t waiting() const { return queue_.size(); }
  double longest_frame_ms() const { return longest_frame_ms_; }
  double longest_frame_cpu_ms() const { return longest_frame_cpu_ms_; }
  int frames() const { return frames_; }
  // Where the ball is drawn now and who has it (team 0 when nobody), for tests.
  QPointF ball() const { return ball_now_; }
  int carrier_team() const { return carrier_team_; }
  int carrier_slot() const { return carrier_slot_; }
  const QString& caption() const { return caption_; }
  // Where a player stands when the step being played has ended (0..1 along and across the
  // pitch, home attacking right), or nothing when he is not on the pitch; for tests.
  std::optional<QPointF> PlayerAt(int team, int slot) const;
  // The big "GÓL!" over the pitch is shown.
  bool celebrating() const { return goal_flash_ && !animating_; }

 signals:
  void replayFinished();
  // The last goal's attack has been kept for a replay (after it is shown).
  void goalKept();
  // A step begins on the pitch.
  void stepStarted(const dux::PitchEvent& event);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Where everyone stands: positions on the pitch from 0 to 1 along and across it, home
  // attacking to the right.
  struct Layout {
    std::array<std::array<QPointF, 17>, 2> at{};
    std::array<std::array<bool, 17>, 2> on{};
    QPointF ball{0.5, 0.5};
  };
  struct State {
    PitchShape grid;  // the working grid, each side in its own view
    PitchShape shape;
    QPointF ball{0.5, 0.5};
    int carrier_team = 0, carrier_slot = 0, marker_slot = 0;
    QString caption;
    QString shooter;         // who took the last shot, header or penalty
    bool goal = false;       // the attack ended in a goal: the caption is gold
    bool celebrate = false;  // and the teams are not back in their shape yet
  };

  void Tick();
  void EndReplaySoon();
  void RestoreLive();
  void Start(const Step& step);
  void Apply(const Step& step);
  static void ApplyBallEvent(State& s, const Step& step);
  static void ApplyDuel(State& s, const Step& step);
  static void ApplyAttackEnd(State& s, const Step& step);
  Layout LayoutOf(const State& s) const;
  void DrawPitch(QPainter& p, const QRectF& r) const;
  double DurationOf(const Step& step) const;

  QColor kit_[2];
  QColor ink_[2];
  double pace_ = 1.0;
  std::deque<Step> queue_;
  State state_;
  Layout from_, to_;
  QPointF ball_now_{0.5, 0.5};
  bool lofted_ = false;  // a cross: the ball rises on its way
  QElapsedTimer clock_;
  double duration_ms_ = 0;
  bool animating_ = false;
  QTimer frame_timer_;
  int carrier_team_ = 0, carrier_slot_ = 0, marker_slot_ = 0;
  QString caption_;
  bool goal_caption_ = false;
  bool goal_flash_ = false;

  std::vector<Step> attack_;     // the steps of the attack being played (from its last shape)
  std::vector<Step> last_goal_;  // those of the last attack that ended in a goal
  bool replaying_ = false;
  State live_;  // the match as it stood when a replay began

  QPixmap pitch_cache_;
  double longest_frame_ms_ = 0;
  double longest_frame_cpu_ms_ = 0;
  int frames_ = 0;
};

}  // namespace dux
