// Qt's own texts in Czech.
#include "ui/kit/czech_translation.h"

#include <QLibraryInfo>
#include <QLocale>

namespace dux {

QTranslator* InstallCzechQtTranslation(QCoreApplication& app) {
  // The application keeps it for as long as it runs: the translator is its child.
  auto* translator = new QTranslator(&app);
  if (!translator->load(QLocale(QLocale::Czech, QLocale::CzechRepublic), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return nullptr;
  }
  QCoreApplication::installTranslator(translator);
  return translator;
}

}  // namespace dux
