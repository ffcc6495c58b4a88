// The main window as a teacher sees it: where each control stands, its text,
// font and hint, the window's frame, the tab order and the menu.
#include "EditorTestWindow.h"
#include "WaitChecks.h"

#include <QAccessible>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

namespace {

using editortest::EditorWindowTest;

// Checks the main window against a table of its design: place, text, font and hint of each
// control, then the frame, the growth, the tab order and the menus. kControls serves twice, once
// for the window as it starts and once after it was enlarged and shrunk back, so a design change
// is made in one place. Controls are found by object name through the fixture. Tests that set a
// client size add the menu bar's height and then assert the size reached, since the measurements
// after it mean nothing otherwise. The Font values name combinations of size, weight and colour
// that the first test spells out.
enum class Font { Default, A, B, C };

// One control as designed. The geometry is relative to the parent, so a control in the group box
// counts from that box's corner; the strings are UTF-8.
struct ControlCase {
    const char* name;
    const char* parent; // "" for the window's client area
    QRect geometry;
    const char* text;
    Font font;
    const char* hint;
};

// The state of a window just opened: question number 1, counters at 0/0, empty fields. In the 593
// pixel wide group box the question field (8 + 577) and the two buttons (336 + 249) share the
// right edge 585.
const ControlCase kControls[] = {
    {"Label1", "", {8, 8, 141, 24}, "Вопрос номер", Font::A, ""},
    {"lblNumber", "", {152, 8, 12, 24}, "1", Font::A, ""},
    {"sbtnLeft", "", {192, 8, 33, 25}, "", Font::Default, "Предыдущий вопрос"},
    {"sbtnRight", "", {232, 8, 33, 25}, "", Font::Default, "Следующий вопрос"},
    {"Gb", "", {8, 40, 593, 185}, " Сформулируйте вопрос, варианты ответов и правильный вариант ", Font::Default, ""},
    {"EditQuestion", "Gb", {8, 24, 577, 33}, "", Font::A, "Введите сюда вопрос"},
    {"rb1", "Gb", {8, 72, 73, 17}, "Вариант 1", Font::Default, "Выбор варианта"},
    {"rb2", "Gb", {8, 112, 73, 17}, "Вариант 2", Font::Default, "Выбор варианта"},
    {"rb3", "Gb", {8, 152, 73, 17}, "Вариант 3", Font::Default, "Выбор варианта"},
    {"Editv1", "Gb", {88, 64, 209, 33}, "", Font::B, "Введите сюда вариант ответа"},
    {"Editv2", "Gb", {88, 104, 209, 33}, "", Font::B, "Введите сюда вариант ответа"},
    {"Editv3", "Gb", {88, 144, 209, 33}, "", Font::B, "Введите сюда вариант ответа"},
    {"lblS1", "Gb", {304, 64, 29, 24}, "0/0", Font::A, "Счетчик выбранных вариантов"},
    {"lblS2", "Gb", {304, 104, 29, 24}, "0/0", Font::A, "Счетчик выбранных вариантов"},
    {"lblS3", "Gb", {304, 144, 29, 24}, "0/0", Font::A, "Счетчик выбранных вариантов"},
    {"Button2", "Gb", {336, 64, 249, 33}, "Очистить текущий вопрос", Font::C, "Очищает все поля текущего вопроса"},
    {"Button3", "Gb", {336, 104, 249, 33}, "Очистить все вопросы", Font::C, "Очищает все вопросы"},
};

// The four classes do not derive from one another, so the order of the casts does not matter. Any
// other widget gives a null string, which compares equal to the table's empty text.
QString shownText(const QWidget* widget)
{
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    if (auto* box = qobject_cast<const QGroupBox*>(widget))
        return box->title();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    return {};
}

// Widgets paint their text with different palette roles, so the role has to be chosen by class;
// labels and the group box fall through to WindowText.
QColor textColor(const QWidget* widget)
{
    if (qobject_cast<const QLineEdit*>(widget))
        return widget->palette().color(QPalette::Text);
    if (qobject_cast<const QAbstractButton*>(widget))
        return widget->palette().color(QPalette::ButtonText);
    return widget->palette().color(QPalette::WindowText);
}

using Layout = EditorWindowTest;

TEST_F(Layout, EveryControlAtItsPlaceWithItsTextFontAndHint)
{
    // Default colours depend on the desktop's palette, so they are read at run time; only the navy
    // and the green of the design are fixed values below.
    const QColor windowText = QApplication::palette().color(QPalette::WindowText);
    const QColor buttonText = QApplication::palette().color(QPalette::ButtonText);
    for (const ControlCase& c : kControls) {
        SCOPED_TRACE(c.name);
        QWidget* widget = control(c.name);
        ASSERT_NE(widget, nullptr);
        // An empty parent name means the client area, which is the central widget and not the main
        // window itself, as the menu bar takes part of the latter.
        const QWidget* expectedParent =
            *c.parent == '\0' ? frmMain.centralWidget() : control(c.parent);
        // The geometry on the next line would mean another place on screen if the control had
        // another parent.
        EXPECT_EQ(widget->parentWidget(), expectedParent);
        EXPECT_EQ(widget->geometry(), c.geometry);
        EXPECT_EQ(shownText(widget), QString::fromUtf8(c.text));
        EXPECT_EQ(widget->toolTip(), QString::fromUtf8(c.hint));
        EXPECT_TRUE(widget->isVisible());

        const QFont font = widget->font();
        EXPECT_EQ(font.family(), "Liberation Sans");
        // Default is 11 pixels and the other three are 19; of those only A and B are bold.
        // Button2, a C, is thus large but neither bold nor coloured.
        EXPECT_EQ(font.pixelSize(), c.font == Font::Default ? 11 : 19);
        EXPECT_EQ(font.bold(), c.font == Font::A || c.font == Font::B);
        switch (c.font) {
        case Font::A: EXPECT_EQ(textColor(widget), QColor(0, 0, 128)); break;
        case Font::B: EXPECT_EQ(textColor(widget), QColor(0, 128, 0)); break;
        case Font::C: EXPECT_EQ(textColor(widget), buttonText); break;
        case Font::Default:
            // Radio buttons use the button role and the group box the window role, so either of
            // the two default colours is accepted.
            EXPECT_TRUE(textColor(widget) == windowText || textColor(widget) == buttonText);
            break;
        }
    }
}

TEST_F(Layout, NoOtherControlCarriesTheWindowsHint)
{
    // A widget without a hint of its own passes the request up to its parents, so a hint on the
    // window would appear over every control that has none.
    EXPECT_TRUE(frmMain.toolTip().isEmpty());
    const auto widgets = frmMain.findChildren<QWidget*>();
    const QString windowHint = "Очищает все поля текущего вопроса";
    const auto withHint = std::count_if(widgets.begin(), widgets.end(),
                                        [&](const QWidget* w) { return w->toolTip() == windowHint; });
    // The one widget is Button2, whose hint this is in the table.
    EXPECT_EQ(withHint, 1);
}

TEST_F(Layout, ArrowsShowTheirPicturesAndTakeNoFocus)
{
    for (const char* name : {"sbtnLeft", "sbtnRight"}) {
        SCOPED_TRACE(name);
        auto* button = control<QToolButton>(name);
        EXPECT_FALSE(button->icon().isNull());
        // The button is 33 x 25, and a larger picture would be cut off.
        EXPECT_LE(button->iconSize().width(), 33);
        EXPECT_LE(button->iconSize().height(), 25);
        // A click on an arrow then leaves the cursor in the field where the teacher was typing.
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    }
}

TEST_F(Layout, ACentredWindowAtTheDesignSizeThatCanGrowAndBeMaximised)
{
    EXPECT_EQ(frmMain.objectName(), "frmMain");
    EXPECT_EQ(frmMain.windowTitle(), title());
    EXPECT_FALSE(frmMain.windowIcon().isNull());
    EXPECT_EQ(frmMain.centralWidget()->size(), QSize(604, 230));
    // Starting at the minimum size means that the window can grow but never shrink below the
    // design.
    EXPECT_EQ(frmMain.size(), frmMain.minimumSize());
    EXPECT_GT(frmMain.maximumWidth(), 604);
    EXPECT_EQ(frmMain.font().pixelSize(), 11);

    const Qt::WindowFlags flags = frmMain.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMaximizeButtonHint));

    const QPoint screenCentre = frmMain.screen()->availableGeometry().center();
    // Whole-pixel centres may differ by one in each direction, which gives the 2 allowed.
    EXPECT_LE((frmMain.geometry().center() - screenCentre).manhattanLength(), 2);
}

