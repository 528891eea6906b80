// Qt's own texts in Czech: the file dialogs' "Look in", "File name", "Save" and the rest come
// from Qt's translation of its base module (Debian's qt6-translations-l10n).
#pragma once

#include <QCoreApplication>
#include <QTranslator>

namespace dux {

// Loads Qt's Czech translation into `app`, which owns it (deleting it takes it out again);
// nullptr when it cannot be found, and Qt's texts stay English.
QTranslator* InstallCzechQtTranslation(QCoreApplication& app);

}  // namespace dux
