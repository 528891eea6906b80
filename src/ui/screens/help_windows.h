// The help, manual and credits windows: texts of the game's data shown as they are.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTextBrowser>
#include <filesystem>

#include "ui/screens/screen_base.h"

namespace dux {

// The help window: a grid of abbreviations and their meanings from a help file (help/tabs.zkr).
class Tnapovedaf : public GameScreen {
  Q_OBJECT
 public:
  Tnapovedaf(const PictureSource& source, const std::filesystem::path& file,
             QWidget* parent = nullptr);
  QTableWidget* grid() const { return grid_; }

 private:
  QTableWidget* grid_;
};

// The manual (help/navod.md) with a search field: "Hledat" and Enter find the next place
// where the text occurs, from the top again after the last.
class Tnavodf : public GameScreen {
  Q_OBJECT
 public:
  Tnavodf(const PictureSource& source, const std::filesystem::path& file,
          QWidget* parent = nullptr);
  // Selects the next occurrence of `text` (any letter case); false when the manual has none.
  bool Find(const QString& text);
  QTextBrowser* text() const { return text_; }
  QLineEdit* hledat() const { return hledat_; }
  QLabel* stav() const { return stav_; }

 private:
  QTextBrowser* text_;
  QLineEdit* hledat_;
  QLabel* stav_;
};

// The credits: two pages side by side (data/tab1.dux, data/tab2.dux).
class Tautorif : public GameScreen {
  Q_OBJECT
 public:
  Tautorif(const PictureSource& source, const std::filesystem::path& data_root,
           QWidget* parent = nullptr);
  QTableWidget* page(int k) const { return k == 1 ? page1_ : page2_; }

 private:
  QTableWidget* page1_;
  QTableWidget* page2_;
};

}  // namespace dux
