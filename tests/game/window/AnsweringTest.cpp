// Answering in the window: a waiting question comes before the next shot,
// only a given answer is judged, and the last answer reaches the statistics.
#include "AnswerNotice.h"
#include "BankFile.h"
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

// Plays the game through clicks on a window started from a folder of test media, and reads the
// outcome back from labels, cell pictures and the match state. A round is a click on a ship cell,
// which puts up that cell's question, followed by an answer, which is judged. Questions belong to
// cells, not to the order of hits: the left board's ship cells carry questions 1 to 20, and the
// right board's first ship cell carries 21. The second fixture builds on the first and plays a
// match down to its last hit. Order matters throughout, since a shot is refused while a question
// waits.
class AnsweringTest : public GameWindowTest {
protected:
    void SetUp() override
    {
        // The media must be in the folder before the game starts, because the window loads its
        // bank while it is being built.
        writeGameMedia(folder.path());
        startGame();
    }

    QString questionOf(int question) const { return QString::fromStdString(questionText("Вопрос", question)); }

    // All three marks in one value, so a comparison catches an extra mark as well as a missing
    // one.
    std::vector<bool> checked() const
    {
        return {RB1(*form)->isChecked(), RB2(*form)->isChecked(), RB3(*form)->isChecked()};
    }

    // Checks a variant without shooting, so it can stay checked and unjudged. A disabled button
    // ignores the click, which the new-match test relies on.
    void pick(QRadioButton* variant) { QTest::mouseClick(variant, Qt::LeftButton, {}, QPoint(8, variant->height() / 2)); }
};

TEST_F(AnsweringTest, ACellClickedWhileAQuestionWaitsIsNoShotAndTheBoardSaysWhy)
{
    const std::vector<int> left = fixedShipCells(1);
    click(left[0]);
    // Taken after the accepted hit, so the refused clicks below are compared with the board that
    // hit left.
    const auto before = form->matchState().CellFree;
    // Three kinds of refused cell: a ship not yet hit, water, and the very cell whose question
    // waits.
    for (const int cell : {left[1], kWaterCell, left[0]}) {
        SCOPED_TRACE(cell);
        click(cell);
        EXPECT_EQ(form->matchState().CellFree, before);
        EXPECT_EQ(form->matchState().CurrentCell, left[0]);
        EXPECT_EQ(EditQ(*form)->text(), questionOf(1));
        EXPECT_FALSE(lblHod1(*form)->isHidden());
        // Still the sound of the hit: a refused click must not start another one.
        EXPECT_EQ(soundPlayer(*form).fileName(), "BLAM.wav");
        ASSERT_TRUE(boardNotice(*form)->isVisible());
        EXPECT_EQ(boardNotice(*form)->text(), QStringLiteral("Сначала ответьте на вопрос"));
    }
    // left[0] is left out here, as it was truly hit; the other two must show no trace of the
    // clicks.
    EXPECT_FALSE(picture(left[1]).isValid());
    EXPECT_FALSE(picture(kWaterCell).isValid());
    // Over the board clicked, inside it.
    const auto place = [this](TFrame1* frame) {
        // The group box sits inside a frame, so its corner is mapped to the window before it is
        // compared with the notice's place.
        return QRect(frame->GroupBox1->mapTo(form.get(), QPoint(0, 0)), frame->GroupBox1->size());
    };
    EXPECT_TRUE(place(Frame11(*form)).contains(boardNotice(*form)->geometry()));
    EXPECT_TRUE(answerNotice(*form)->isHidden());
    // The waiting board says the same over itself, though it takes no click.
    click(kRightWaterCell);
    ASSERT_TRUE(boardNotice(*form)->isVisible());
    EXPECT_EQ(boardNotice(*form)->text(), QStringLiteral("Сначала ответьте на вопрос"));
    EXPECT_TRUE(place(Frame12(*form)).contains(boardNotice(*form)->geometry()));
    EXPECT_EQ(form->matchState().CellFree, before);
    // Long enough to read aloud, here made short for a shot refused once more.
    EXPECT_GE(boardNotice(*form)->hideTimer().interval(), AnswerNotice::kHintMs);
    // The new time counts only from the next showing, hence one more refused click before the
    // timer is read.
    boardNotice(*form)->setShowingTimes(1, 1);
    click(left[1]);
    EXPECT_EQ(boardNotice(*form)->hideTimer().interval(), 1);
    EXPECT_SOON(boardNotice(*form)->isHidden());

    answer(rightVariant(1));
    // The same cell that was refused above is now a normal hit, so the refusals did not use it up.
    click(left[1]);
    EXPECT_EQ(picture(left[1]), kShipColour);
    EXPECT_EQ(EditQ(*form)->text(), questionOf(2));
    EXPECT_TRUE(boardNotice(*form)->isHidden());
}

