// Answering in the window: a waiting question comes before the next shot,
// only a given answer is judged, and the last answer reaches the statistics.
#include "AnswerNotice.h"
#include "GameFixture.h"
#include "SoundPlayer.h"
#include "Unit1.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace tarvella::testing {
namespace {

// Clicks through the main window to check how a pending question governs play: a hit puts a
// question up, btnBomb judges the checked variant, and a cell clicked in between must change
// nothing. SetUp writes the media before it starts the windows, on a fleet that is the same in
// each test, so left[i] carries question i + 1. LastAnswerTest builds on this with a match played
// up to its last hit, where the statistics window is already open when the final answer is judged.
class AnsweringTest : public GameWindowTest {
protected:
    void SetUp() override
    {
        writeGameMedia(folder.path());
        startGame();
    }

    QString questionOf(int question) const { return QString::fromStdString(questionText("Вопрос", question)); }

    std::vector<bool> checked() const
    {
        return {form->RB1->isChecked(), form->RB2->isChecked(), form->RB3->isChecked()};
    }

    // Clicks near the left edge, on the circle, because a radio button ignores clicks beyond its
    // circle and caption.
    void pick(QRadioButton* variant) { QTest::mouseClick(variant, Qt::LeftButton, {}, QPoint(8, variant->height() / 2)); }
};

TEST_F(AnsweringTest, ACellClickedWhileAQuestionWaitsIsNoShotAndTheBoardSaysWhy)
{
    const std::vector<int> left = fixedShipCells(1);
    click(left[0]);
    const auto before = form->matchState().CellFree;
    // Three kinds of cell are tried: an untouched ship cell, open water and the cell already hit.
    // Without the waiting question the first would be a hit and the second would pass the move.
    for (const int cell : {left[1], kWaterCell, left[0]}) {
        SCOPED_TRACE(cell);
        click(cell);
        EXPECT_EQ(form->matchState().CellFree, before);
        EXPECT_EQ(form->matchState().CurrentCell, left[0]);
        EXPECT_EQ(form->EditQ->text(), questionOf(1));
        EXPECT_FALSE(form->lblHod1->isHidden());
        EXPECT_EQ(form->soundPlayer().fileName(), "BLAM.wav");
        ASSERT_TRUE(form->boardNotice->isVisible());
        EXPECT_EQ(form->boardNotice->text(), QStringLiteral("Сначала ответьте на вопрос"));
    }
    EXPECT_FALSE(picture(left[1]).isValid());
    EXPECT_FALSE(picture(kWaterCell).isValid());
    // Over the board to move, inside it.
    const QRect board(form->Frame11->GroupBox1->mapTo(form.get(), QPoint(0, 0)), form->Frame11->GroupBox1->size());
    EXPECT_TRUE(board.contains(form->boardNotice->geometry()));
    EXPECT_TRUE(form->answerNotice->isHidden());
    // Briefly.
    EXPECT_TRUE(QTest::qWaitFor([this] { return form->boardNotice->isHidden(); }, 10000));

    answer(rightVariant(1));
    click(left[1]);
    EXPECT_EQ(picture(left[1]), kShipColour);
    EXPECT_EQ(form->EditQ->text(), questionOf(2));
    EXPECT_TRUE(form->boardNotice->isHidden());
}

TEST_F(AnsweringTest, ShootWithNothingCheckedAsksForAnAnswerAndTheQuestionWaits)
{
    click(fixedShipCells(1)[0]);
    ASSERT_EQ(checked(), (std::vector<bool>{false, false, false}));
    clickWidget(form->btnBomb);
    ASSERT_TRUE(form->answerNotice->isVisible());
    EXPECT_EQ(form->answerNotice->text(), QStringLiteral("Выберите ответ"));
    EXPECT_EQ(form->matchState().AnswerPending, 1);
    EXPECT_EQ(form->lblPoints1->text(), QStringLiteral("Набрано очков: 0"));
    EXPECT_FALSE(form->lblHod1->isHidden()) << "nothing judged, nothing passed";
    EXPECT_EQ(form->EditQ->text(), questionOf(1));
    for (QRadioButton* variant : {form->RB1, form->RB2, form->RB3})
        EXPECT_TRUE(variant->isEnabled());

    answer(rightVariant(1));
    EXPECT_EQ(form->answerNotice->text(), QStringLiteral("Верно!"));
    EXPECT_EQ(form->lblPoints1->text(), QStringLiteral("Набрано очков: 1"));
}

TEST_F(AnsweringTest, ANewQuestionAndANewMatchStartWithNoVariantChecked)
{
    const std::vector<int> left = fixedShipCells(1);
    click(left[0]);
    answer(rightVariant(1));
    // The judged variant stays checked, which gives the next check its meaning: it must be the new
    // hit that clears the choice.
    ASSERT_TRUE(form->checkedVariant() != 0);
    click(left[1]);
    EXPECT_EQ(checked(), (std::vector<bool>{false, false, false}));

    pick(form->RB2);
    ASSERT_EQ(checked(), (std::vector<bool>{false, true, false}));
    // Shown by hand, so the click does not depend on whether the match has offered the button yet.
    form->btnAgain->show();
    clickWidget(form->btnAgain);
    EXPECT_EQ(checked(), (std::vector<bool>{false, false, false}));
    for (QRadioButton* variant : {form->RB1, form->RB2, form->RB3}) {
        EXPECT_FALSE(variant->isEnabled()) << "no question waits";
        pick(variant);
    }
    EXPECT_EQ(checked(), (std::vector<bool>{false, false, false}));
}

// The last hit opens the statistics window while player 2 leads on points;
// player 1's answer to that last question then decides the match.
class LastAnswerTest : public AnsweringTest, public ::testing::WithParamInterface<bool> {
protected:
    // Collects, in cell order, the right board's cells whose stored value is not positive. Numbers
    // run row by row from 101, so cell 157 gives row 56 / 10 + 1 = 6 and column 56 % 10 + 1 = 7.
    std::vector<int> rightWater() const
    {
        std::vector<int> cells;
        for (int cell = 101; cell <= 200; ++cell)
            if (form->matchState().Board2.at((cell - 101) / 10 + 1, (cell - 101) % 10 + 1) <= 0)
                cells.push_back(cell);
        return cells;
    }

