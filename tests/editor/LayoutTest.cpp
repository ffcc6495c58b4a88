// The main window as a teacher sees it: where each control stands, its text,
// font and hint, the window's frame, the tab order and the menu.
#include "EditorTestWindow.h"

#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

namespace {

using editortest::EditorWindowTest;

enum class Font { Default, A, B, C };

struct ControlCase {
    const char* name;
    const char* parent; // "" for the window's client area
    QRect geometry;
    const char* text;
    Font font;
    const char* hint;
};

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
    {"Editv1", "Gb", {88, 64, 209, 33}, "", Font::B, "Введите сюда варинат ответа"},
    {"Editv2", "Gb", {88, 104, 209, 33}, "", Font::B, "Введите сюда варинат ответа"},
    {"Editv3", "Gb", {88, 144, 209, 33}, "", Font::B, "Введите сюда варинат ответа"},
    {"lblS1", "Gb", {304, 64, 29, 24}, "0/0", Font::A, "Счетчик выбранных вариантов"},
    {"lblS2", "Gb", {304, 104, 29, 24}, "0/0", Font::A, "Счетчик выбранных вариантов"},
    {"lblS3", "Gb", {304, 144, 29, 24}, "0/0", Font::A, "Счетчик выбранных вариантов"},
    {"Button2", "Gb", {336, 64, 249, 33}, "Очистить текущий вопрос", Font::C, "Очищает все поля текущего вопроса"},
    {"Button3", "Gb", {336, 104, 249, 33}, "Очистить все вопросы", Font::C, "Очищает все вопросы"},
};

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
    const QColor windowText = QApplication::palette().color(QPalette::WindowText);
    const QColor buttonText = QApplication::palette().color(QPalette::ButtonText);
    for (const ControlCase& c : kControls) {
        SCOPED_TRACE(c.name);
        QWidget* widget = control(c.name);
        ASSERT_NE(widget, nullptr);
        const QWidget* expectedParent =
            *c.parent == '\0' ? frmMain.centralWidget() : control(c.parent);
        EXPECT_EQ(widget->parentWidget(), expectedParent);
        EXPECT_EQ(widget->geometry(), c.geometry);
        EXPECT_EQ(shownText(widget), QString::fromUtf8(c.text));
        EXPECT_EQ(widget->toolTip(), QString::fromUtf8(c.hint));
        EXPECT_TRUE(widget->isVisible());

        const QFont font = widget->font();
        EXPECT_EQ(font.family(), "Liberation Sans");
        EXPECT_EQ(font.pixelSize(), c.font == Font::Default ? 11 : 19);
        EXPECT_EQ(font.bold(), c.font == Font::A || c.font == Font::B);
        switch (c.font) {
        case Font::A: EXPECT_EQ(textColor(widget), QColor(0, 0, 128)); break;
        case Font::B: EXPECT_EQ(textColor(widget), QColor(0, 128, 0)); break;
        case Font::C: EXPECT_EQ(textColor(widget), buttonText); break;
        case Font::Default:
            EXPECT_TRUE(textColor(widget) == windowText || textColor(widget) == buttonText);
            break;
        }
    }
}

TEST_F(Layout, NoOtherControlCarriesTheWindowsHint)
{
    EXPECT_TRUE(frmMain.toolTip().isEmpty());
    const auto widgets = frmMain.findChildren<QWidget*>();
    const QString windowHint = "Очищает все поля текущего вопроса";
    const auto withHint = std::count_if(widgets.begin(), widgets.end(),
                                        [&](const QWidget* w) { return w->toolTip() == windowHint; });
    EXPECT_EQ(withHint, 1);
}

TEST_F(Layout, ArrowsShowTheirPicturesAndTakeNoFocus)
{
    for (const char* name : {"sbtnLeft", "sbtnRight"}) {
        SCOPED_TRACE(name);
        auto* button = control<QToolButton>(name);
        EXPECT_FALSE(button->icon().isNull());
        EXPECT_LE(button->iconSize().width(), 33);
        EXPECT_LE(button->iconSize().height(), 25);
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    }
}

