// The hub's picture menu.
#include "ui/screens/hub_menu.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

#include "model/file_error.h"
#include "model/menu_file.h"
#include "model/picture_archive.h"
#include "ui/kit/look.h"
#include "ui/kit/picture_source.h"
#include "ui/screens/screen_base.h"

namespace dux {
namespace {

constexpr int kMenuTop = 92;   // under the title band of the background
constexpr int kMenuLeft = 70;  // the row of six is centred
// Main item i starts at 70 + 110·i, so six items span x = 70 to 730. The timer's main band uses
// the same arithmetic.
constexpr int kMainWidth = 110;
constexpr int kMainHeight = 26;
// Sub-items are wider than their main item and stack 22 px apart, directly below the main row.
constexpr int kSubWidth = 170;
constexpr int kSubHeight = 22;

// The menu's shape when data/items.dat cannot be read: six main items with their sub-items,
// shown by caption.
std::vector<MenuItem> BuiltInMenu() {
  // Sub-item counts of the six built-in main items. The items are default-constructed, so each
  // TMenuPic shows its caption whenever TryPicture yields a null image.
  const int counts[] = {4, 7, 7, 3, 5, 4};
  std::vector<MenuItem> items(6);
  for (int i = 0; i < 6; ++i)
    items[static_cast<size_t>(i)].sub.resize(static_cast<size_t>(counts[i]));
  return items;
}

// Main tags are 1..9 and sub tags are 10·main + position. A tag with no command is captioned
// "DUX".
QString Caption(int tag) {
  const std::optional<MenuCommand> command = MenuCommandOfTag(tag);
  return command ? Q(MenuCommandName(*command)) : QStringLiteral("DUX");
}

}  // namespace

// The size is fixed by the main flag, as kMainWidth by kMainHeight or kSubWidth by kSubHeight.
TMenuPic::TMenuPic(int tag, QImage normal, QImage over, QString caption, bool main, QWidget* parent)
    : QWidget(parent),
      tag_(tag),
      normal_(std::move(normal)),
      over_(std::move(over)),
      caption_(std::move(caption)),
      main_(main) {
  setCursor(Qt::PointingHandCursor);
  resize(main ? kMainWidth : kSubWidth, main ? kMainHeight : kSubHeight);
}

void TMenuPic::SetPictures(QImage normal, QImage over) {
  // A null normal picture is ignored, so a missing replacement keeps the current pictures instead
  // of blanking the item.
  if (normal.isNull()) return;
  normal_ = std::move(normal);
  over_ = std::move(over);
  update();
}

void TMenuPic::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The hover picture is used only while hovered and only if it loaded. Otherwise the normal
  // picture is drawn, and if that is null too a captioned box is painted.
  const QImage& picture = hover_ && !over_.isNull() ? over_ : normal_;
  if (!picture.isNull()) {
    p.drawImage(rect(), picture);
    return;
  }
  p.fillRect(rect(), hover_ ? look::kNavyLight : (main_ ? look::kNavy : look::kNavyDark));
  p.setPen(look::kGold);
  p.drawLine(0, height() - 1, width(), height() - 1);
  p.setFont(look::GameFont(main_ ? 13 : 12, main_));
  p.setPen(hover_ ? look::kGoldLight : look::kWhite);
  p.drawText(rect().adjusted(8, 0, -4, 0),
             (main_ ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter, caption_);
}

void TMenuPic::enterEvent(QEnterEvent*) {
  hover_ = true;
  update();
  // Emitted on each entry. Only main items are connected to it, and there it drops the sub-menu.
  emit pointed(tag_);
}

void TMenuPic::leaveEvent(QEvent*) {
  hover_ = false;
  update();
}

// Counts only a left-button release inside the widget, so pressing and dragging off the item
// chooses nothing.
void TMenuPic::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit chosen(tag_);
}

