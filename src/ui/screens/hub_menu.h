// The hub's picture menu: six main items along the top, each dropping its sub-items while it is
// pointed at or clicked; a chosen sub-item names a menu command.
#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <vector>

#include "views/menu_commands.h"

namespace dux {

class PictureSource;

// One picture of the menu: a main item (tag 1..m) or the s-th sub-item of main item i (10i + s).
class TMenuPic : public QWidget {
  Q_OBJECT
 public:
  TMenuPic(int tag, QImage normal, QImage over, QString caption, bool main, QWidget* parent);
  int tag() const { return tag_; }
  void SetPictures(QImage normal, QImage over);

 signals:
  void pointed(int tag);
  void chosen(int tag);

 protected:
  void paintEvent(QPaintEvent*) override;
  void enterEvent(QEnterEvent*) override;
  void leaveEvent(QEvent*) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int tag_;
  QImage normal_;
  QImage over_;
  QString caption_;
  bool main_;
  bool hover_ = false;
};

// The menu's pictures live on the hub window; this object builds, opens and closes them.
class HubMenu : public QObject {
  Q_OBJECT
 public:
  // Builds the menu from the menu file `items` (data/items.dat); a file that cannot be read
  // gives the built-in shape, shown by captions.
  HubMenu(const PictureSource& source, const std::filesystem::path& items, QWidget* hub);

  void OpenSubMenu(int main_tag);
  // A click on a main item opens its sub-items, or closes them when a click opened them.
  void ClickMainItem(int main_tag);
  void CloseSubMenus();
  int open_menu() const { return open_menu_; }
  // The pictures of the sub-item of `command` (the nomination items change with the week).
  void SetItemPictures(MenuCommand command, const char* normal, const char* over);

 signals:
  void chosen(MenuCommand command);

 private:
  const PictureSource& source_;
  QWidget* hub_;
  std::vector<TMenuPic*> main_items_;
  std::vector<std::vector<TMenuPic*>> sub_items_;
  int open_menu_ = 0;
  bool clicked_open_ = false;  // the open menu was confirmed by a click, not only pointed at
  QTimer timer_;
};

}  // namespace dux
