// The windows' controls: names, places, texts, fonts, colours, start state.
#include "GameFixture.h"
#include "GameLook.h"
#include "Unit1.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <limits>

namespace tarvella::testing {
namespace {

// Tries one Qt class after another, since each keeps its caption under a different getter. Push,
// radio and tool buttons share the QAbstractButton branch. A widget that fits no branch gives a
// null string, which compares equal to the empty text of a table row.
QString textOf(const QWidget* widget)
{
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    if (auto* box = qobject_cast<const QGroupBox*>(widget))
        return box->title();
    return {};
}

QColor textColourOf(const QWidget* widget)
{
    // Qt paints a line edit's contents with the Text role, while labels and radio buttons take
    // WindowText. Push buttons use a third role that is not read here, so their table rows leave
    // the colour invalid and the comparison is skipped.
    const QPalette::ColorRole role = qobject_cast<const QLineEdit*>(widget) ? QPalette::Text : QPalette::WindowText;
    // Naming the Active group keeps the answer independent of whether the window has the focus
    // while the test runs.
    return widget->palette().color(QPalette::Active, role);
}

struct Control {
    const char* name;
    // In the coordinates of the window, not of the parent, so a control inside a nested frame is
    // given by its place in the whole window.
    QRect geometry;
    const char* text;
    int pixelSize;
    bool bold;
    QColor colour; // invalid: the style's own
    // Stands for the widget's own hidden flag, not for being on screen: a control counts as
    // visible even while its window has not been shown.
    bool visible;
};

class LayoutTest : public GameWindowTest {
protected:
    void SetUp() override
    {
        writeGameMedia(folder.path());
        startGame();
    }

