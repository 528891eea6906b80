// What every game window shares: the fixed 800×600 form over the hub, its background and
// caption, picture buttons that still read well where a picture is missing, and the hook
// through which the tour and the tests see each window as it opens.
#pragma once

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QString>
#include <QTableWidget>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>

namespace dux {

class PictureSource;

inline constexpr int kGameWidth = 800;
inline constexpr int kGameHeight = 600;
// The caption strip at the top of every window; the window's content starts below it.
inline constexpr int kCaptionHeight = 65;
inline constexpr int kContentTop = 74;

// A member of an archive, or a null picture when the archive or the member is missing: a
// window with a missing picture paints its own stand-in instead of failing.
QImage TryPicture(const PictureSource& source, std::string_view archive, std::string_view member);

// Called once each game window (or message dialog) is on the screen, with a short name.
using ShownHook = std::function<void(QWidget& window, const QString& name)>;
void SetShownHook(ShownHook hook);
bool HasShownHook();
void NotifyShown(QWidget& window, const QString& name);

// UTF-8 → QString.
inline QString Q(const std::string& s) {
  return QString::fromStdString(s);
}
inline QString Q(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// A picture button: the normal picture, the "_over" picture under the mouse; without pictures
// a navy plate with the caption in the game's typeface.
class PictureButton : public QWidget {
  Q_OBJECT
 public:
  PictureButton(const PictureSource& source, std::string_view archive, std::string_view member,
                const QString& caption, QWidget* parent = nullptr);

  // Another pair of pictures (the watch button's two states).
  void SetPicture(std::string_view archive, std::string_view member, const QString& caption);
  const QString& caption() const { return caption_; }
  bool has_picture() const { return !normal_.isNull(); }
  // Presses the button as a click would.
  void click() { emit clicked(); }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent*) override;
  // Tab reaches the button; Enter or Space presses it.
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void enterEvent(QEnterEvent*) override;
  void leaveEvent(QEvent*) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void RepaintFace();

  const PictureSource& source_;
  QImage normal_;
  QImage over_;
  QString caption_;
  bool hover_ = false;
  bool keyboard_focus_ = false;  // focus came by Tab, so the button shows it
};

// Shows `text` in the label in the game's typeface at `largest` pixels, or smaller down to
// `smallest` as far as it needs to fit the label's width: a long name never loses its ends. A
// text that fits at no size gives way to `shorter` (a club's short name), when there is one.
void SetTextToFit(QLabel& label, const QString& text, int largest, int smallest, bool bold,
                  const QString& shorter = {});

// The watch button of a match still to be played, alike in every view that has one: the button
// names what pressing it does ("Sledovat" or "Nesledovat") and the line beside it says what
// stands. `state` is the line made by WatchStateLabel.
QLabel* WatchStateLabel(QWidget* parent, const PictureButton& button, int width = 330);
void ShowWatchState(PictureButton& button, QLabel& state, bool watched);

// A modal game window: 800×600 over the hub, closed only through its own buttons.
class GameScreen : public QDialog {
  Q_OBJECT
 public:
  GameScreen(const PictureSource& source, const QString& name, QWidget* parent = nullptr);

  // The background: a member of a screen archive; missing, the window paints paper and a strip.
  void SetBackground(std::string_view archive, std::string_view member);
  void SetCaption(const QString& text);
  // Closes the window through its own button.
  void CloseScreen();
  const QString& screen_name() const { return name_; }
  QLabel* napis() const { return napis_; }

  // Escape and the window manager's close: only the window's own buttons close it, so Escape
  // presses its visible "Zpět" button; a window without one (a step that must be finished)
  // stays.
  void reject() override;

 protected:
  const PictureSource& source() const { return source_; }
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  // The game's look for a grid: paper rows, navy headings, no editing.
  static void StyleGrid(QTableWidget& grid);

 private:
  const PictureSource& source_;
  QString name_;
  QImage background_;
  QLabel* napis_;
  bool muzezavrit_ = false;
};

}  // namespace dux
