// Answering in the window: a waiting question comes before the next shot,
// only a given answer is judged, and the last answer reaches the statistics.
#include "AnswerNotice.h"
#include "GameFixture.h"
#include "SoundPlayer.h"
#include "Unit1.h"
#include "WaitChecks.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace tarvella::testing {
namespace {

// Plays through the game window by clicks and checks what lies between a hit and its answer. A hit
// puts a question on the screen, and until a variant is chosen and judged, further cell clicks are
// refused with a hint on the board. The tests read the outcome from the match state, the labels,
// the notices and the variants. The same fixture serves the end of a match, where the last hit
// opens the statistics before its question has been answered.
class AnsweringTest : public GameWindowTest {
protected:
    void SetUp() override
    {
        writeGameMedia(folder.path());
        startGame();
    }

    QString questionOf(int question) const { return QString::fromStdString(questionText("Вопрос", question)); }

    // All three states in order, so one comparison also shows a wrong or second variant being
    // checked.
    std::vector<bool> checked() const
    {
        return {RB1(*form)->isChecked(), RB2(*form)->isChecked(), RB3(*form)->isChecked()};
    }

    // Clicks 8 pixels from the left edge at half height, a point that does not depend on the
    // caption's length.
    void pick(QRadioButton* variant) { QTest::mouseClick(variant, Qt::LeftButton, {}, QPoint(8, variant->height() / 2)); }
};

TEST_F(AnsweringTest, ACellClickedWhileAQuestionWaitsIsNoShotAndTheBoardSaysWhy)
{
    const std::vector<int> left = fixedShipCells(1);
    click(left[0]);
    // Taken after the hit, so the hit's own change is already in it and any later difference comes
    // from a refused click.
    const auto before = form->matchState().CellFree;
    // Another ship cell, a water cell and the cell already hit: all three must be refused alike.
    for (const int cell : {left[1], kWaterCell, left[0]}) {
        SCOPED_TRACE(cell);
        click(cell);
        EXPECT_EQ(form->matchState().CellFree, before);
        EXPECT_EQ(form->matchState().CurrentCell, left[0]);
        EXPECT_EQ(EditQ(*form)->text(), questionOf(1));
        EXPECT_FALSE(lblHod1(*form)->isHidden());
        EXPECT_EQ(soundPlayer(*form).fileName(), "BLAM.wav");
        ASSERT_TRUE(boardNotice(*form)->isVisible());
        EXPECT_EQ(boardNotice(*form)->text(), QStringLiteral("Сначала ответьте на вопрос"));
    }
    // Neither refused cell has been drawn on. The same ship cell does get its colour further down,
    // once the question is answered.
    EXPECT_FALSE(picture(left[1]).isValid());
    EXPECT_FALSE(picture(kWaterCell).isValid());
    // Over the board to move, inside it.
    const QRect board(Frame11(*form)->GroupBox1->mapTo(form.get(), QPoint(0, 0)), Frame11(*form)->GroupBox1->size());
    EXPECT_TRUE(board.contains(boardNotice(*form)->geometry()));
    EXPECT_TRUE(answerNotice(*form)->isHidden());
    // Briefly: for the hint's time, here made short for a shot refused once more.
    EXPECT_EQ(boardNotice(*form)->hideTimer().interval(), AnswerNotice::kHintMs);
    boardNotice(*form)->setShowingTimes(1, 1);
    click(left[1]);
    EXPECT_EQ(boardNotice(*form)->hideTimer().interval(), 1);
    EXPECT_SOON(boardNotice(*form)->isHidden());

    answer(rightVariant(1));
    click(left[1]);
    EXPECT_EQ(picture(left[1]), kShipColour);
    // Question 2 and not a later one: this cell was refused twice before, and those clicks used up
    // no question.
    EXPECT_EQ(EditQ(*form)->text(), questionOf(2));
    EXPECT_TRUE(boardNotice(*form)->isHidden());
}

TEST_F(AnsweringTest, ShootWithNothingCheckedAsksForAnAnswerAndTheQuestionWaits)
{
    click(fixedShipCells(1)[0]);
    ASSERT_EQ(checked(), (std::vector<bool>{false, false, false}));
    clickWidget(btnBomb(*form));
    ASSERT_TRUE(answerNotice(*form)->isVisible());
    EXPECT_EQ(answerNotice(*form)->text(), QStringLiteral("Выберите ответ"));
    EXPECT_EQ(form->matchState().AnswerPending, 1);
    EXPECT_EQ(lblPoints1(*form)->text(), QStringLiteral("Набрано очков: 0"));
    EXPECT_FALSE(lblHod1(*form)->isHidden()) << "nothing judged, nothing passed";
    EXPECT_EQ(EditQ(*form)->text(), questionOf(1));
    // The variants must stay enabled, or the waiting question could not be answered any more.
    for (QRadioButton* variant : {RB1(*form), RB2(*form), RB3(*form)})
        EXPECT_TRUE(variant->isEnabled());

    answer(rightVariant(1));
    EXPECT_EQ(answerNotice(*form)->text(), QStringLiteral("Верно!"));
    // The press without a choice cost nothing: the same question still brings its point.
    EXPECT_EQ(lblPoints1(*form)->text(), QStringLiteral("Набрано очков: 1"));
}

TEST_F(AnsweringTest, ANewQuestionAndANewMatchStartWithNoVariantChecked)
{
    const std::vector<int> left = fixedShipCells(1);
    click(left[0]);
    answer(rightVariant(1));
    // The judged variant stays checked until the next question. Without this the check after the
    // next hit would prove nothing.
    ASSERT_TRUE(checkedVariant(*form) != 0);
    click(left[1]);
    EXPECT_EQ(checked(), (std::vector<bool>{false, false, false}));

    pick(RB2(*form));
    ASSERT_EQ(checked(), (std::vector<bool>{false, true, false}));
    // Shown by hand so that it can be clicked in the middle of a match.
    btnAgain(*form)->show();
    clickWidget(btnAgain(*form));
    EXPECT_EQ(checked(), (std::vector<bool>{false, false, false}));
    for (QRadioButton* variant : {RB1(*form), RB2(*form), RB3(*form)}) {
        EXPECT_FALSE(variant->isEnabled()) << "no question waits";
        pick(variant);
    }
    EXPECT_EQ(checked(), (std::vector<bool>{false, false, false}));
}

// The last hit opens the statistics window while player 2 leads on points;
// player 1's answer to that last question then decides the match.
class LastAnswerTest : public AnsweringTest, public ::testing::WithParamInterface<bool> {
protected:
    std::vector<int> rightWater() const
    {
        std::vector<int> cells;
        // Cells 101 to 200 are the right board, ten to a row. Cell 137 gives 36 / 10 + 1 = 4 and
        // 36 % 10 + 1 = 7, so at(4, 7); a value of zero or less counts as water.
        for (int cell = 101; cell <= 200; ++cell)
            if (form->matchState().Board2.at((cell - 101) / 10 + 1, (cell - 101) % 10 + 1) <= 0)
                cells.push_back(cell);
        return cells;
    }