// An unreadable items file falls back to BuiltInMenu. At most 9 main items and 9 sub-items each
// are built, which keeps the sub tags two-digit.
HubMenu::HubMenu(const PictureSource& source, const std::filesystem::path& items_file, QWidget* hub)
    : QObject(hub), source_(source), hub_(hub) {
  std::vector<MenuItem> items;
  try {
    items = ReadMenuFile(items_file);
  } catch (const FileError&) {
    items = BuiltInMenu();
  }
  for (size_t i = 0; i < items.size() && i < 9; ++i) {
    const int tag = static_cast<int>(i) + 1;
    const MenuItem& item = items[i];
    auto* main = new TMenuPic(tag, TryPicture(source_, archives::kMenu, item.picture),
                              TryPicture(source_, archives::kMenu, item.picture_over), Caption(tag),
                              true, hub);
    main->move(kMenuLeft + static_cast<int>(i) * kMainWidth, kMenuTop);
    connect(main, &TMenuPic::pointed, this, &HubMenu::OpenSubMenu);
    connect(main, &TMenuPic::chosen, this, &HubMenu::ClickMainItem);
    main_items_.push_back(main);
    std::vector<TMenuPic*> subs;
    for (size_t s = 0; s < item.sub.size() && s < 9; ++s) {
      // Example: main tag 2, position s = 0 gives sub tag 21.
      const int sub_tag = 10 * tag + static_cast<int>(s) + 1;
      auto* sub = new TMenuPic(sub_tag, TryPicture(source_, archives::kMenu, item.sub[s].picture),
                               TryPicture(source_, archives::kMenu, item.sub[s].picture_over),
                               Caption(sub_tag), false, hub);
      sub->move(kMenuLeft + static_cast<int>(i) * kMainWidth,
                kMenuTop + kMainHeight + static_cast<int>(s) * kSubHeight);
      sub->hide();
      // A sub-item click closes the menus first, then emits the command. A tag without a command
      // closes the menus and emits nothing.
      connect(sub, &TMenuPic::chosen, this, [this](int t) {
        CloseSubMenus();
        if (const std::optional<MenuCommand> command = MenuCommandOfTag(t)) emit chosen(*command);
      });
      subs.push_back(sub);
    }
    sub_items_.push_back(std::move(subs));
  }
  // A dropped menu closes once the pointer has left both the main row and its sub-items.
  timer_.setInterval(200);
  // Runs every 200 ms while a menu is open. It compares the cursor, mapped into hub coordinates,
  // with the whole main band and with the open menu's sub-item rectangles.
  connect(&timer_, &QTimer::timeout, this, [this] {
    if (open_menu_ == 0) return;
    const QPoint at = hub_->mapFromGlobal(QCursor::pos());
    const bool over_main =
        QRect(kMenuLeft, kMenuTop, kMainWidth * static_cast<int>(main_items_.size()), kMainHeight)
            .contains(at);
    bool over_sub = false;
    for (TMenuPic* item : sub_items_[static_cast<size_t>(open_menu_ - 1)])
      over_sub = over_sub || item->geometry().contains(at);
    if (!over_main && !over_sub) CloseSubMenus();
  });
}

// Tags without a sub list, and re-pointing the menu already open, are ignored. Otherwise any other
// menu is closed, this one's sub-items are shown raised above the hub's widgets, and the close
// timer starts.
void HubMenu::OpenSubMenu(int main_tag) {
  if (main_tag < 1 || main_tag > static_cast<int>(sub_items_.size())) return;
  if (open_menu_ == main_tag) return;
  CloseSubMenus();
  open_menu_ = main_tag;
  for (TMenuPic* item : sub_items_[static_cast<size_t>(main_tag - 1)]) {
    item->show();
    item->raise();
  }
  timer_.start();
}

// Trace: pointing at item 3 opens it through pointed, with clicked_open_ false. The click then
// only sets clicked_open_ true, and a second click on item 3 closes it.
void HubMenu::ClickMainItem(int main_tag) {
  // Pointing at an item opens it just before the click lands: that click confirms the open
  // menu, and only a click on a menu the user has already clicked open closes it.
  if (open_menu_ == main_tag && clicked_open_) {
    CloseSubMenus();
    return;
  }
  OpenSubMenu(main_tag);
  clicked_open_ = open_menu_ == main_tag;
}

// Resets open_menu_ and clicked_open_ and stops the timer, so a later pointing starts from nothing
// open.
void HubMenu::CloseSubMenus() {
  for (const auto& subs : sub_items_) {
    for (TMenuPic* item : subs) item->hide();
  }
  open_menu_ = 0;
  clicked_open_ = false;
  timer_.stop();
}

// Only sub-items are searched, matching their tag against the command's integer value. Each item
// with that tag gets the new pictures, unless the normal one fails to load.
void HubMenu::SetItemPictures(MenuCommand command, const char* normal, const char* over) {
  for (const auto& subs : sub_items_) {
    for (TMenuPic* item : subs) {
      if (item->tag() == static_cast<int>(command)) {
        item->SetPictures(TryPicture(source_, archives::kMenu, normal),
                          TryPicture(source_, archives::kMenu, over));
      }
    }
  }
}

}  // namespace dux
