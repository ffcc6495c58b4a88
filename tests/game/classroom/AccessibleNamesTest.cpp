// What a screen reader reads for the cells and the controls, through QAccessible.
#include "AccessibleNames.h"
#include "GameFixture.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>

namespace tarvella::testing {
namespace {

// Plays short stretches of a match in the game window and compares the accessible names and alerts
// with what the class can see. The fixture writes the media and starts the game, then each test
// clicks cells or answers a question and reads the names again. Cells, controls and notices all go
// through QAccessible, so a wrong name fails even when the window looks right.
QString nameOf(QObject* object)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(QAccessible::Name) : QStringLiteral("<none>");
}

class AccessibleNamesTest : public GameWindowTest {
protected:
    // The media files are put in place before the game starts, so that they are there for it to
    // read.
    void SetUp() override
    {
        writeGameMedia(folder.path());
        startGame();
    }

    QString cellName(int cell) const { return nameOf(button(cell)); }
};

// The neighbour А2 is a ship cell too, yet its name must stay "не обстреляна" after the hit on А1,
// or a listener would learn where the fleet lies.
TEST_F(AccessibleNamesTest, CellsTellTheirBoardPlaceAndWhatTheClassSeesNeverTheFleet)
{
    const int ship = fixedShipCells(1)[0];     // А1, question 1
    const int other = fixedShipCells(1)[1];    // А2
    const int rightShip = fixedShipCells(2)[0];
    EXPECT_EQ(cellName(ship), QStringLiteral("Поле игрока 1, А1, не обстреляна"));
    EXPECT_EQ(cellName(kWaterCell), QStringLiteral("Поле игрока 1, Е3, не обстреляна"));
    EXPECT_EQ(cellName(cellAt(1, 2, 7)), QStringLiteral("Поле игрока 1, Б7, не обстреляна"));
    // Row 10 is К, not Й, because the board's letters skip Й.
    EXPECT_EQ(cellName(cellAt(2, 10, 10)), QStringLiteral("Поле игрока 2, К10, не обстреляна"));

    click(ship);
    EXPECT_EQ(cellName(ship), QStringLiteral("Поле игрока 1, А1, попадание"));
    EXPECT_EQ(cellName(other), QStringLiteral("Поле игрока 1, А2, не обстреляна"));
    answer(rightVariant(1));
    EXPECT_EQ(cellName(ship), QStringLiteral("Поле игрока 1, А1, отвечено"));
    click(kWaterCell);
    EXPECT_EQ(cellName(kWaterCell), QStringLiteral("Поле игрока 1, Е3, вода"));
    EXPECT_EQ(cellName(rightShip), QStringLiteral("Поле игрока 2, А1, не обстреляна"));

    // A new match: every cell unshot again.
    form->btnAgainClick();
    for (int cell : {ship, kWaterCell})
        EXPECT_TRUE(cellName(cell).endsWith(QStringLiteral(", не обстреляна"))) << cellName(cell).toStdString();
}

// Each new name tells the screen reader that it changed: a new match renames
// only the cells it gives another picture.
TEST_F(AccessibleNamesTest, ANewMatchRenamesOnlyTheCellsItChanges)
{
    // Without this first press the cells would still show their starting picture, and the later
    // new match would rename more than the one shot cell.
    form->btnAgainClick(); // every cell shows the free picture
    click(kWaterCell);
    // The spy starts after the shot, so the shot's own change is not counted.
    QSignalSpy renamed(&form->shown(), &ShownMatch::lookChanged);
    form->btnAgainClick();
    ASSERT_EQ(renamed.size(), 1);
    EXPECT_EQ(renamed[0][0].toInt(), kWaterCell);
    EXPECT_EQ(cellName(kWaterCell), QStringLiteral("Поле игрока 1, Е3, не обстреляна"));
}

TEST_F(AccessibleNamesTest, ControlsAreNamedByTheirTexts)
{
    EXPECT_EQ(nameOf(EditQ(*form)), QStringLiteral("Вопрос"));
    click(fixedShipCells(1)[0]);
    EXPECT_EQ(nameOf(EditQ(*form)), QStringLiteral("Вопрос: Вопрос 1"));
    EXPECT_EQ(nameOf(RB2(*form)), QStringLiteral("Вопрос 1/2"));
    answer(rightVariant(1));
    EXPECT_EQ(nameOf(lblPoints1(*form)), lblPoints1(*form)->text());
    EXPECT_TRUE(nameOf(lblPoints1(*form)).endsWith(QLatin1Char('1')));
    EXPECT_EQ(nameOf(lblHod1(*form)), QStringLiteral("Ход игрока 1"));
    EXPECT_EQ(nameOf(btnBomb(*form)), QStringLiteral("Стрелять"));
    EXPECT_EQ(nameOf(Button1(*form)), QStringLiteral("Выход"));
}

// The alerts showing in the window's accessible tree, by their names.
QStringList shownAlerts(QAccessibleInterface* node)
{
    // Collects depth first, a node before its children. A hidden alert is left out, but its
    // children are still searched.
    QStringList alerts;
    if (node == nullptr)
        return alerts;
    if (node->role() == QAccessible::AlertMessage && !node->state().invisible)
        alerts << node->text(QAccessible::Name);
    for (int i = 0; i < node->childCount(); ++i)
        alerts << shownAlerts(node->child(i));
    return alerts;
}

TEST_F(AccessibleNamesTest, EveryNoticeIsAnAlertInTheTreeWhileItShows)
{
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
    EXPECT_TRUE(shownAlerts(window).isEmpty());

    click(fixedShipCells(1)[0]);
    clickWidget(btnBomb(*form));
    EXPECT_EQ(shownAlerts(window), QStringList{QStringLiteral("Выберите ответ")});
    // A shot while the question waits raises a second notice, so from here the checks ask whether
    // a text is contained, not for an exact list.
    click(kRightWaterCell);
    EXPECT_TRUE(shownAlerts(window).contains(QStringLiteral("Сначала ответьте на вопрос")));
    // The remainder plus one always names a wrong variant: 1 gives 2, 2 gives 3, 3 gives 1.
    answer(rightVariant(1) % 3 + 1);
    const QString right = QString::fromStdString(questionText("Вопрос", 1)) + "/" + QString::number(rightVariant(1));
    EXPECT_TRUE(shownAlerts(window).contains(QStringLiteral("Неверно. Правильный ответ: ") + right));

    answerNotice(*form)->hide();
    boardNotice(*form)->hide();
    EXPECT_TRUE(shownAlerts(window).isEmpty());
}

} // namespace
} // namespace tarvella::testing