// Wider, then wider and taller, then back: at the design size every control
// is where the design puts it again, and no control ever leaves the window
// or lies over another.
TEST_F(Layout, GrowingKeepsEveryControlInsideAndShrinkingBackRestoresTheDesign)
{
    const char* moving[] = {"Gb", "EditQuestion", "rb1", "rb2", "rb3", "Editv1", "Editv2", "Editv3",
                            "lblS1", "lblS2", "lblS3", "Button2", "Button3", "lblKey1", "lblKey2", "lblKey3",
                            "lblCounters"};
    for (const QSize size : {QSize(900, 230), QSize(604, 420), QSize(1200, 700)}) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
        // resize() counts the menu bar, the sizes in the list do not; for a client height of 230
        // the window needs 230 plus the bar.
        frmMain.resize(size.width(), size.height() + frmMain.menuBar()->height());
        ASSERT_EQ(frmMain.centralWidget()->size(), size);
        QWidget* groupBox = control("Gb");
        EXPECT_TRUE(frmMain.centralWidget()->rect().contains(groupBox->geometry()));
        // Begun anew for each size. Each control is compared with those before it, so every pair
        // is tried once.
        std::vector<QRect> taken;
        for (const char* name : moving) {
            SCOPED_TRACE(name);
            QWidget* widget = control(name);
            // The group box holds all the others, so it would overlap each of them; it is left
            // out.
            if (widget == groupBox)
                continue;
            // Both rectangles are in the group box's own coordinates, so no mapping is needed.
            EXPECT_TRUE(groupBox->contentsRect().contains(widget->geometry()));
            for (const QRect& other : taken)
                EXPECT_FALSE(other.intersects(widget->geometry()));
            taken.push_back(widget->geometry());
        }
        // The fifth letter tells the fields apart: 'Q' in EditQuestion, designed 577 wide, and 'v'
        // in the three variants, designed 209 wide.
        for (const char* field : {"EditQuestion", "Editv1", "Editv2", "Editv3"})
            EXPECT_GT(control(field)->width(), field[4] == 'Q' ? 577 : 209) << field;
    }

    // The minimum size is the design size, so the table must hold again to the pixel, with nothing
    // left over from the larger sizes.
    frmMain.resize(frmMain.minimumSize());
    ASSERT_EQ(frmMain.centralWidget()->size(), QSize(604, 230));
    for (const ControlCase& c : kControls) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(control(c.name)->geometry(), c.geometry);
    }
}

