// Installs Qt's own Russian translations, whatever the desktop's language.
#pragma once

#include <QLocale>

namespace tarvella {

// Makes Qt's own texts (file dialogs, standard buttons) speak the language of
// the given locale when the platform has Qt's translations for it: Russian
// unless told, as every text of our own is, so a desktop set to English or to
// the C locale shows no English button beside them. Call once, after the
// QApplication is made; returns whether a translation was installed.
bool installQtTranslations(const QLocale& locale = QLocale(QLocale::Russian, QLocale::Russia));

} // namespace tarvella
