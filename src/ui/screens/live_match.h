// The live view (Tzappf): the small window over the match details in which the user watches his
// match minute by minute. Its clock plays one engine minute per tick; the commentary runs in its
// colours; pauses wait in a local event loop, so the window never freezes.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QTextEdit>
#include <QTimer>
#include <string>
#include <vector>

#include "frontend/match_view.h"
#include "model/game.h"

namespace dux {

class PictureSource;
class MatchPitch;
class Tdetailyf;

// A panel that works as a button: white caption when enabled, silver when not.
class TPanelButton : public QLabel {
  Q_OBJECT
 public:
  explicit TPanelButton(QWidget* parent = nullptr);
  void SetCaption(const QString& caption, bool enabled);
  bool is_enabled() const { return enabled_; }
  void SetTextColour(const QColor& colour);

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool enabled_ = true;
  QColor colour_;
};

class Tzappf : public QDialog, public MatchView {
  Q_OBJECT
 public:
  Tzappf(const PictureSource& source, Game& g, Tdetailyf& details);
  ~Tzappf() override;

  // Start or resume; after the end, continue (statistics taken over, the window closes).
  void Button1Click();
  // Stop; after the end, save the transcript through the save dialog.
  void Button2Click();
  // The line-up screen of side s (1 home, 2 away).
  void HbClick(int side);
  // Shows or hides the pitch (remembered in the user's settings).
  void PitchClick();
  // Plays the last goal again on the pitch; the clock waits meanwhile.
  void ReplayClick();
  // Writes the commentary as UTF-8 text; false when the file cannot be written.
  bool SaveTranscript(const QString& file);
  // The save dialog answers with this file instead of asking (tests, the tour); empty asks.
  static void SetTranscriptAnswer(const QString& file);

  TPanelButton* Button1() const { return button1_; }
  TPanelButton* Button2() const { return button2_; }
  TPanelButton* Db() const { return db_; }
  TPanelButton* Hb() const { return hb_; }
  QTextEdit* Memo1() const { return memo_; }
  QLabel* motiv() const { return motiv_; }
  MatchPitch* pitch() const { return pitch_; }
  bool pitch_shown() const { return pitch_shown_; }
  TPanelButton* PitchButton() const { return pitch_button_; }
  TPanelButton* ReplayButton() const { return replay_button_; }
  QTimer& Timer1() { return timer_; }
  bool dohrano() const { return dohrano_; }
  int mbc() const { return mbc_; }
  const std::vector<std::string>& lines() const { return lines_; }
  // From the window's construction to its set-up before kick-off, in milliseconds.
  double opening_ms() const { return opening_ms_; }
  // The longest tick of the clock, in milliseconds, and the number of ticks.
  double longest_tick_ms() const { return longest_tick_ms_; }
  double longest_tick_cpu_ms() const { return longest_tick_cpu_ms_; }
  int ticks() const { return ticks_; }
  // Ticks the clock let pass while the pitch was still playing the minute before.
  int ticks_waited() const { return ticks_waited_; }

  // MatchView.
  void AddLine(std::string_view text, CommentaryColour colour) override;
  void ShowScore(int home, int away) override;
  void ShowMinute(int minute) override;
  void AddEvent(int team, int minute, std::string_view player, std::string_view icon) override;
  void SetButtons(std::string_view first, bool first_enabled, std::string_view second,
                  bool second_enabled) override;
  void StopClock() override;
  void StartClock() override;
  void RequestSubstitution() override;
  void Pause(int milliseconds) override;
  void PitchStep(const PitchEvent& event, const PitchShape* shape) override;

 signals:
  // A commentary line has been written (and the pitch shows its moment).
  void lineWritten();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void reject() override;

 private:
  void FormShow();
  void Timer1Timer();
  void OpenPendingLineup();
  // Places the window and its parts for the pitch shown or hidden.
  void ArrangePitch();
  void UpdatePitchButtons();

  const PictureSource& source_;
  Game& g_;
  Tdetailyf& details_;
  QImage kryt_;
  QTimer timer_;
  QTextEdit* memo_;
  QLabel* motiv_;
  TPanelButton* button1_;
  TPanelButton* button2_;
  TPanelButton* db_;
  TPanelButton* hb_;
  MatchPitch* pitch_;
  TPanelButton* pitch_button_;
  TPanelButton* replay_button_;
  bool pitch_shown_ = true;
  bool clock_before_replay_ = false;  // the clock ran when the replay began
  int mbc_ = 0;                       // the user's side, 0 when he plays in neither
  bool shown_once_ = false;
  bool dohrano_ = false;
  bool in_minute_ = false;     // a minute is being played (its pauses wait in a nested loop)
  bool user_stopped_ = false;  // the stop button holds the clock until start is pressed
  bool in_lineup_ = false;     // the line-up screen is open over the view
  int pending_lineup_ = 0;     // a side whose line-up opens once the minute is over
  std::vector<std::string> lines_;
  QElapsedTimer opening_;
  double opening_ms_ = 0;
  double longest_tick_ms_ = 0;
  double longest_tick_cpu_ms_ = 0;
  int ticks_ = 0;
  int ticks_waited_ = 0;
};

}  // namespace dux