// A client size and a text length, and whether the length label is then to be seen.
struct LengthCase {
    QSize client;
    int characters;
    bool shown;
};

// The design's rows have no room of their own for a length: it shows over
// the field's right end near the limit only. A tall window has a line above
// each field for it.
TEST_F(Layout, EachFieldShowsItsLengthAgainst70WhereThatHelps)
{
    // At the design height the label appears at 60 characters and not yet at 59. At a height of
    // 420 it is there even for an empty field.
    const LengthCase cases[] = {
        {{604, 230}, 0, false},   {{604, 230}, 59, false}, {{604, 230}, 60, true},
        {{604, 230}, 75, true},   {{900, 420}, 0, true},   {{900, 420}, 75, true},
    };
    const char* fields[] = {"EditQuestion", "Editv1", "Editv2", "Editv3"};
    const char* lengths[] = {"lblLengthQ", "lblLength1", "lblLength2", "lblLength3"};
    for (const LengthCase& c : cases) {
        frmMain.resize(c.client.width(), c.client.height() + frmMain.menuBar()->height());
        ASSERT_EQ(frmMain.centralWidget()->size(), c.client);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(testing::Message() << fields[i] << " at " << c.client.width() << " x "
                                            << c.client.height() << " with " << c.characters);
            auto* field = control<QLineEdit>(fields[i]);
            // 75 characters must go in whole, as the label is expected to read 75/70: the limit of
            // 70 is shown, not enforced by cutting the text. The letter takes one QChar, so the
            // count is also the string's length.
            field->setText(QString(c.characters, QChar(u'ж')));
            auto* length = control<QLabel>(lengths[i]);
            EXPECT_EQ(length->isVisible(), c.shown);
            EXPECT_EQ(length->text(), QStringLiteral("%1/70").arg(c.characters));
            // Bold marks a text over the limit: 75 is bold, 60 is not.
            EXPECT_EQ(length->font().bold(), c.characters > 70);
            if (c.shown) {
                // Readable: not under the field's text, not outside the group box.
                const QRect onField = field->geometry().intersected(length->geometry());
                // Either the label stands clear of the field, or the field keeps a right margin at
                // least as wide as the part covered, so the text ends before the label begins.
                EXPECT_TRUE(onField.isEmpty() || field->textMargins().right() >= onField.width());
                EXPECT_TRUE(control("Gb")->rect().contains(length->geometry()));
            }
        }
    }
    frmMain.resize(frmMain.minimumSize());
    // The loop left 75 characters in the field and so a label over its end. Once the field is
    // emptied at the design size, the margin made for the label must be gone too.
    control<QLineEdit>("Editv1")->setText("");
    EXPECT_EQ(control<QLineEdit>("Editv1")->textMargins(), QMargins());
}