TEST_F(Layout, AFixedCentredWindowWithSystemMenuAndMinimiseOnly)
{
    EXPECT_EQ(frmMain.objectName(), "frmMain");
    EXPECT_EQ(frmMain.windowTitle(), title());
    EXPECT_FALSE(frmMain.windowIcon().isNull());
    EXPECT_EQ(frmMain.centralWidget()->size(), QSize(604, 230));
    EXPECT_EQ(frmMain.minimumSize(), frmMain.maximumSize());
    EXPECT_EQ(frmMain.font().pixelSize(), 11);

    const Qt::WindowFlags flags = frmMain.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));

    const QPoint screenCentre = frmMain.screen()->availableGeometry().center();
    EXPECT_LE((frmMain.geometry().center() - screenCentre).manhattanLength(), 2);
}

TEST_F(Layout, RadioButtonsFormOneExclusiveGroupNoneCheckedAtStart)
{
    EXPECT_EQ(checkedVariant(), 0);
    check(1);
    check(3);
    EXPECT_EQ(checkedVariant(), 3);
    check(2);
    EXPECT_EQ(checkedVariant(), 2);
}

TEST_F(Layout, TabOrderRunsDownTheGroupBox)
{
    QWidget* groupBox = control("Gb");
    QStringList order;
    QWidget* widget = control("EditQuestion");
    for (int step = 0; step < 100 && order.size() < 9; ++step, widget = widget->nextInFocusChain()) {
        if (groupBox->isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus))
            order << widget->objectName();
    }
    EXPECT_EQ(order, (QStringList{"EditQuestion", "rb1", "rb2", "rb3", "Editv1", "Editv2", "Editv3", "Button2",
                                  "Button3"}));
}

struct MenuCase {
    const char* menu;
    const char* item;
    const char* text;
    QKeySequence shortcut;
    const char* picture;
};

TEST_F(Layout, MenuItemsWithShortcutsAndPictures)
{
    const MenuCase items[] = {
        {"mnuFile", "mnuOpen", "Открыть", QKeySequence(Qt::CTRL | Qt::Key_O), ":/editor/menu-open.png"},
        {"mnuFile", "mnuSave", "Сохранить", QKeySequence(Qt::CTRL | Qt::Key_S), ":/editor/menu-save.png"},
        {"mnuFile", "mnuExit", "Выход", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_X), ":/editor/menu-exit.png"},
        {"mnuHelp", "mnuHelpF1", "Помощь", QKeySequence(Qt::Key_F1), ":/editor/menu-help.png"},
        {"mnuHelp", "mnuAbout", "О программе", QKeySequence(Qt::CTRL | Qt::Key_F1), ":/editor/menu-info.png"},
    };

    auto* bar = control<QMenuBar>("MainMenu1");
    ASSERT_NE(bar, nullptr);
    QStringList titles;
    for (QAction* action : bar->actions())
        titles << action->text();
    EXPECT_EQ(titles, (QStringList{"Файл", "Справка"}));

    QStringList itemOrder;
    for (const MenuCase& c : items) {
        SCOPED_TRACE(c.item);
        auto* menu = control<QMenu>(c.menu);
        QAction* action = menuItem(c.item);
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(menu->actions().contains(action));
        EXPECT_EQ(action->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(action->shortcut(), c.shortcut);
        EXPECT_EQ(action->icon().pixmap(32, 32).toImage(), QIcon(c.picture).pixmap(32, 32).toImage());
        itemOrder << action->objectName();
    }
    QStringList menuOrder;
    for (const char* menu : {"mnuFile", "mnuHelp"})
        for (QAction* action : control<QMenu>(menu)->actions())
            menuOrder << action->objectName();
    EXPECT_EQ(menuOrder, itemOrder);
    EXPECT_EQ(control<QMenu>("mnuFile")->title(), "Файл");
    EXPECT_EQ(control<QMenu>("mnuHelp")->title(), "Справка");
}

} // namespace
