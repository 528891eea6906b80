// The form the club's small windows share (the stadium, its limits, the youth trial): a title
// strip to drag the window by, a tiled body, and closing only through the window's own buttons.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QString>

#include "ui/kit/tile_picture.h"

namespace dux {

class DragStrip;
class PictureSource;

class ClubDialog : public QDialog {
  Q_OBJECT
 public:
  // `name` is what the shown-hook (tour, tests) sees.
  ClubDialog(const PictureSource& source, const QString& name, const QString& caption, int width,
             int height, QWidget* parent = nullptr);

  TTilePicture* lista;
  TTilePicture* vypln;
  QLabel* nadpis;

  static constexpr int kStripHeight = 22;

  // The window's own way out without a decision (its cancel button or its cross); Escape
  // takes it too.
  virtual void Cancel() = 0;

  // Refused until the window's own button has allowed it.
  void reject() override;
  void done(int r) override;

 protected:
  // The window's own buttons close it through this.
  void CloseAllowed(int result);
  const PictureSource& source() const { return source_; }
  // Pictures are loaded on each showing; the subclass adds its own after these.
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  // The window closing: its pictures are let go.
  virtual void Closing() {}

 private:
  const PictureSource& source_;
  QString name_;
  DragStrip* drag_;
  bool closing_allowed_ = false;
};

// Centres a window on the screen.
void CentreOnScreen(QWidget& w);

}  // namespace dux