// Whether a field shows all of its text: with the cursor taken to the end,
// the text's start has not scrolled out of the field.
bool showsWholeText(QLineEdit* field)
{
    // cursorRect() is protected in QLineEdit. The using line makes it public in Peek, but the
    // pointer taken through it is still a pointer to a QLineEdit member, so it can be called on
    // any line edit without a cast.
    struct Peek : QLineEdit {
        using QLineEdit::cursorRect;
    };
    const auto cursorRect = &Peek::cursorRect;
    // The reference: with the cursor at the start and the field painted, nothing is scrolled, and
    // start is where the first letter stands.
    field->setCursorPosition(0);
    field->grab(); // the scroll is worked out when painting
    const int start = (field->*cursorRect)().x();
    // If the text is too long, painting with the cursor at the end scrolls it to the left.
    field->setCursorPosition(int(field->text().size()));
    field->grab();
    // Not painted after this, on purpose: the scroll of the last painting is still in force. With
    // a start of 2 and a scroll of 100 pixels the cursor would now stand at -98, and the
    // comparison fails; a text that fits gives 2 again.
    field->setCursorPosition(0);
    return (field->*cursorRect)().x() == start;
}

// Run on a 1366 x 768 screen (a test of its own sets one up); skipped on others.
TEST_F(Layout, MaximisedAt1366x768EveryFieldShowsSeventyWideLettersWhole)
{
    if (frmMain.screen()->size() != QSize(1366, 768)) {
        // Whoever sets up such a screen sets this variable as well. A wrong screen size is then a
        // failure, and the test cannot pass unnoticed by being skipped.
        if (!qEnvironmentVariableIsEmpty("TARVELLA_EXPECT_1366x768"))
            FAIL() << "the screen is not 1366 x 768";
        GTEST_SKIP() << "needs a 1366 x 768 screen";
    }
    // Seventy is the length limit the fields show, and Ш is among the widest letters, so ordinary
    // texts within the limit need less room.
    const QString wide(70, QChar(u'Ш'));
    const char* fields[] = {"EditQuestion", "Editv1", "Editv2", "Editv3"};
    for (const char* name : fields) {
        control<QLineEdit>(name)->setText(wide);
        // Shows that the text is long enough to tell the difference: it must not fit at the design
        // size, or the check after maximising would prove nothing.
        EXPECT_FALSE(showsWholeText(control<QLineEdit>(name))) << name << " at the design size";
    }

    frmMain.showMaximized();
    ASSERT_SOON(frmMain.isMaximized());
    // The maximised state can be reported before the new size has arrived, so the width is waited
    // for separately.
    ASSERT_SOON(frmMain.frameGeometry().width() >= 1360);
    for (const char* name : fields) {
        SCOPED_TRACE(name);
        auto* field = control<QLineEdit>(name);
        EXPECT_TRUE(field->isVisible());
        EXPECT_TRUE(showsWholeText(field));
        // The field lies inside the group box, so its corner is mapped to the window's coordinates
        // before the two are compared.
        EXPECT_TRUE(frmMain.rect().contains(QRect(field->mapTo(&frmMain, QPoint()), field->size())));
    }
}

