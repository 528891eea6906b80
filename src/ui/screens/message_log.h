// The message log (Tzpravyf): every message of the weekly processing this session, newest
// first; the hub opens it from its news label.
#pragma once

#include <QListWidget>
#include <string>
#include <vector>

#include "ui/screens/screen_base.h"

namespace dux {

class Tzpravyf : public GameScreen {
  Q_OBJECT
 public:
  Tzpravyf(const PictureSource& source, const std::vector<std::string>& messages,
           QWidget* parent = nullptr);
  QListWidget* zpravy() const { return list_; }

 private:
  QListWidget* list_;
};

}  // namespace dux
