// The wait window (Tioform, the one instance `cekani`): shown during long steps, with progress.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QProgressBar>

namespace dux {

class PictureSource;

class Tioform : public QDialog {
  Q_OBJECT
 public:
  explicit Tioform(const PictureSource& source, QWidget* parent = nullptr);

  QLabel* pozadi;
  QProgressBar* bar;
  // Set by the step that opened the window, just before it closes it; nothing else closes it.
  bool muzezavrit = false;

  // Refused until a button has been pressed (or closing has been allowed).
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  const PictureSource& source_;
};

}  // namespace dux
