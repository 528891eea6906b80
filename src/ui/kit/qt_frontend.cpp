// The Qt windows behind the game's Frontend.
#include "ui/kit/qt_frontend.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "ui/kit/amount_dialog.h"
#include "ui/kit/message_dialog.h"
#include "ui/kit/wait_window.h"

namespace dux {

QtFrontend::QtFrontend(PictureSource source, QWidget* parent)
    : source_(std::move(source)), parent_(parent) {}

QtFrontend::~QtFrontend() = default;

std::string QtFrontend::MessageDialog(std::string_view caption, std::string_view text,
                                      std::string_view button1, std::string_view button2,
                                      std::string_view button3) {
  // The dialog gets this frontend's source_ and parent_, so its pictures come from the same game
  // folder and scenario.
  return dux::MessageDialog(source_, caption, text, button1, button2, button3, parent_);
}

int32_t QtFrontend::AmountDialog(std::string_view caption, std::string_view label, int32_t minimum,
                                 int32_t maximum, int32_t start) {
  return dux::AmountDialog(source_, caption, label, minimum, maximum, start, parent_);
}

// Appends the text to messages_ and always answers false.
bool QtFrontend::RecordMessage(std::string_view text) {
  messages_.emplace_back(text);
  return false;
}

// steps_ only grows; nothing here clears it.
void QtFrontend::TraceStep(std::string_view step) {
  steps_.emplace_back(step);
}

// The window is created on first use and owned by cekani_. Every later wait reuses the same
// instance.
Tioform& QtFrontend::cekani() {
  if (!cekani_) cekani_ = std::make_unique<Tioform>(source_, parent_);
  return *cekani_;
}

void QtFrontend::ShowWait() {
  Tioform& w = cekani();
  // The gauge starts from zero each time the window is shown.
  w.bar->setValue(0);
  // The window is centred on the primary screen's available area. Without a primary screen it
  // stays where it was.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    w.move(screen->availableGeometry().center() - QPoint(w.width() / 2, w.height() / 2));
  w.show();
  RepaintWait();
}

void QtFrontend::SetWaitProgress(int percent) {
  // Out-of-range values are pinned, e.g. 130 shows as 100 and -5 as 0.
  cekani().bar->setValue(std::clamp(percent, 0, 100));
}

void QtFrontend::RepaintWait() {
  cekani().repaint();
  // The step runs on the window thread: let the window paint without taking the user's input.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtFrontend::CloseWait() {
  Tioform& w = cekani();
  // Must be set before close(): Tioform::closeEvent ignores the close otherwise.
  // Tioform::showEvent clears it again on the next show.
  w.muzezavrit = true;
  w.close();
}

}  // namespace dux
