// Latin keys standing for the Cyrillic mnemonics of the menu bar and its menus.
#include "KeyboardLayouts.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include <array>
#include <utility>

namespace editor {

namespace {

// The keys of the ЙЦУКЕН layout by their QWERTY letters.
constexpr std::array<std::pair<int, char16_t>, 33> kKeys{{
    {Qt::Key_Q, u'Й'},          {Qt::Key_W, u'Ц'},         {Qt::Key_E, u'У'},       {Qt::Key_R, u'К'},
    {Qt::Key_T, u'Е'},          {Qt::Key_Y, u'Н'},         {Qt::Key_U, u'Г'},       {Qt::Key_I, u'Ш'},
    {Qt::Key_O, u'Щ'},          {Qt::Key_P, u'З'},         {Qt::Key_BracketLeft, u'Х'}, {Qt::Key_BracketRight, u'Ъ'},
    {Qt::Key_A, u'Ф'},          {Qt::Key_S, u'Ы'},         {Qt::Key_D, u'В'},       {Qt::Key_F, u'А'},
    {Qt::Key_G, u'П'},          {Qt::Key_H, u'Р'},         {Qt::Key_J, u'О'},       {Qt::Key_K, u'Л'},
    {Qt::Key_L, u'Д'},          {Qt::Key_Semicolon, u'Ж'}, {Qt::Key_Apostrophe, u'Э'}, {Qt::Key_Z, u'Я'},
    {Qt::Key_X, u'Ч'},          {Qt::Key_C, u'С'},         {Qt::Key_V, u'М'},       {Qt::Key_B, u'И'},
    {Qt::Key_N, u'Т'},          {Qt::Key_M, u'Ь'},         {Qt::Key_Comma, u'Б'},   {Qt::Key_Period, u'Ю'},
    {Qt::Key_QuoteLeft, u'Ё'},
}};

// Inside an open menu a Latin letter is passed on as the Cyrillic one of its key.
class LatinLetters final : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning false leaves the key to the menu. Digits, Enter and Escape take that way because
    // their keys are not in the table, and so do keys with Ctrl or Alt held.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier)
            return false;
        // Only a Latin text: with the Cyrillic layout the letter is already right.
        if (key->text().size() != 1 || key->text().at(0).unicode() >= 0x80)
            return false;
        const QChar letter = cyrillicOnLatinKey(key->key());
        if (letter.isNull())
            return false;
        // The new event carries the letter's code as its key and the lower-case letter as its
        // text: Key_A becomes Ф with the text "ф". Sending it runs this filter again, where the
        // non-Latin text check lets it through and so ends the recursion.
        QKeyEvent cyrillic(QEvent::KeyPress, letter.unicode(), key->modifiers(), QString(letter.toLower()));
        QCoreApplication::sendEvent(watched, &cyrillic);
        // The Latin press is consumed even if no item has that letter, so the menu sees one key
        // and not two.
        return true;
    }
};

// Goes down through the submenus present at the time of the call; one added later is not watched.
void watchMenu(QMenu* menu, QObject* filter)
{
    menu->installEventFilter(filter);
    for (QAction* action : menu->actions()) {
        if (QMenu* submenu = action->menu())
            watchMenu(submenu, filter);
    }
}

} // namespace

QChar cyrillicOnLatinKey(int qtKey)
{
    for (const auto& [latin, cyrillic] : kKeys) {
        if (latin == qtKey)
            return QChar(cyrillic);
    }
    return {};
}

// Upper and lower case give the same key, so "ф" and "Ф" both give Key_A.
int latinKeyOfCyrillic(QChar letter)
{
    const QChar upper = letter.toUpper();
    for (const auto& [latin, cyrillic] : kKeys) {
        if (cyrillic == upper.unicode())
            return latin;
    }
    return 0;
}

// Call this when the menus are filled and the bar is in its window: submenus, mnemonics and
// bar->window() are read once, here.
void acceptLatinMnemonics(QMenuBar* bar)
{
    auto* filter = new LatinLetters(bar);
    for (QAction* action : bar->actions()) {
        QMenu* menu = action->menu();
        if (menu == nullptr)
            continue;
        // Done before the mnemonic is looked at, so a menu without one still takes Latin letters
        // once open.
        watchMenu(menu, filter);
        const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
        if (mnemonic.isEmpty())
            continue;
        // For "&Файл" the sequence is Alt+Ф, whose key code is the letter's own Unicode value. The
        // table turns it into Key_A, so Alt+A opens that menu too.
        const int latin = latinKeyOfCyrillic(QChar(static_cast<char16_t>(mnemonic[0].key())));
        if (latin == 0)
            continue;
        // Parented to the window and not the bar, so it answers whichever control there has the
        // focus.
        auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key(latin)), bar->window());
        QObject::connect(shortcut, &QShortcut::activated, bar, [bar, action] { bar->setActiveAction(action); });
    }
}

} // namespace editor