    // Player 2 scores one point on question 21, then player 1 hits 19 cells and answers each
    // wrongly, so the points stand at 0 to 1 when the twentieth hit opens the statistics window.
    // The ASSERT macros return from this helper alone and require it to be void.
    void playToTheLastHit()
    {
        const std::vector<int> left = fixedShipCells(1);
        const std::vector<int> water = rightWater();
        std::size_t nextWater = 0;
        click(kWaterCell);
        click(fixedShipCells(2)[0]);
        answer(rightVariant(21));
        // A right answer leaves the move with player 2, so a miss is needed to hand it over. Each
        // miss takes a fresh water cell, 20 in all.
        click(water[nextWater++]);
        for (std::size_t i = 0; i + 1 < left.size(); ++i) {
            click(left[i]);
            // Picks a variant that is surely wrong: 1 becomes 2, 2 becomes 3 and 3 becomes 1. The
            // wrong answer passes the move, and player 2's miss below returns it.
            answer(rightVariant(int(i) + 1) % 3 + 1);
            click(water[nextWater++]);
        }
        ASSERT_TRUE(statistics->isHidden());
        click(left.back());
        ASSERT_FALSE(statistics->isHidden());
        ASSERT_EQ(statistics->lblBallsa->text(), QStringLiteral("0"));
        ASSERT_EQ(statistics->lblBallsb->text(), QStringLiteral("1"));
        ASSERT_EQ(statistics->lblOutcome->text(), QStringLiteral("Победил игрок 2!"));
    }
};

TEST_P(LastAnswerTest, ItsPointReachesTheStatisticsWindowAndNamesTheWinner)
{
    const bool closedFirst = GetParam();
    playToTheLastHit();
    if (closedFirst)
        statistics->hide();

    // The right variant of question 20 is 20 % 3 + 1 = 3. Its point levels the score at 1 to 1,
    // and the verdict must then turn from player 2 to player 1.
    answer(rightVariant(20));
    EXPECT_EQ(form->lblPoints1->text(), QStringLiteral("Набрано очков: 1"));
    EXPECT_EQ(statistics->isHidden(), closedFirst) << "judging neither opens nor closes the window";
    if (closedFirst)
        clickWidget(form->Button2);
    EXPECT_FALSE(statistics->isHidden());
    EXPECT_EQ(statistics->lblRa->text(), QStringLiteral("20"));
    EXPECT_EQ(statistics->lblBallsa->text(), QStringLiteral("1"));
    EXPECT_EQ(statistics->lblBallsb->text(), QStringLiteral("1"));
    EXPECT_EQ(statistics->lblOutcome->text(), QStringLiteral("Победил игрок 1!"));

    // Judged once: "Стрелять" judges nothing more in this match.
    pick(form->RB1);
    clickWidget(form->btnBomb);
    EXPECT_EQ(form->lblPoints1->text(), QStringLiteral("Набрано очков: 1"));
    EXPECT_EQ(form->matchState().Points1, 1);
}

INSTANTIATE_TEST_SUITE_P(Window, LastAnswerTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "ShownLaterBySchet" : "Showing");
                         });

} // namespace
} // namespace tarvella::testing
