// The live view of a watched match.
#include "ui/screens/live_match.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QShowEvent>
#include <QTextBlock>
#include <QTextCursor>

#include "engine/commentary.h"
#include "engine/match_day.h"
#include "engine/match_lineup.h"
#include "engine/names.h"
#include "engine/watched_minute.h"
#include "model/file_error.h"
#include "model/picture_archive.h"
#include "model/user_club.h"
#include "model/value_encoding.h"
#include "ui/kit/look.h"
#include "ui/kit/picture_source.h"
#include "ui/kit/qt_frontend.h"
#include "ui/screens/match_details_view.h"
#include "ui/screens/match_pitch.h"

namespace dux {
namespace {

// Text colour of a panel button that is disabled: SetCaption uses it in place of the button's own
// colour whenever `enabled` is false.
const QColor kSilver{0xc0, 0xc0, 0xc0};
// The view's size without the pitch. The constructor starts with it, and ArrangePitch returns to
// it when the pitch is hidden.
constexpr int kWidth = 344;
constexpr int kHeight = 300;
// Where the view lies over the details dialog: between the two event lists, below the score.
constexpr QPoint kPlace{228, 290};
// With the pitch the view grows upwards, up to the score line, which stays in sight.
constexpr int kPitchHeight = 190;
// With the pitch, the 190-pixel pitch takes the top and the memo shrinks from 188 to 106 pixels,
// so the dialog grows by 104 pixels.
constexpr int kHeightWithPitch = 404;
// Same x as kPlace, so only the top edge moves. showEvent and ArrangePitch pick between the two
// places by pitch_shown_.
constexpr QPoint kPlaceWithPitch{228, 192};

// A file name kept for the whole program. Once set through SetTranscriptAnswer, Button2Click saves
// there without a file dialog; while it is empty, the dialog asks.
QString& TranscriptAnswer() {
  static QString answer;
  return answer;
}

// Maps the commentary's colour to the memo's text colour. The last return covers a value outside
// the listed enumerators and falls back to white.
QColor ColourOf(CommentaryColour c) {
  switch (c) {
    case CommentaryColour::kWhite:
      return QColor(0xff, 0xff, 0xff);
    case CommentaryColour::kYellow:
      return QColor(0xff, 0xff, 0x00);
    case CommentaryColour::kRed:
      return QColor(0xff, 0x50, 0x50);
    case CommentaryColour::kLime:
      return QColor(0x00, 0xff, 0x00);
    case CommentaryColour::kBlue:
      return QColor(0x40, 0x80, 0xff);
  }
  return QColor(0xff, 0xff, 0xff);
}

}  // namespace

// Starts with an empty, enabled caption so the style sheet with the white colour is in place
// before any text is given.
TPanelButton::TPanelButton(QWidget* parent) : QLabel(parent), colour_(look::kWhite) {
  setAlignment(Qt::AlignCenter);
  setFont(look::GameFont(12, true));
  setCursor(Qt::PointingHandCursor);
  SetCaption(QString(), true);
}

// Re-applies the current caption and state so the new colour shows at once. While the button is
// disabled the text stays silver and the colour waits for the next enable.
void TPanelButton::SetTextColour(const QColor& colour) {
  colour_ = colour;
  SetCaption(text(), enabled_);
}

// The whole look is one style sheet rebuilt on each call; only the text colour differs between
// enabled and disabled.
void TPanelButton::SetCaption(const QString& caption, bool enabled) {
  enabled_ = enabled;
  setText(caption);
  const QColor text_colour = enabled ? colour_ : kSilver;
  setStyleSheet(QStringLiteral("QLabel { color: %1; background: #1f314d; border: 2px solid "
                               "#121c2c; border-radius: 3px; }")
                    .arg(text_colour.name()));
}

// Emits only on a left release inside the label, so pressing and dragging off the button cancels;
// a disabled button emits nothing.
void TPanelButton::mouseReleaseEvent(QMouseEvent* event) {
  if (enabled_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit clicked();
}

// The opening timer starts first, so opening_ms_ in FormShow covers construction through the first
// set-up.
Tzappf::Tzappf(const PictureSource& source, Game& g, Tdetailyf& details)
    : QDialog(&details), source_(source), g_(g), details_(details) {
  opening_.start();
  look::PrepareForm(*this);
  setWindowFlag(Qt::FramelessWindowHint);
  setModal(true);
  setFixedSize(kWidth, kHeight);
  setWindowTitle(QStringLiteral("DUX2001"));

  // The two club names; a click opens that side's line-up through HbClick, 1 for zapastymy[1] and
  // 2 for zapastymy[2].
  db_ = new TPanelButton(this);
  db_->setGeometry(8, 6, 160, 26);
  hb_ = new TPanelButton(this);
  hb_->setGeometry(176, 6, 160, 26);
  connect(db_, &TPanelButton::clicked, this, [this] { HbClick(1); });
  connect(hb_, &TPanelButton::clicked, this, [this] { HbClick(2); });

  memo_ = new QTextEdit(this);
  memo_->setGeometry(8, 38, 328, 216);
  memo_->setReadOnly(true);
  memo_->setFont(look::GameFont(12));
  memo_->setFocusPolicy(Qt::NoFocus);
  memo_->setStyleSheet(QStringLiteral(
      "QTextEdit { background: rgba(0,0,0,215); border: 2px solid #121c2c; color: #ffffff; }"));
  // Caps the visible commentary at 2000 blocks. lines_ still keeps every line, so a saved
  // transcript is whole.
  memo_->document()->setMaximumBlockCount(2000);

  // Shown in place of the memo when the engine's rezim is 0, holding the details dialog's motif
  // scaled to fit.
  motiv_ = new QLabel(this);
  motiv_->setGeometry(32, 46, 280, 160);
  motiv_->setAlignment(Qt::AlignCenter);
  motiv_->hide();

  // Their geometry is set in ArrangePitch, along the dialog's bottom edge.
  button1_ = new TPanelButton(this);
  button2_ = new TPanelButton(this);
  connect(button1_, &TPanelButton::clicked, this, &Tzappf::Button1Click);
  connect(button2_, &TPanelButton::clicked, this, &Tzappf::Button2Click);

  pitch_ = new MatchPitch(this);
  pitch_button_ = new TPanelButton(this);
  pitch_button_->setFont(look::GameFont(10, true));
  replay_button_ = new TPanelButton(this);
  replay_button_->setFont(look::GameFont(10, true));
  replay_button_->setToolTip(QStringLiteral("Akce, ze které padl poslední gól, ještě jednou"));
  connect(pitch_button_, &TPanelButton::clicked, this, &Tzappf::PitchClick);
  connect(replay_button_, &TPanelButton::clicked, this, &Tzappf::ReplayClick);
  connect(pitch_, &MatchPitch::goalKept, this, &Tzappf::UpdatePitchButtons);
  // After a goal replay the clock resumes only if it ran before, the match is not over and the
  // user has not stopped it meanwhile.
  connect(pitch_, &MatchPitch::replayFinished, this, [this] {
    if (clock_before_replay_ && !g_.engine.konec && !user_stopped_) timer_.start();
    clock_before_replay_ = false;
    UpdatePitchButtons();
  });
  pitch_shown_ = PitchShownSetting();
  ArrangePitch();

  // The match speed is the gap between minutes in milliseconds; a negative setting is clamped to
  // 0.
  timer_.setInterval(std::max<int>(0, g_.nastaveni.rychlostzapasu));
  connect(&timer_, &QTimer::timeout, this, &Tzappf::Timer1Timer);

  // Registers as the live view only when a Qt frontend shows the game. The destructor unregisters
  // only if this view is still the one registered.
  if (auto* frontend = dynamic_cast<QtFrontend*>(g_.frontend->shown_by()))
    frontend->SetLiveView(this);
}

// Stops the clock first so no Timer1Timer tick reaches a view being destroyed.
Tzappf::~Tzappf() {
  timer_.stop();
  if (auto* frontend = dynamic_cast<QtFrontend*>(g_.frontend->shown_by())) {
    if (frontend->match_view() == this) frontend->SetLiveView(nullptr);
  }
}

void Tzappf::SetTranscriptAnswer(const QString& file) {
  TranscriptAnswer() = file;
}

// Lays out one of two forms. With the pitch, the buttons sit at y 232 (38 + 190 + 4) and the memo
// runs from 258 to 364, just above button1 at 404 - 38 = 366. Without it, the memo runs from 66 to
// 254, above button1 at 262.
void Tzappf::ArrangePitch() {
  const int top = 38;
  if (pitch_shown_) {
    setFixedSize(kWidth, kHeightWithPitch);
    pitch_->setGeometry(8, top, 328, kPitchHeight);
    pitch_->show();
    pitch_button_->setGeometry(8, top + kPitchHeight + 4, 150, 22);
    replay_button_->setGeometry(186, top + kPitchHeight + 4, 150, 22);
    memo_->setGeometry(8, top + kPitchHeight + 30, 328, 106);
  } else {
    setFixedSize(kWidth, kHeight);
    pitch_->hide();
    // Steps told while hidden are shown at once, so the pitch is up to date when shown again.
    pitch_->Finish();
    pitch_button_->setGeometry(8, top, 150, 22);
    replay_button_->setGeometry(186, top, 150, 22);
    memo_->setGeometry(8, top + 28, 328, 188);
  }
  replay_button_->setVisible(pitch_shown_);
  // The motif follows the memo, inset 24 pixels at the sides and 8 at top and bottom.
  motiv_->setGeometry(memo_->geometry().adjusted(24, 8, -24, -8));
  button1_->setGeometry(8, height() - 38, 160, 30);
  button2_->setGeometry(176, height() - 38, 160, 30);
  // Only a visible view is moved here; before it is shown, showEvent places it.
  if (isVisible()) move(details_.mapToGlobal(pitch_shown_ ? kPlaceWithPitch : kPlace));
  UpdatePitchButtons();
  update();
}

// The replay button is enabled only with the pitch shown, a goal kept and no replay running.
// goalKept and replayFinished call this to refresh it.
void Tzappf::UpdatePitchButtons() {
  pitch_button_->SetCaption(
      pitch_shown_ ? QStringLiteral("SKRÝT HŘIŠTĚ") : QStringLiteral("UKÁZAT HŘIŠTĚ"), true);
  replay_button_->SetCaption(QStringLiteral("ZÁZNAM GÓLU"),
                             pitch_shown_ && pitch_->has_goal() && !pitch_->replaying());
}

void Tzappf::PitchClick() {
  pitch_shown_ = !pitch_shown_;
  RememberPitchShown(pitch_shown_);
  ArrangePitch();
}

void Tzappf::ReplayClick() {
  // Within a minute the match is being told; the replay waits for a quiet moment.
  if (!pitch_shown_ || in_minute_ || in_lineup_ || pitch_->replaying()) return;
  // Remembers whether the clock ran so replayFinished can restart it; if ReplayLastGoal refuses,
  // the clock resumes here at once.
  clock_before_replay_ = timer_.isActive();
  timer_.stop();
  if (!pitch_->ReplayLastGoal()) {
    if (clock_before_replay_) timer_.start();
    clock_before_replay_ = false;
  }
  UpdatePitchButtons();
}

// Turns an engine event into a pitch step carrying the family names of the players involved, then
// paces and hands it to the pitch.
void Tzappf::PitchStep(const PitchEvent& event, const PitchShape* shape) {
  MatchPitch::Step step;
  step.event = event;
  if (shape != nullptr) step.shape = *shape;
  const auto name = [&](int team, int slot) {
    // A team outside 1..2 or a slot outside 1..kMaxSquad gives an empty name, so an event with no
    // second player names nobody.
    if (team < 1 || team > 2 || slot < 1 || slot > kMaxSquad) return QString();
    return Q(FamilyName(g_.zapastymy[team].hraci[slot].jmeno));
  };
  step.name = name(event.team, event.slot);
  // The marker in a duel and the keeper belong to the other side.
  const bool opponent =
      event.kind == PitchEventKind::kDuel ||
      (event.kind == PitchEventKind::kHeader && event.outcome == PitchOutcome::kCleared);
  // 3 - team flips side 1 to 2 and side 2 to 1.
  step.other_name = name(opponent ? 3 - event.team : event.team, event.other);
  // For shots, penalties, corners and headers the second player is named only when he is on the
  // opposing side; for example, an uncleared header drops other_name.
  if (event.kind == PitchEventKind::kShot || event.kind == PitchEventKind::kPenalty ||
      event.kind == PitchEventKind::kCorner || event.kind == PitchEventKind::kHeader) {
    if (!opponent) step.other_name.clear();
  }
  // The pitch keeps pace with the clock: the commentary's pauses give each step its full time.
  const int interval = std::max(0, timer_.interval());
  // Pace is 0 when the pitch is hidden and 1.0 when the engine pauses. Otherwise it is the
  // interval in seconds capped at 1, so a 400 ms interval gives 0.4.
  pitch_->SetPace(!pitch_shown_ ? 0.0 : g_.engine.pauzy ? 1.0 : std::min(1.0, interval / 1000.0));
  pitch_->Tell(step);
}

// The view is placed on every show, but FormShow runs only on the first.
void Tzappf::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  move(details_.mapToGlobal(pitch_shown_ ? kPlaceWithPitch : kPlace));
  if (shown_once_) return;
  shown_once_ = true;
  FormShow();
}

// Clears the memo, lines_ and the flags, and readies the details dialog, before StartWatchedMatch
// begins the match.
void Tzappf::FormShow() {
  kryt_ = TryPicture(source_, archives::kScreens2,
                     details_.details().derby ? "d_kryt.jpg" : "kryt.jpg");
  motiv_->hide();
  memo_->clear();
  lines_.clear();
  dohrano_ = false;
  user_stopped_ = false;
  details_.popisp()->hide();
  details_.Lmin()->setText(QStringLiteral("0"));
  details_.Lmin()->show();
  const QImage clock =
      TryPicture(source_, archives::kInterface, details_.details().derby ? "d_cas.gif" : "cas.gif");
  details_.cas()->setPixmap(QPixmap::fromImage(clock));
  details_.cas()->show();

  // The engine's set-up: the generator re-seeded, PrepareMatch, the buttons and the title line.
  StartWatchedMatch(g_);
  if (g_.engine.rezim == 0) {
    memo_->hide();
    if (const QPixmap motif = details_.motiv()->pixmap(); !motif.isNull()) {
      motiv_->setPixmap(
          motif.scaled(motiv_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    motiv_->show();
  }

  // The shirts in the colours of the clubs' crests.
  const auto crest = [&](int t) {
    const QPixmap pixmap = details_.znak(t)->pixmap();
    return pixmap.isNull() ? QImage() : pixmap.toImage();
  };
  pitch_->SetTeams(KitColour(crest(1), look::kRed), KitColour(crest(2), look::kNavyLight));

  // 1 or 2 for the side the user manages, 0 when neither is; if both sides are his, side 1 wins.
  mbc_ = IsUserClub(g_, g_.zapastymy[1]) ? 1 : IsUserClub(g_, g_.zapastymy[2]) ? 2 : 0;
  SetTextToFit(*db_, Q(g_.zapastymy[1].nazev.str()), 12, 8, true,
               Q(g_.zapastymy[1].kratkynazev.str()));
  SetTextToFit(*hb_, Q(g_.zapastymy[2].nazev.str()), 12, 8, true,
               Q(g_.zapastymy[2].kratkynazev.str()));
  // The user's side is written in a lightened red.
  db_->SetTextColour(mbc_ == 1 ? look::kRed.lighter(160) : look::kWhite);
  hb_->SetTextColour(mbc_ == 2 ? look::kRed.lighter(160) : look::kWhite);
  db_->setToolTip(QStringLiteral("Sestava týmu"));
  hb_->setToolTip(QStringLiteral("Sestava týmu"));
  // The user sees his line-up before kick-off, once the view stands on the screen.
  if (mbc_ != 0) {
    pending_lineup_ = mbc_;
    // A zero timer defers the line-up screen until FormShow has returned and the view is on
    // screen.
    QTimer::singleShot(0, this, &Tzappf::OpenPendingLineup);
  }
  // Milliseconds from the constructor to the end of this first set-up.
  opening_ms_ = static_cast<double>(opening_.nsecsElapsed()) / 1e6;
  if (HasShownHook()) QTimer::singleShot(0, this, [this] { NotifyShown(*this, "zapas"); });
}

// Draws the cover picture stretched over the view, or dark navy when it did not load, then a
// 2-pixel gold frame.
void Tzappf::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!kryt_.isNull()) {
    p.drawImage(rect(), kryt_);
  } else {
    p.fillRect(rect(), look::kNavyDark);
  }
  p.setPen(QPen(look::kGold, 2));
  p.drawRect(rect().adjusted(1, 1, -1, -1));
}

// Kick-off first, then "continue" while the match runs. Once konec is set, it finishes the match,
// marks it played out and closes the dialog.
void Tzappf::Button1Click() {
  if (!button1_->is_enabled() || in_lineup_) return;
  if (!g_.engine.konec) {
    user_stopped_ = false;
    if (g_.engine.faze == WatchStage::kSetUp) {
      // Kick-off: the score shows 0 : 0 and the starters have played.
      KickOff(g_);
      return;
    }
    SetButtons("POKRAČOVAT", false, "ZASTAVIT", true);
    // Within a minute the clock is left off, since Timer1Timer would return at once anyway.
    if (!in_minute_) timer_.start();
    return;
  }
  FinishWatchedMatch(g_);
  memo_->show();
  dohrano_ = true;
  details_.cas()->hide();
  details_.Lmin()->hide();
  accept();
}

// Stops the clock while the match runs; after the end it saves the transcript instead.
void Tzappf::Button2Click() {
  if (!button2_->is_enabled() || in_lineup_) return;
  if (!g_.engine.konec) {
    user_stopped_ = true;
    SetButtons("POKRAČOVAT", true, "ZASTAVIT", false);
    timer_.stop();
    return;
  }
  QString file = TranscriptAnswer();
  if (file.isEmpty()) {
    file = QFileDialog::getSaveFileName(this, QStringLiteral("Uložit výpis zápasu"),
                                        QStringLiteral("zapas.txt"),
                                        QStringLiteral("Textové soubory (*.txt)"));
  }
  // A cancelled dialog writes nothing.
  if (file.isEmpty()) return;
  // The failure message needs a frontend; without one the failure passes silently.
  if (!SaveTranscript(file) && g_.frontend != nullptr)
    g_.frontend->MessageDialog("Uložit výpis", "Výpis zápasu se nepodařilo uložit.", "OK");
}

// Writes each line followed by a newline. A FileError becomes false; any other exception passes on
// to the caller.
bool Tzappf::SaveTranscript(const QString& file) {
  std::string text;
  for (const std::string& line : lines_) text += line + "\n";
  try {
    WriteFileAtomic(file.toStdString(), text);
    return true;
  } catch (const FileError&) {
    return false;
  }
}

void Tzappf::Timer1Timer() {
  // A minute's pauses wait in a nested loop; the clock never starts a minute inside another.
  if (in_minute_ || in_lineup_ || g_.engine.konec) return;
  // The pitch plays the minute before to its end first, so that it never falls behind the
  // clock, the score and the commentary (the steps are as long as the speed allows).
  if (pitch_shown_ && pitch_->busy()) {
    // Counts ticks skipped while the pitch finished the minute before.
    ++ticks_waited_;
    return;
  }
  QElapsedTimer clock;
  clock.start();
  // Wall time and thread CPU time are both measured, so a tick's waiting and its work can be told
  // apart.
  const double cpu_start = ThreadCpuMs();
  in_minute_ = true;
  PlayMinute(g_);
  in_minute_ = false;
  // A minute with pauses waits on purpose; only one without them says what a tick costs.
  if (!g_.engine.pauzy) {
    longest_tick_ms_ = std::max(longest_tick_ms_, static_cast<double>(clock.nsecsElapsed()) / 1e6);
    longest_tick_cpu_ms_ = std::max(longest_tick_cpu_ms_, ThreadCpuMs() - cpu_start);
  }
  ++ticks_;
  // A minute that ended the match stops the clock for good; Button1 then finishes it.
  if (g_.engine.konec) {
    timer_.stop();
    return;
  }
  // A line-up asked for during the minute opens now that it is over.
  if (pending_lineup_ != 0) OpenPendingLineup();
}

// pending_lineup_ is cleared before HbClick runs, since HbClick may set it again.
void Tzappf::OpenPendingLineup() {
  const int side = pending_lineup_;
  pending_lineup_ = 0;
  if (side != 0 && !g_.engine.konec) HbClick(side);
}

// in_lineup_ keeps the clock, both panel buttons, the replay and a second line-up out while the
// screen is open.
void Tzappf::HbClick(int side) {
  if (side < 1 || side > 2 || g_.engine.konec || in_lineup_) return;
  if (in_minute_) {
    // Within a minute the players stay as they are; the screen opens when it is over.
    pending_lineup_ = side;
    return;
  }
  const bool running = timer_.isActive();
  timer_.stop();
  // The match waits while the line-up screen is open: no minute, no button of this view.
  in_lineup_ = true;
  ShowMatchLineup(g_, side);
  in_lineup_ = false;
  // The clock restarts only if it ran before and the user had not stopped it.
  if (running && !user_stopped_) timer_.start();
  details_.update();
  update();
}

// Escape and other rejects do nothing until dohrano_ marks the match played out.
void Tzappf::reject() {
  if (dohrano_) QDialog::reject();
}

// Closing is likewise refused mid-match; once the match is played out, the cover and motif
// pictures are let go before closing.
void Tzappf::closeEvent(QCloseEvent* event) {
  if (!dohrano_) {
    event->ignore();
    return;
  }
  kryt_ = QImage();
  motiv_->clear();
  QDialog::closeEvent(event);
}

void Tzappf::AddLine(std::string_view text, CommentaryColour colour) {
  // The line tells the step told just before it: the pitch shows that step now.
  if (pitch_shown_) pitch_->CatchUp();
  lines_.emplace_back(text);
  QTextCursor cursor(memo_->document());
  cursor.movePosition(QTextCursor::End);
  QTextCharFormat format;
  format.setForeground(ColourOf(colour));
  // A new block for every line but the first, so the memo never starts with an empty line.
  if (!memo_->document()->isEmpty()) cursor.insertBlock();
  cursor.insertText(Q(text), format);
  // Keeps the newest line in sight.
  memo_->verticalScrollBar()->setValue(memo_->verticalScrollBar()->maximum());
  emit lineWritten();
}

void Tzappf::ShowScore(int home, int away) {
  // The pitch first shows the step behind the goal, so the score never runs ahead of it.
  if (pitch_shown_) pitch_->CatchUp();
  details_.ShowScore(QString::number(home), QString::number(away));
  details_.vysll()->setText(Q(ScoreText(home, away)));
}

void Tzappf::ShowMinute(int minute) {
  details_.Lmin()->setText(QString::number(minute));
}

void Tzappf::AddEvent(int team, int minute, std::string_view player, std::string_view icon) {
  // Only sides 1 and 2 have event lists; any other team is ignored.
  if (team < 1 || team > 2) return;
  details_.hraci(team)->AddEvent(
      minute, Q(player),
      MakePictureKey(archives::kEvents, details_.details().prefix + std::string(icon)));
}

void Tzappf::SetButtons(std::string_view first, bool first_enabled, std::string_view second,
                        bool second_enabled) {
  button1_->SetCaption(Q(first), first_enabled);
  button2_->SetCaption(Q(second), second_enabled);
}

void Tzappf::StopClock() {
  timer_.stop();
}

void Tzappf::StartClock() {
  // The user's stop holds until he starts the match again.
  if (!user_stopped_ && !in_lineup_) timer_.start();
}

// Nothing opens here; Timer1Timer opens the user's line-up after the current minute.
void Tzappf::RequestSubstitution() {
  if (mbc_ != 0) pending_lineup_ = mbc_;
}

// Waits in a nested event loop, so painting, the pitch and the buttons keep working; the
// in_minute_ guard in Timer1Timer keeps the clock from starting another minute meanwhile. A pause
// of zero or less returns at once.
void Tzappf::Pause(int milliseconds) {
  if (milliseconds <= 0) return;
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace dux
