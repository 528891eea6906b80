// The amount dialog (Tcastkaf): a spin edit for an amount, confirmed or cancelled.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QSpinBox>
#include <cstdint>
#include <string_view>

#include "ui/kit/swap_image.h"
#include "ui/kit/tile_picture.h"

namespace dux {

class DragStrip;
class PictureSource;

class Tcastkaf : public QDialog {
  Q_OBJECT
 public:
  explicit Tcastkaf(const PictureSource& source, QWidget* parent = nullptr);

  // The caller's set-up. The largest amount stays below the cancel answer, so no amount that can
  // be typed reads as a cancel.
  void Setup(std::string_view caption, std::string_view label, int32_t minimum, int32_t maximum,
             int32_t start);

  void potbClick();
  void zrusbClick();
  bool cancelled() const { return cancelled_; }
  // The amount confirmed, or the cancel answer.
  int32_t value() const { return suma->value(); }

  QSpinBox* suma;
  QLabel* Label2;
  TTilePicture* lista;
  TTilePicture* vypln;
  QLabel* nadpis;
  TSwapImage* potb;
  TSwapImage* zrusb;

  // Refused until a button has been pressed (or closing has been allowed).
  void reject() override;
  void done(int r) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  const PictureSource& source_;
  DragStrip* drag_;
  bool closing_allowed_ = false;
  bool cancelled_ = false;
  bool prepared_ = false;
};

// Shows the dialog modally; returns the amount, or kAmountCancelled.
int32_t AmountDialog(const PictureSource& source, std::string_view caption, std::string_view label,
                     int32_t minimum, int32_t maximum, int32_t start, QWidget* parent = nullptr);

}  // namespace dux