    // Checks one widget per row. ASSERT_NE returns from this helper alone, so a missing widget
    // skips the remaining rows but the calling test carries on with the failure recorded.
    void expectControls(QWidget* window, const std::vector<Control>& table)
    {
        for (const Control& control : table) {
            SCOPED_TRACE(control.name);
            // The boards contain labels that share names with the window's own, such as Label1 and
            // Label2. findChild looks at the direct children before it descends, so the window's
            // label is the one found.
            auto* widget = window->findChild<QWidget*>(QString::fromLatin1(control.name));
            ASSERT_NE(widget, nullptr);
            EXPECT_EQ(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()), control.geometry);
            EXPECT_EQ(textOf(widget), QString::fromUtf8(control.text));
            EXPECT_EQ(widget->font().family(), QStringLiteral("Liberation Sans"));
            EXPECT_EQ(widget->font().pixelSize(), control.pixelSize);
            EXPECT_EQ(widget->font().bold(), control.bold);
            if (control.colour.isValid()) {
                EXPECT_EQ(textColourOf(widget), control.colour);
            }
            // isVisible() would be false for children of a window that is still hidden, as the
            // statistics window is when its table is checked; isHidden() asks about the child
            // alone.
            EXPECT_EQ(!widget->isHidden(), control.visible);
            // Texts hang from the top of their labels, even of the taller ones.
            if (auto* label = qobject_cast<QLabel*>(widget)) {
                EXPECT_TRUE(label->alignment().testFlag(Qt::AlignTop));
            }
        }
    }
};

TEST_F(LayoutTest, MainWindowControlsStandWhereTheyShouldWithTheirTexts)
{
    // The banner spans the window, whatever its width.
    form->resize(1100, 760);
    // A default QColor is invalid, which makes expectControls leave the colour of that row to the
    // style.
    const QColor none;
    // At a width of 1100 the banner's row expects 1100, while the question line and the frame
    // below it still end at 112 + 905 = 8 + 1009 = 1017. The two rows ending in false are controls
    // that start hidden.
    expectControls(form.get(), {
        {"Label1", {0, 552, 108, 34}, "Вопрос", 29, true, look::Navy, true},
        {"Label2", {0, 0, 1100, 37}, "Тарвелла", 32, true, look::Yellow, true},
        {"lblHod1", {8, 40, 162, 29}, "Ход игрока 1", 24, true, look::Navy, true},
        {"lblHod2", {464, 40, 162, 29}, "Ход игрока 2", 24, true, look::Navy, false},
        {"lblPoints1", {8, 64, 230, 29}, "Набрано очков: 0", 24, true, look::Fuchsia, true},
        {"lblPoints2", {464, 64, 230, 29}, "Набрано очков: 0", 24, true, look::Fuchsia, true},
        {"Button1", {912, 496, 91, 41}, "Выход", 24, true, none, true},
        {"EditQ", {112, 552, 905, 42}, "", 29, true, look::Navy, true},
        {"RadioGroup1", {8, 600, 1009, 81}, "Выбор варианта", 19, true, look::Green, true},
        {"RB1", {24, 632, 369, 25}, "Вариант 1", 24, true, look::Navy, true},
        {"RB2", {392, 632, 321, 25}, "Вариант 2", 24, true, look::Navy, true},
        {"RB3", {712, 632, 297, 25}, "Вариант 3", 24, true, look::Navy, true},
        {"btnBomb", {8, 688, 1009, 41}, "Стрелять", 24, true, none, true},
        {"Button2", {912, 104, 89, 41}, "Счёт", 24, true, none, true},
        {"btnAgain", {912, 152, 89, 41}, "Снова", 24, true, none, false},
        {"Button3", {912, 448, 89, 41}, "Открыть", 19, false, none, true},
    });
    // Frame11 covers x 0 to 454 and Frame12 starts at 456, so one column of pixels lies between
    // the boards.
    EXPECT_EQ(form->findChild<QWidget*>(QStringLiteral("Frame11"))->geometry(), QRect(0, 96, 455, 452));
    EXPECT_EQ(form->findChild<QWidget*>(QStringLiteral("Frame12"))->geometry(), QRect(456, 96, 455, 452));
    EXPECT_NE(form->findChild<QObject*>(QStringLiteral("mp")), nullptr);
}

TEST_F(LayoutTest, MainWindowIsBorderlessSkyBlueAndStartsAsTheFormSays)
{
    EXPECT_EQ(form->objectName(), QStringLiteral("Form1"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Тарвелла"));
    EXPECT_FALSE(form->windowIcon().isNull());
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(form->palette().color(QPalette::Window), QColor(166, 202, 240));
    EXPECT_TRUE(form->autoFillBackground());
    EXPECT_TRUE(Label2(*form)->autoFillBackground()); // the banner is opaque

    // The first board accepts clicks at the start and the second does not. The group box is what
    // gets disabled, and Qt passes that on to the cells inside it.
    EXPECT_TRUE(Frame11(*form)->GroupBox1->isEnabled());
    EXPECT_FALSE(Frame12(*form)->GroupBox1->isEnabled());
    EXPECT_TRUE(EditQ(*form)->isReadOnly());
    // QLineEdit stops at 32767 characters unless told otherwise, so this value shows that the
    // limit was lifted on purpose.
    EXPECT_EQ(EditQ(*form)->maxLength(), std::numeric_limits<int>::max());
    // Two boards of 100 cells each. The loop stops at the first cell with a picture, so one
    // mistake does not produce 200 messages.
    for (int cell = 1; cell <= 200; ++cell)
        ASSERT_TRUE(button(cell)->icon().isNull()) << "cell " << cell << " has a picture before any match";
    EXPECT_TRUE(errors.boxes.empty());
}

TEST_F(LayoutTest, VariantsAreOneExclusiveGroupOfTheWindowCheckableOnlyWhileAQuestionWaits)
{
    // Returns the three states together, so one comparison shows both which variant is checked and
    // that the others are not.
    const auto checked = [this] {
        return std::vector<bool>{RB1(*form)->isChecked(), RB2(*form)->isChecked(), RB3(*form)->isChecked()};
    };
    // Clicks near the left edge at half height, where the circle stands. Without a point
    // mouseClick would aim at the middle of the widget, which can lie far from the circle and a
    // short caption.
    const auto pick = [](QRadioButton* variant) {
        QTest::mouseClick(variant, Qt::LeftButton, {}, QPoint(8, variant->height() / 2));
    };
    // Radio buttons exclude one another when they share a parent, so the three must be direct
    // children of the window. The click on a disabled button is made on purpose: it must change
    // nothing, which the check after the loop confirms.
    for (QRadioButton* variant : {RB1(*form), RB2(*form), RB3(*form)}) {
        EXPECT_EQ(variant->parentWidget(), form.get());
        EXPECT_FALSE(variant->isEnabled()) << "nothing to answer before the first hit";
        pick(variant);
    }
    EXPECT_EQ(checked(), (std::vector<bool>{false, false, false}));
    // Laid over the frame: created after it, so drawn on top.
    const QObjectList& children = form->children();
    // Qt paints siblings in the order of the child list, so a higher index lies on top. If the
    // frame came later it would cover the variants and take their clicks.
    EXPECT_LT(children.indexOf(RadioGroup1(*form)), children.indexOf(RB1(*form)));

    // Hitting a ship raises a question, and from then on the same clicks that were ignored above
    // take effect.
    click(fixedShipCells(1)[0]);
    pick(RB2(*form));
    EXPECT_EQ(checked(), (std::vector<bool>{false, true, false}));
    pick(RB3(*form));
    EXPECT_EQ(checked(), (std::vector<bool>{false, false, true}));
    // A second click on the checked variant must leave it checked, since an exclusive group cannot
    // be emptied by clicking.
    pick(RB3(*form));
    EXPECT_EQ(checked(), (std::vector<bool>{false, false, true}));
}

TEST_F(LayoutTest, TabOrderRunsThroughTheCommandsAsDesigned)
{
    const QStringList expected{"Button1", "RB1",     "RB2",      "RB3",
                               "btnBomb", "Button2", "btnAgain", "Button3"};
    QStringList order;
    QWidget* widget = Button1(*form);
    // The focus chain is a ring through the window's widgets, including those that Tab skips, so
    // names outside the expected list are passed over. The walk ends when it is back at Button1 or
    // has collected eight names; the test comes after the step because it also starts at Button1.
    do {
        if (expected.contains(widget->objectName()))
            order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != Button1(*form) && order.size() < expected.size());
    EXPECT_EQ(order, expected);
    // The cells are clicked, never tabbed to; the question line only shows.
    EXPECT_EQ(button(1)->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(EditQ(*form)->focusPolicy(), Qt::NoFocus);
}

TEST_F(LayoutTest, BoardCellsLieOnTheirFortyPixelGridWithNamesInRowOrder)
{
    for (int board = 1; board <= 2; ++board) {
        TFrame1* frame = board == 1 ? Frame11(*form) : Frame12(*form);
        // The place is relative to the frame: the box starts 8 pixels from the frame's left edge
        // and at its top.
        EXPECT_EQ(frame->GroupBox1->geometry(), QRect(8, 0, 441, 441));
        EXPECT_EQ(frame->GroupBox1->title(), QString());
        for (int number = 1; number <= 100; ++number) {
            // Buttons are numbered along the rows from 1. Number 37 gives row 36 / 10 + 1 = 4 and
            // column 36 % 10 + 1 = 7.
            const int row = (number - 1) / 10 + 1;
            const int column = (number - 1) % 10 + 1;
            auto* cell = frame->findChild<QToolButton*>(QStringLiteral("SpeedButton%1").arg(number));
            ASSERT_NE(cell, nullptr) << "board " << board << " button " << number;
            // The fixture's numbering of cells and the names inside the frame must lead to the
            // same widget; the other tests rely on this when they click a cell by number.
            EXPECT_EQ(cell, button(cellAt(board, row, column)));
            const QPoint inWindow = cell->mapTo(form.get(), QPoint(0, 0));
            // The boards are 456 pixels apart. Cell 1 of the second board lies at 456 + 40 = 496,
            // 88 + 40 = 128. Cells are 41 wide on a step of 40, so neighbours share one line of
            // pixels.
            EXPECT_EQ(QRect(inWindow, cell->size()),
                      QRect(456 * (board - 1) + 40 * column, 88 + 40 * row, 41, 41))
                << "board " << board << " button " << number;
            EXPECT_FALSE(cell->isCheckable());
            EXPECT_TRUE(cell->text().isEmpty());
        }
    }
}

TEST_F(LayoutTest, BoardLabelsCarryTheColumnNumbersAndTheTenRowLetters)
{
    const QString columns = QStringLiteral(
        "  1        2        3        4        5        6        7        8        9      10");
    // Guards the spaces in the literal above, on which the columns' positions depend: 3 characters
    // up to the 1, then 8 times 9 up to the 9, then 8 for the last number make 83.
    ASSERT_EQ(columns.size(), 83);
    // Row r has its letter in the label numbered r + 1, because Label1 holds the column numbers.
    const std::pair<const char*, const char*> letters[] = {
        {"Label2", "А"}, {"Label3", "Б"}, {"Label4", "В"}, {"Label5", "Г"}, {"Label6", "Д"},
        {"Label7", "Е"}, {"Label8", "Ж"}, {"Label9", "З"}, {"Label10", "И"}, {"Label11", "К"},
    };
    for (TFrame1* frame : {Frame11(*form), Frame12(*form)}) {
        // The search starts at the board's group box, so it finds that board's Label1 and not the
        // window's or the other board's.
        auto* numbers = frame->GroupBox1->findChild<QLabel*>(QStringLiteral("Label1"));
        ASSERT_NE(numbers, nullptr);
        EXPECT_EQ(numbers->text(), columns);
        EXPECT_TRUE(numbers->font().bold());
        for (const auto& [name, text] : letters) {
            SCOPED_TRACE(name);
            auto* label = frame->GroupBox1->findChild<QLabel*>(QString::fromLatin1(name));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), QString::fromUtf8(text));
            EXPECT_TRUE(label->font().bold());
        }
    }
}

TEST_F(LayoutTest, StatisticsWindowIsAHiddenToolWindowWithItsTexts)
{
    TForm2& form2 = *statistics;
    EXPECT_EQ(form2.objectName(), QStringLiteral("Form2"));
    EXPECT_EQ(form2.windowTitle(), QStringLiteral("Статистика игры"));
    EXPECT_TRUE(form2.isHidden());
    EXPECT_EQ(form2.size(), QSize(800, 487));
    EXPECT_EQ(form2.minimumSize(), form2.maximumSize()); // not resizable
    const Qt::WindowFlags flags = form2.windowFlags();
    // The window type is a value made of several bits, and other types contain the bits of
    // Qt::Tool. Masking and comparing tells them apart where testFlag would not.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    // With this hint Qt adds no title bar buttons by itself, so the four checks below hold unless
    // a button is asked for explicitly.
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_EQ(form2.opacity(), 255);
    EXPECT_EQ(TimerStatistics(form2)->interval(), 50);
    EXPECT_FALSE(TimerStatistics(form2)->isActive());

    // The picture is one pixel taller than the window's 487, so its last line falls outside.
    EXPECT_EQ(Image1(form2)->geometry(), QRect(0, 0, 800, 488));

    // The window itself is still hidden here. The right-hand figures end at 752 + 32 = 784, 16
    // pixels short of the edge, and the left-hand captions start at 16.
    expectControls(&form2, {
        // The right-hand figures end and the left-hand captions start clear
        // of the window's edges.
        {"lblRb", {752, 16, 32, 33}, "0", 24, true, look::Aqua, true},
        {"lblBallsa", {344, 48, 49, 33}, "0", 24, true, look::Aqua, true},
        {"lblBallsb", {752, 48, 32, 33}, "0", 24, true, look::Aqua, true},
        {"Label2", {408, 16, 254, 29}, "Попаданий игрока 2", 24, true, look::Yellow, true},
        {"Label3", {16, 48, 320, 29}, "Набрано очков игроком 1", 24, true, look::Yellow, true},
        {"Label4", {408, 48, 320, 29}, "Набрано очков игроком 2", 24, true, look::Yellow, true},
        {"Label1", {16, 16, 254, 29}, "Попаданий игрока 1", 24, true, look::Yellow, true},
        {"lblRa", {344, 16, 30, 33}, "0", 24, true, look::Aqua, true},
    });
    // Both players' hits stand on one line, as their points do.
    EXPECT_EQ(Label1(form2)->y(), Label2(form2)->y());
    EXPECT_EQ(lblRa(form2)->y(), lblRb(form2)->y());
    // The texts lie over the picture.
    const QObjectList& children = form2.children();
    EXPECT_LT(children.indexOf(Image1(form2)), children.indexOf(lblRb(form2)));

    // The sea picture is there once the window is shown.
    form2.ShowStatistics({});
    // Ends the test when there is no picture, since its size would say nothing then.
    ASSERT_FALSE(Image1(form2)->pixmap().isNull());
    EXPECT_EQ(Image1(form2)->pixmap().size(), QSize(800, 488));
    EXPECT_EQ(Image1(form2)->geometry(), QRect(0, 0, 800, 488));
}

} // namespace
} // namespace tarvella::testing
