// The teacher's correction, a new match by key, the outcome kept on screen and the answer's clock, on the real window.
#include "AnswerNotice.h"
#include "GameFixture.h"
#include "SteppedClock.h"
#include "Unit2.h"
#include "WaitChecks.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <chrono>

namespace tarvella::testing {
namespace {

using namespace std::chrono_literals;

// Plays on the real window with clicks and keys, and checks how undo, the new-match question, the
// outcome label and the answer countdown follow the state of the match. The fixture gives the
// window a SteppedClock and keeps a pointer to it, so a test moves the answer time by hand. The
// window notices a step only when its own ticker next fires, which is why checks after a step wait
// with EXPECT_SOON.
inline QPushButton* btnUndo(const QWidget& form) { return control<QPushButton>(form, "btnUndo"); }
inline QLabel* lblAnswerClock(const QWidget& form) { return control<QLabel>(form, "lblAnswerClock"); }
inline QLabel* lblGameOver(const QWidget& form) { return control<QLabel>(form, "lblGameOver"); }

class CorrectionTest : public GameWindowTest {
protected:
    void SetUp() override
    {
        writeGameMedia(folder.path());
        auto stepped = std::make_unique<SteppedClock>();
        // Taken before the move, which leaves stepped empty. The clock belongs to the game from
        // then on, and this pointer must not outlive it.
        clock = stepped.get();
        startGame(std::move(stepped));
        // Shortcuts reach the active window only.
        form->activateWindow();
        // A failed ASSERT in SetUp keeps the test body from running, so no test sends its
        // shortcuts to an inactive window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    SteppedClock* clock = nullptr;
};

// A hit and its answer are two separate steps, taken back in reverse order: first the answer with
// its point, then the shot.
TEST_F(CorrectionTest, UndoTakesBackAShotAndAnAnswerAndSaysWhich)
{
    EXPECT_FALSE(btnUndo(*form)->isEnabled()) << "nothing to take back";
    // Noted before the shot, so the last undo is compared with the cell as it really looked.
    const QColor before = picture(fixedShipCells(1)[0]);
    click(fixedShipCells(1)[0]);
    answer(rightVariant(1));
    ASSERT_EQ(lblPoints1(*form)->text(), QStringLiteral("Набрано очков: 1"));
    EXPECT_TRUE(btnUndo(*form)->isEnabled());

    clickWidget(btnUndo(*form));
    EXPECT_EQ(answerNotice(*form)->text(), QStringLiteral("Отменён ответ на вопрос № 1"));
    EXPECT_EQ(lblPoints1(*form)->text(), QStringLiteral("Набрано очков: 0"));
    EXPECT_EQ(form->matchState().AnswerPending, 1) << "the question waits again";
    EXPECT_TRUE(RB1(*form)->isEnabled());
    EXPECT_EQ(picture(fixedShipCells(1)[0]), kShipColour);

    // Ctrl+Z as the button.
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(answerNotice(*form)->text(), QStringLiteral("Отменён выстрел по А1"));
    EXPECT_EQ(picture(fixedShipCells(1)[0]), before) << "the cell as it was built";
    EXPECT_EQ(EditQ(*form)->text(), QString());
    EXPECT_FALSE(RB1(*form)->isEnabled());
    // Two steps were made and two taken back, so nothing is left to undo.
    EXPECT_FALSE(btnUndo(*form)->isEnabled());
    EXPECT_TRUE(errors.boxes.empty()) << errors.texts().join('\n').toStdString();
}

// A shot at water costs a match in progress but leaves btnAgain hidden, so the shortcut has to ask
// by itself. CellFree of the cell is 0 once shot at and 1 again in a new match.
TEST_F(CorrectionTest, ANewMatchByKeyAsksFirstEvenWhileAgainIsHidden)
{
    click(kWaterCell);
    ASSERT_TRUE(btnAgain(*form)->isHidden());
    dialogs.newMatchAnswer = false;
    QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(dialogs.newMatchQuestions, 1);
    EXPECT_EQ(form->matchState().CellFree[kWaterCell], 0) << "«Нет» keeps the match";
    dialogs.newMatchAnswer = true;
    QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(dialogs.newMatchQuestions, 2);
    EXPECT_EQ(form->matchState().CellFree[kWaterCell], 1);
}

TEST_F(CorrectionTest, AtTheEndAgainAsksWhileTheLastQuestionWaitsAndTheOutcomeStays)
{
    const auto ships = fixedShipCells(1);
    for (std::size_t i = 0; i < ships.size(); ++i) {
        // Each hit opens a question that has to be answered before the next shot: the hit on
        // ships[0] asks question 1, answered when i is 1. After the loop question 20 still waits.
        if (i > 0)
            answer(rightVariant(static_cast<int>(i)));
        click(ships[i]);
    }
    ASSERT_FALSE(btnAgain(*form)->isHidden());
    EXPECT_EQ(lblGameOver(*form)->text(), QStringLiteral("Игра окончена"));
    dialogs.newMatchAnswer = false;
    clickWidget(btnAgain(*form));
    EXPECT_EQ(dialogs.newMatchQuestions, 1) << "the last question is not thrown away unasked";
    EXPECT_EQ(form->matchState().AnswerPending, 1);

    answer(rightVariant(20));
    EXPECT_EQ(lblGameOver(*form)->text(), QStringLiteral("Игра окончена. Победил игрок 1!"));
    EXPECT_FALSE(lblGameOver(*form)->isHidden());
    clickWidget(btnAgain(*form));
    // newMatchAnswer is still false, so a question asked here would have kept the match; the count
    // stays at 1 and the new match starts.
    EXPECT_EQ(dialogs.newMatchQuestions, 1) << "a finished match goes without a word";
    // The winner is wiped from the hidden label too, so the next match does not begin with the old
    // outcome in it.
    EXPECT_EQ(lblGameOver(*form)->text(), QStringLiteral("Игра окончена"));
    EXPECT_TRUE(lblGameOver(*form)->isHidden());
}

TEST_F(CorrectionTest, TheAnswerClockCountsDownOnlyWhileAQuestionWaitsAndRunsOutAsWrong)
{
    auto* ticker = form->findChild<QTimer*>(QStringLiteral("AnswerClock"));
    ASSERT_NE(ticker, nullptr);
    click(fixedShipCells(1)[0]);
    EXPECT_FALSE(ticker->isActive()) << "no limit, no clock";
    EXPECT_TRUE(lblAnswerClock(*form)->isHidden());
    // Answered before the limit is set, so that the next check sees a limit with no question
    // waiting.
    answer(rightVariant(1));

    form->setAnswerSeconds(30);
    EXPECT_FALSE(ticker->isActive()) << "nothing waits";
    click(fixedShipCells(1)[1]);
    EXPECT_TRUE(ticker->isActive());
    EXPECT_FALSE(lblAnswerClock(*form)->isHidden());
    EXPECT_TRUE(Label1(*form)->isHidden()) << "the seconds stand in «Вопрос»'s place";
    EXPECT_EQ(lblAnswerClock(*form)->text(), QStringLiteral("30"));
    // 30 s less 25.5 s leaves 4.5 s, shown as 5: the seconds are rounded up.
    clock->step(25'500ms);
    EXPECT_SOON(lblAnswerClock(*form)->text() == QStringLiteral("5"));
    // Brings the total to exactly 30 s; the time is up at the limit itself, not a second later.
    clock->step(4'500ms);
    EXPECT_SOON(form->matchState().AnswerPending == 0);
    EXPECT_EQ(answerNotice(*form)->text(),
              QStringLiteral("Время вышло. Правильный ответ: ") + QString::fromStdString(questionText("Вопрос", 2))
                  + QStringLiteral("/") + QString::number(rightVariant(2)));
    EXPECT_TRUE(lblHod2(*form)->isVisible()) << "the move passed";
    EXPECT_FALSE(ticker->isActive());
    EXPECT_TRUE(lblAnswerClock(*form)->isHidden());
    EXPECT_FALSE(Label1(*form)->isHidden());

    // Taken back to before the judging, the question waits again with its whole time.
    clickWidget(btnUndo(*form));
    EXPECT_EQ(form->matchState().AnswerPending, 1);
    // The stepped clock has not gone back, so a full 30 means that the count starts afresh from
    // the present moment.
    EXPECT_EQ(lblAnswerClock(*form)->text(), QStringLiteral("30"));
    // And to before the hit: no clock.
    clickWidget(btnUndo(*form));
    EXPECT_FALSE(ticker->isActive());
    EXPECT_TRUE(lblAnswerClock(*form)->isHidden());
    EXPECT_TRUE(errors.boxes.empty()) << errors.texts().join('\n').toStdString();
}

} // namespace
} // namespace tarvella::testing