TEST_F(AnsweringTest, ShootWithNothingCheckedAsksForAnAnswerAndTheQuestionWaits)
{
    click(fixedShipCells(1)[0]);
    ASSERT_EQ(checked(), (std::vector<bool>{false, false, false}));
    clickWidget(btnBomb(*form));
    // This is the notice for answers; refused shots use a separate one over the board.
    ASSERT_TRUE(answerNotice(*form)->isVisible());
    EXPECT_EQ(answerNotice(*form)->text(), QStringLiteral("Выберите ответ"));
    // Never over the answers it asks for, nor the question.
    for (QWidget* asked : std::initializer_list<QWidget*>{RadioGroup1(*form), RB1(*form), RB2(*form), RB3(*form), EditQ(*form)})
        EXPECT_FALSE(answerNotice(*form)->geometry().intersects(asked->geometry())) << asked->objectName().toStdString();
    // The empty attempt must leave the question pending, or the right answer given below would
    // earn no point.
    EXPECT_EQ(form->matchState().AnswerPending, 1);
    EXPECT_EQ(lblPoints1(*form)->text(), QStringLiteral("Набрано очков: 0"));
    EXPECT_FALSE(lblHod1(*form)->isHidden()) << "nothing judged, nothing passed";
    EXPECT_EQ(EditQ(*form)->text(), questionOf(1));
    for (QRadioButton* variant : {RB1(*form), RB2(*form), RB3(*form)})
        EXPECT_TRUE(variant->isEnabled());

    answer(rightVariant(1));
    EXPECT_EQ(answerNotice(*form)->text(), QStringLiteral("Верно!"));
    EXPECT_EQ(lblPoints1(*form)->text(), QStringLiteral("Набрано очков: 1"));
}

TEST_F(AnsweringTest, ANewQuestionAndANewMatchStartWithNoVariantChecked)
{
    const std::vector<int> left = fixedShipCells(1);
    click(left[0]);
    answer(rightVariant(1));
    // A judged answer stays checked, so the empty marks after the next hit show that the new
    // question cleared them.
    ASSERT_TRUE(checkedVariant(*form) != 0);
    click(left[1]);
    EXPECT_EQ(checked(), (std::vector<bool>{false, false, false}));

    // Checked but not shot: the new match has to drop a choice that was never judged.
    pick(RB2(*form));
    ASSERT_EQ(checked(), (std::vector<bool>{false, true, false}));
    // The button is hidden while a match runs, so the test shows it first to have something to
    // click.
    btnAgain(*form)->show();
    clickWidget(btnAgain(*form));
    EXPECT_EQ(checked(), (std::vector<bool>{false, false, false}));
    for (QRadioButton* variant : {RB1(*form), RB2(*form), RB3(*form)}) {
        EXPECT_FALSE(variant->isEnabled()) << "no question waits";
        pick(variant);
    }
    EXPECT_EQ(checked(), (std::vector<bool>{false, false, false}));
}

// Uses the base fixture, because AnsweringTest starts the game in SetUp, too early to change the
// bank on disk.
TEST_F(GameWindowTest, AHitOnAnUnfilledQuestionSaysSoInItsPlaceAndKeepsTheMove)
{
    writeGameMedia(folder.path());
    qb::QuestionBank bank = makeBank("Вопрос");
    // The bank is indexed by question number, so element 1 is question 1, the one on the first
    // left ship cell.
    bank[1].QuestionText.clear();
    qb::writeBankFile(folder.fullPath(QStringLiteral("Default.sb")), bank);
    startGame();
    const int cell = fixedShipCells(1)[0]; // question 1

    click(cell);
    EXPECT_EQ(EditQ(*form)->text(), QStringLiteral("Вопрос № 1 в банке не заполнен"));
    const QString names[] = {QStringLiteral("Вариант 1"), QStringLiteral("Вариант 2"), QStringLiteral("Вариант 3")};
    for (int number = 1; number <= 3; ++number) {
        VariantButton* button = control<VariantButton>(*form, ("RB" + std::to_string(number)).c_str());
        EXPECT_EQ(button->text(), names[number - 1]);
        EXPECT_FALSE(button->isEnabled()) << "nothing to answer";
    }
    EXPECT_EQ(picture(cell), kShipColour) << "the hit stands";
    EXPECT_TRUE(moveLabelShown(*form, 1)) << "the shooter keeps the move";
    EXPECT_EQ(lblPoints1(*form)->text(), QStringLiteral("Набрано очков: 0"));
}

