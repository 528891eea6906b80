// The message log window.
#include "ui/screens/message_log.h"

#include "model/picture_archive.h"
#include "ui/kit/look.h"

namespace dux {

// The list is filled once from the messages passed in, so a message that arrives later only
// appears when the window is built again.
Tzpravyf::Tzpravyf(const PictureSource& source, const std::vector<std::string>& messages,
                   QWidget* parent)
    : GameScreen(source, QStringLiteral("zpravy"), parent) {
  SetBackground(archives::kScreens, "prehled.jpg");
  SetCaption(QStringLiteral("Zprávy"));
  list_ = new QListWidget(this);
  // The list ends at y 540, which leaves the strip below it for the back button placed at y 555.
  list_->setGeometry(40, kContentTop, 720, 540 - kContentTop);
  list_->setFont(look::GameFont(12));
  list_->setWordWrap(true);
  list_->setAlternatingRowColors(true);
  list_->setStyleSheet(QStringLiteral(
      "QListWidget { background: #f4efdf; alternate-background-color: #ebe3cc; color: #1b2430;"
      "  border: 2px solid #1f314d; }"
      "QListWidget::item { padding: 4px; }"));
  // Walking the vector backwards puts its last entry, the newest message, at the top.
  for (auto it = messages.rbegin(); it != messages.rend(); ++it) list_->addItem(Q(*it));
  // An empty log still gets one line of text, so the window never opens blank. That line is not a
  // message.
  if (messages.empty()) list_->addItem(QStringLiteral("Zatím žádné zprávy."));
  auto* zpetb =
      new PictureButton(source, archives::kButtons, "b_zpet.gif", QStringLiteral("Zpět"), this);
  // The button's right edge lands on x 760, the same as the list's right edge (40 + 720).
  zpetb->move(760 - zpetb->width(), 555);
  connect(zpetb, &PictureButton::clicked, this, &Tzpravyf::CloseScreen);
}

}  // namespace dux
