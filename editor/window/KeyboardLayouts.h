// Menu letters that work whichever keyboard layout is active: a Cyrillic mnemonic also answers to the Latin letter on its key.
#pragma once

#include <QChar>
#include <QString>

class QMenuBar;

namespace editor {

// The Cyrillic letter (upper case) on the same key of the ЙЦУКЕН layout as
// this Latin letter or sign of the QWERTY one; a null QChar for other keys.
QChar cyrillicOnLatinKey(int qtKey);

// The Latin key (a Qt::Key) that carries this Cyrillic letter; 0 for none.
int latinKeyOfCyrillic(QChar letter);

// Alt and the Latin letter on the key of a menu's mnemonic open that menu,
// and inside an open menu the Latin letters choose items as the Cyrillic
// ones do, so a teacher whose Latin layout is active still reaches them.
void acceptLatinMnemonics(QMenuBar* bar);

} // namespace editor