TEST_F(Layout, RadioButtonsFormOneExclusiveGroupNoneCheckedAtStart)
{
    EXPECT_EQ(checkedVariant(), 0);
    // Checking 3 after 1 has to clear 1, and then 2 has to clear 3, although nothing here unchecks
    // a button.
    check(1);
    check(3);
    EXPECT_EQ(checkedVariant(), 3);
    check(2);
    EXPECT_EQ(checkedVariant(), 2);
}

// The chain runs down the group box; of the three variants only one takes Tab
// (the marked one, else the first), so Tab never lands on a stale one.
TEST_F(Layout, TabOrderRunsDownTheGroupBox)
{
    QWidget* groupBox = control("Gb");
    const QStringList named{"EditQuestion", "rb1", "rb2", "rb3", "Editv1", "Editv2", "Editv3", "Button2", "Button3"};
    QStringList order;
    QStringList tabStops;
    QWidget* widget = control("EditQuestion");
    // The focus chain is a ring without an end, so the walk stops once all the named controls were
    // met, or after 100 steps if one is missing.
    for (int step = 0; step < 100 && order.size() < named.size(); ++step, widget = widget->nextInFocusChain()) {
        // The chain also passes through widgets outside the box and others not in the list; they
        // are stepped over, so adding one does not break the test.
        if (!groupBox->isAncestorOf(widget) || !named.contains(widget->objectName()))
            continue;
        order << widget->objectName();
        // All nine controls belong to the chain, but only those whose policy includes TabFocus
        // stop the cursor. With no variant marked, rb2 and rb3 are in order and not in tabStops.
        if (widget->focusPolicy() & Qt::TabFocus)
            tabStops << widget->objectName();
    }
    EXPECT_EQ(order, named);
    EXPECT_EQ(tabStops, (QStringList{"EditQuestion", "rb1", "Editv1", "Editv2", "Editv3", "Button2", "Button3"}));
}

// An expected menu item. The & in the text stands before its Alt letter; an empty shortcut or
// picture means that the item must have none.
struct MenuCase {
    const char* menu;
    const char* item;
    const char* text;
    QKeySequence shortcut;
    const char* picture;
};

