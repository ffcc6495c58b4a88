// Installs Qt's own translations for the desktop's language.
#pragma once

#include <QLocale>

namespace tarvella {

// Makes Qt's own texts (file dialogs, standard buttons) speak the language of
// the given locale, the desktop's by default, when the platform has Qt's
// translations for it. Our own texts are not touched. Call once, after the
// QApplication is made; returns whether a translation was installed.
bool installQtTranslations(const QLocale& locale = QLocale::system());

} // namespace tarvella
