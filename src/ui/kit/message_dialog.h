// The message dialog (Tzpravaf, MessageDialog): a caption, a text and one to three buttons.
#pragma once

#include <QDialog>
#include <QLabel>
#include <array>
#include <string>
#include <string_view>

#include "ui/kit/swap_image.h"
#include "ui/kit/swap_label.h"
#include "ui/kit/tile_picture.h"

namespace dux {

class DragStrip;
class PictureSource;

class Tzpravaf : public QDialog {
  Q_OBJECT
 public:
  // Left positions of the buttons and their captions within the button row.
  static constexpr std::array<int, 3> kButtonLeft{1, 82, 163};
  static constexpr std::array<int, 3> kCaptionLeft{1, 82, 162};
  static constexpr int kTwoButtonLeft1 = 28;
  static constexpr int kTwoButtonLeft3 = 135;

  explicit Tzpravaf(const PictureSource& source, QWidget* parent = nullptr);

  // Fills the caption and text and lays the buttons out; an empty button text is not shown.
  // One button stands in the middle; with button3 but no button2 the two stand apart; with
  // button2 the order is button1, button3, button2. Enter presses button1 (the only button of a
  // message), Escape button3 (the question's refusal or cancel; a message's only button). Amounts
  // in the text keep their digits and "Ł" on one line.
  void Setup(std::string_view caption, std::string_view text, std::string_view button1,
             std::string_view button2, std::string_view button3);

  // Pressing button 1..3 (the pictures' click handlers).
  void Press(int number);
  int pressed() const { return pressed_; }
  // The numbers Enter and Escape press.
  int default_button() const { return default_; }
  int cancel_button() const { return cancel_; }
  // The caption of the button pressed (UTF-8).
  std::string result() const;

  TTilePicture* lista;
  TTilePicture* vypln;
  QLabel* nadpis;
  QLabel* text;
  std::array<TSwapImage*, 3> Bu;
  std::array<TSwapLabel*, 3> SIBu;
  QWidget* button_row;

  // Refused until a button has been pressed (or closing has been allowed).
  void reject() override;
  void done(int r) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Layout();

  const PictureSource& source_;
  DragStrip* drag_;
  int pressed_ = 0;
  int default_ = 2;
  int cancel_ = 2;
  bool prepared_ = false;
};

// Shows the dialog modally until a button is pressed and returns that button's caption.
std::string MessageDialog(const PictureSource& source, std::string_view caption,
                          std::string_view text, std::string_view button1,
                          std::string_view button2 = {}, std::string_view button3 = {},
                          QWidget* parent = nullptr);

}  // namespace dux
