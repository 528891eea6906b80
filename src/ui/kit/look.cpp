// Loading the game's typeface from its file.
#include "ui/kit/look.h"

#include <QFontDatabase>
#include <QPalette>
#include <QStringList>
#include <QWidget>

namespace dux::look {

namespace {

// A file that fails to load returns an id below 0 and is skipped.
constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};

// The family comes from the first file that loads. Every file is still registered, so the bold
// face joins the same family. If nothing loads, the family is looked up by name among the system's
// fonts.
QString LoadFamily() {
  QString family;
  for (const char* file : kFontFiles) {
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    if (id >= 0 && family.isEmpty()) {
      const QStringList families = QFontDatabase::applicationFontFamilies(id);
      if (!families.isEmpty()) family = families.front();
    }
  }
  return family.isEmpty() ? QStringLiteral("DejaVu Sans") : family;
}

}  // namespace

QFont GameFont(int pixel_size, bool bold) {
  // The files are loaded once, on the first call.
  static const QString family = LoadFamily();
  QFont f(family);
  f.setPixelSize(pixel_size);
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferFullHinting);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

void PrepareForm(QWidget& form) {
  // Each form gets the game's typeface at 12 pixels and the game's colours in every palette role
  // it uses.
  form.setFont(GameFont(12));
  QPalette pal = form.palette();
  pal.setColor(QPalette::Window, kPaper);
  pal.setColor(QPalette::WindowText, kInk);
  pal.setColor(QPalette::Base, kWhite);
  pal.setColor(QPalette::Text, kInk);
  pal.setColor(QPalette::Button, kPaperDark);
  pal.setColor(QPalette::ButtonText, kInk);
  pal.setColor(QPalette::Highlight, kNavy);
  pal.setColor(QPalette::HighlightedText, kWhite);
  form.setPalette(pal);
}

}  // namespace dux::look