    // Player 1 misses, then player 2 hits, earns one point with question 21 and misses. After that
    // player 1 hits the left board's ship cells one by one with wrong answers, and player 2 misses
    // after each, until one cell is left. Its hit opens the statistics with the points at 0 to 1.
    void playToTheLastHit()
    {
        const std::vector<int> left = fixedShipCells(1);
        // Listed once before any shot; the index only moves forward, so no water cell is used
        // twice.
        const std::vector<int> water = rightWater();
        std::size_t nextWater = 0;
        click(kWaterCell);
        click(fixedShipCells(2)[0]);
        answer(rightVariant(21));
        click(water[nextWater++]);
        for (std::size_t i = 0; i + 1 < left.size(); ++i) {
            click(left[i]);
            // Turns variant 1 into 2, 2 into 3 and 3 into 1, so the answer is wrong but still a
            // real variant. A wrong answer also passes the move.
            answer(rightVariant(int(i) + 1) % 3 + 1);
            click(water[nextWater++]);
        }
        ASSERT_TRUE(statistics->isHidden());
        click(left.back());
        ASSERT_FALSE(statistics->isHidden());
        ASSERT_EQ(lblBallsa(*statistics)->text(), QStringLiteral("0"));
        ASSERT_EQ(lblBallsb(*statistics)->text(), QStringLiteral("1"));
        // Player 2 is named only for now, while the last question still waits.
        ASSERT_EQ(lblOutcome(*statistics)->text(), QStringLiteral("Победил игрок 2!"));
    }
};

TEST_P(LastAnswerTest, ItsPointReachesTheStatisticsWindowAndNamesTheWinner)
{
    const bool closedFirst = GetParam();
    playToTheLastHit();
    if (closedFirst)
        statistics->hide();

    // A right answer makes the points 1 to 1, and the outcome changes to player 1, so equal points
    // are enough here.
    answer(rightVariant(20));
    EXPECT_EQ(lblPoints1(*form)->text(), QStringLiteral("Набрано очков: 1"));
    EXPECT_EQ(statistics->isHidden(), closedFirst) << "judging neither opens nor closes the window";
    // When the window was closed before the answer, it is opened again by its button and must show
    // the same final figures.
    if (closedFirst)
        clickWidget(Button2(*form));
    EXPECT_FALSE(statistics->isHidden());
    EXPECT_EQ(lblRa(*statistics)->text(), QStringLiteral("20"));
    EXPECT_EQ(lblBallsa(*statistics)->text(), QStringLiteral("1"));
    EXPECT_EQ(lblBallsb(*statistics)->text(), QStringLiteral("1"));
    EXPECT_EQ(lblOutcome(*statistics)->text(), QStringLiteral("Победил игрок 1!"));

    // Judged once: "Стрелять" judges nothing more in this match.
    pick(RB1(*form));
    clickWidget(btnBomb(*form));
    EXPECT_EQ(lblPoints1(*form)->text(), QStringLiteral("Набрано очков: 1"));
    EXPECT_EQ(form->matchState().Points1, 1);
}

INSTANTIATE_TEST_SUITE_P(Window, LastAnswerTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // Names the runs by what they do: true closes the window before the
                             // answer, false leaves it open.
                             return std::string(info.param ? "ShownLaterBySchet" : "Showing");
                         });

} // namespace
} // namespace tarvella::testing