TEST_F(Layout, MenuItemsWithShortcutsAndPictures)
{
    // The rows follow the order of the menus, as they are compared with it as a whole further
    // down.
    const MenuCase items[] = {
        {"mnuFile", "mnuNew", "Новый &банк", QKeySequence(Qt::CTRL | Qt::Key_N), ""},
        {"mnuFile", "mnuOpen", "&Открыть", QKeySequence(Qt::CTRL | Qt::Key_O), ":/editor/menu-open.png"},
        {"mnuFile", "mnuRecent", "&Недавние", QKeySequence(), ""},
        {"mnuFile", "mnuSave", "&Сохранить", QKeySequence(Qt::CTRL | Qt::Key_S), ":/editor/menu-save.png"},
        {"mnuFile", "mnuSaveAs", "Сохранить &как…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), ""},
        {"mnuFile", "mnuPrint", "&Печать…", QKeySequence(Qt::CTRL | Qt::Key_P), ""},
        {"mnuFile", "mnuExportPdf", "&Экспорт в PDF", QKeySequence(), ""},
        {"mnuFile", "mnuExit", "&Выход", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_X), ":/editor/menu-exit.png"},
        {"mnuEdit", "mnuUndo", "&Отменить", QKeySequence(Qt::CTRL | Qt::Key_Z), ""},
        {"mnuView", "mnuBank", "&Все вопросы", QKeySequence(Qt::CTRL | Qt::Key_B), ""},
        {"mnuView", "mnuClassPreview", "Как увидит &класс", QKeySequence(Qt::Key_F5), ""},
        {"mnuHelp", "mnuHelpF1", "&Помощь", QKeySequence(Qt::Key_F1), ":/editor/menu-help.png"},
        {"mnuHelp", "mnuAbout", "&О программе", QKeySequence(Qt::CTRL | Qt::Key_F1), ":/editor/menu-info.png"},
    };

    auto* bar = control<QMenuBar>("MainMenu1");
    ASSERT_NE(bar, nullptr);
    QStringList titles;
    for (QAction* action : bar->actions())
        titles << action->text();
    EXPECT_EQ(titles, (QStringList{"&Файл", "&Правка", "&Вид", "&Справка"}));

    QStringList itemOrder;
    for (const MenuCase& c : items) {
        SCOPED_TRACE(c.item);
        auto* menu = control<QMenu>(c.menu);
        QAction* action = menuItem(c.item);
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(menu->actions().contains(action));
        EXPECT_EQ(action->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(action->shortcut(), c.shortcut);
        // The pictures are compared pixel by pixel at 32 x 32. An empty name gives a null icon and
        // so a null image, which only an item without a picture equals.
        EXPECT_EQ(action->icon().pixmap(32, 32).toImage(), QIcon(c.picture).pixmap(32, 32).toImage());
        itemOrder << action->objectName();
    }
    // Collected from the menus themselves, so an item that is not in the table, or stands
    // elsewhere, is found as well. A separator would add its object name too.
    QStringList menuOrder;
    for (const char* menu : {"mnuFile", "mnuEdit", "mnuView", "mnuHelp"})
        for (QAction* action : control<QMenu>(menu)->actions())
            menuOrder << action->objectName();
    EXPECT_EQ(menuOrder, itemOrder);
    EXPECT_EQ(control<QMenu>("mnuFile")->title(), "&Файл");
    EXPECT_EQ(control<QMenu>("mnuView")->title(), "&Вид");
    EXPECT_EQ(control<QMenu>("mnuHelp")->title(), "&Справка");

    // Within a menu, each Alt key leads to one item only.
    for (QWidget* menu : {static_cast<QWidget*>(bar), static_cast<QWidget*>(control<QMenu>("mnuFile")),
                          static_cast<QWidget*>(control<QMenu>("mnuEdit")),
                          static_cast<QWidget*>(control<QMenu>("mnuView")),
                          static_cast<QWidget*>(control<QMenu>("mnuHelp")),
                          static_cast<QWidget*>(control<QMenu>("mnuExportPdfMenu"))}) {
        // A fresh list for each menu: the same letter may serve in two menus, as only one of them
        // is open at a time.
        QList<QKeySequence> keys;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            // mnemonic() turns the letter after the & into its Alt key, so "&Открыть" gives Alt+О;
            // without a & the result is empty.
            const QKeySequence key = QKeySequence::mnemonic(action->text());
            EXPECT_FALSE(key.isEmpty()) << action->objectName().toStdString() << " has no Alt key";
            EXPECT_FALSE(keys.contains(key)) << action->objectName().toStdString() << " shares its Alt key";
            keys << key;
        }
    }
}

TEST_F(Layout, EachFieldAndArrowHasItsOwnNameForAScreenReader)
{
    const struct {
        const char* control;
        const char* name;
    } cases[] = {
        {"EditQuestion", "Текст вопроса"},   {"Editv1", "Текст варианта 1"},    {"Editv2", "Текст варианта 2"},
        {"Editv3", "Текст варианта 3"},      {"sbtnLeft", "Предыдущий вопрос"}, {"sbtnRight", "Следующий вопрос"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        // Asks what a screen reader would be told. The fields start empty and the arrows have no
        // text, so the name has to be set on the control.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control(c.control));
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(c.name));
    }
}

TEST_F(Layout, AltKeysOpenTheMenuAndRunItsCommand)
{
    QApplication::setActiveWindow(&frmMain);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frmMain));
    // Alt+Ф, then К: «Файл → Сохранить как…», which asks a name every time.
    // QTest names only ASCII keys by themselves: the Cyrillic ones go with their text.
    QTest::sendKeyEvent(QTest::Click, &frmMain, Qt::Key(u'Ф'), QStringLiteral("ф"), Qt::AltModifier);
    auto* file = control<QMenu>("mnuFile");
    ASSERT_SOON(file->isVisible());
    // Queued before the key that asks for it; the empty optional cancels the dialog, so nothing is
    // written.
    dialogs.saveAnswers.push_back(std::nullopt);
    // Goes to the open menu and not to the main window, and without Alt, as a letter alone chooses
    // an item there.
    QTest::sendKeyEvent(QTest::Click, file, Qt::Key(u'К'), QStringLiteral("к"), Qt::NoModifier);
    // The command may run only after further events, so the count is waited for.
    EXPECT_SOON(dialogs.saveDialogs == 1);
    EXPECT_FALSE(file->isVisible());
}

} // namespace