// The last hit leaves its question to answer while player 2 leads on points;
// player 1's answer to it decides the match, and only then does the
// statistics window open by itself.
class LastAnswerTest : public AnsweringTest, public ::testing::WithParamInterface<bool> {
protected:
    // Cells 101 to 200 are the right board row by row: cell 115 gives 14 / 10 + 1 = row 2 and 14 %
    // 10 + 1 = column 5. Values above zero are ships.
    std::vector<int> rightWater() const
    {
        std::vector<int> cells;
        for (int cell = 101; cell <= 200; ++cell)
            if (form->matchState().Board2.at((cell - 101) / 10 + 1, (cell - 101) % 10 + 1) <= 0)
                cells.push_back(cell);
        return cells;
    }

    void playToTheLastHit()
    {
        const std::vector<int> left = fixedShipCells(1);
        // Listed before any shot, while the board is still as it was set up.
        const std::vector<int> water = rightWater();
        std::size_t nextWater = 0;
        // Player 1 misses, which hands the move to player 2 for the one hit and right answer that
        // give the lead.
        click(kWaterCell);
        click(fixedShipCells(2)[0]);
        answer(rightVariant(21));
        click(water[nextWater++]);
        for (std::size_t i = 0; i + 1 < left.size(); ++i) {
            click(left[i]);
            // Picks a wrong variant whatever the right one is: 1 gives 2, 2 gives 3, and 3 gives 3
            // % 3 + 1 = 1. Player 1 thus gains hits but no points.
            answer(rightVariant(int(i) + 1) % 3 + 1);
            // The wrong answer passed the move, so player 2 has to miss to give it back. Each miss
            // takes a fresh water cell.
            click(water[nextWater++]);
        }
        ASSERT_TRUE(statistics->isHidden());
        // The twentieth hit; its question is left waiting for the test to answer.
        click(left.back());
        ASSERT_TRUE(statistics->isHidden()) << "nothing covers the last question";
    }
};

// Runs with the statistics window opened by hand before the answer and without, since an already
// open window must be brought up to date too.
TEST_P(LastAnswerTest, ItsPointReachesTheStatisticsWindowAndNamesTheWinner)
{
    const bool askedFirst = GetParam();
    playToTheLastHit();
    if (askedFirst) {
        // "Счёт" shows the figures at any time.
        clickWidget(Button2(*form));
        ASSERT_FALSE(statistics->isHidden());
        ASSERT_EQ(lblBallsa(*statistics)->text(), QStringLiteral("0"));
        // With the last question open the score is 0 to 1, so player 2 is still named.
        ASSERT_EQ(lblOutcome(*statistics)->text(), QStringLiteral("Победил игрок 2!"));
    }

    answer(rightVariant(20));
    EXPECT_EQ(lblPoints1(*form)->text(), QStringLiteral("Набрано очков: 1"));
    EXPECT_EQ(answerNotice(*form)->text(), QStringLiteral("Верно!"));
    EXPECT_FALSE(statistics->isHidden());
    EXPECT_EQ(lblRa(*statistics)->text(), QStringLiteral("20"));
    EXPECT_EQ(lblBallsa(*statistics)->text(), QStringLiteral("1"));
    EXPECT_EQ(lblBallsb(*statistics)->text(), QStringLiteral("1"));
    // The points are now level at 1 to 1, and the name has changed to player 1, who has all 20
    // hits.
    EXPECT_EQ(lblOutcome(*statistics)->text(), QStringLiteral("Победил игрок 1!"));

    // Judged once: "Стрелять" judges nothing more in this match.
    pick(RB1(*form));
    clickWidget(btnBomb(*form));
    EXPECT_EQ(lblPoints1(*form)->text(), QStringLiteral("Набрано очков: 1"));
    EXPECT_EQ(form->matchState().Points1, 1);
}

INSTANTIATE_TEST_SUITE_P(Window, LastAnswerTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& test) {
                             // The suffix becomes part of the test's name, where only letters,
                             // digits and underscores may stand.
                             return std::string(test.param ? "AskedBySchetFirst" : "OpenedByTheLastAnswer");
                         });

} // namespace
} // namespace tarvella::testing
