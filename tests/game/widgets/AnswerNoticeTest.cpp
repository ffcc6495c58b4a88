// The notice after "Стрелять": its words, where it lies, and how it goes away.
#include "AnswerNotice.h"
#include "GameFixture.h"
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

// Plays real moves in the game window and looks at the notice each answer brings up. A test shoots
// at a ship's cell, which puts a question, then answers it with a variant counted from 1; the
// notice's text, place and hide timer are checked after that. The media files are written before
// the game starts, and the notice is looked up only once the window exists.
class AnswerNoticeTest : public GameWindowTest {
protected:
    void SetUp() override
    {
        writeGameMedia(folder.path());
        startGame();
        notice = answerNotice(*form);
    }

    // A hit on the left board's first ship: question 1.
    void hitQuestion1() { click(fixedShipCells(1)[0]); }

    // A child of the form, which owns it; the pointer is good only as long as the form lives.
    AnswerNotice* notice = nullptr;
};

TEST_F(AnswerNoticeTest, RightAnswerSaysSoOverTheVariantsWithTheQuestionInSight)
{
    EXPECT_TRUE(notice->isHidden());
    hitQuestion1();
    answer(rightVariant(1));
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), QStringLiteral("Верно!"));
    // Both rectangles are in the window's coordinates, so their union is the whole answer strip,
    // button included.
    const QRect area = RadioGroup1(*form)->geometry().united(btnBomb(*form)->geometry());
    EXPECT_TRUE(area.contains(notice->geometry()));
    // Only the part of the strip inside the window counts, and the notice must fill four fifths of
    // its height.
    EXPECT_GE(notice->height(), area.intersected(form->rect()).height() * 4 / 5);
    // The question it answers stays in sight above, and the boards.
    EXPECT_FALSE(notice->geometry().intersects(EditQ(*form)->geometry()));
    EXPECT_FALSE(notice->geometry().intersects(Label1(*form)->geometry()));
    // The group box's geometry is relative to its frame; adding the frame's position brings it
    // into the window's coordinates.
    EXPECT_FALSE(notice->geometry().intersects(Frame11(*form)->GroupBox1->geometry().translated(Frame11(*form)->pos())));
    // Qt keeps sibling widgets in stacking order, the topmost last, so a higher index means drawn
    // above.
    const QObjectList& stack = form->children();
    for (QObject* under : {static_cast<QObject*>(EditQ(*form)), static_cast<QObject*>(RadioGroup1(*form)),
                           static_cast<QObject*>(RB3(*form))})
        EXPECT_LT(stack.indexOf(under), stack.indexOf(notice));
}

TEST_F(AnswerNoticeTest, WrongAnswerGivesTheRightVariantsTextAfterTheMoveHasPassed)
{
    hitQuestion1();
    // Picks a variant that is surely wrong: 1 gives 2, 2 gives 3, 3 gives 1.
    answer(rightVariant(1) % 3 + 1);
    EXPECT_TRUE(notice->isVisible());
    const QString right = QString::fromStdString(questionText("Вопрос", 1)) + "/" + QString::number(rightVariant(1));
    EXPECT_EQ(notice->text(), QStringLiteral("Неверно. Правильный ответ: ") + right);
    EXPECT_FALSE(moveLabelShown(*form, 1));
    EXPECT_TRUE(moveLabelShown(*form, 2));
    EXPECT_EQ(EditQ(*form)->text(), QString::fromStdString(questionText("Вопрос", 1)));
}

TEST_F(AnswerNoticeTest, StaysLongerForALongerTextAndNeverTouchesTheScreensEdge)
{
    // Sets the class's own times, so that the sums below do not depend on times set earlier.
    notice->setShowingTimes(AnswerNotice::kShownMs, AnswerNotice::kHintMs, AnswerNotice::kReadingMsPerLetter);
    const QString seventy(70, QLatin1Char('x'));
    // At least 50 ms a letter: 70 letters add 3500 ms or more to the basic time.
    EXPECT_GE(notice->showingMs(seventy, AnswerNotice::kShownMs), AnswerNotice::kShownMs + 70 * 50);
    EXPECT_LT(notice->showingMs(QStringLiteral("Верно!"), AnswerNotice::kShownMs),
              notice->showingMs(seventy, AnswerNotice::kShownMs));
    for (const QSize screen : {QSize(1024, 768), QSize(1920, 1080), QSize(800, 600)}) {
        SCOPED_TRACE(::testing::PrintToString(screen));
        form->resize(screen);
        form->applyScale(DesignScale::forScreen(screen));
        click(fixedShipCells(1)[0]);
        if (!form->matchState().AnswerPending)
            continue; // a shot once the fleet ran out of fresh cells
        // The question is taken from the match itself, as later rounds of the loop need not get
        // question 1.
        answer(form->matchState().QuestionBank[form->matchState().CurrentQuestion].RightVariant % 3 + 1);
        ASSERT_TRUE(notice->isVisible());
        // Two pixels stay free on each side: on 1024x768 the notice must lie within 1020x764.
        EXPECT_TRUE(QRect(QPoint(0, 0), screen).adjusted(2, 2, -2, -2).contains(notice->geometry()));
        EXPECT_EQ(notice->hideTimer().interval(), notice->showingMs(notice->text(), AnswerNotice::kShownMs));
        btnAgain(*form)->show();
        clickWidget(btnAgain(*form));
    }
}

TEST_F(AnswerNoticeTest, TheNextClickAnywhereInTheWindowEndsItAndStillDoesItsOwnWork)
{
    hitQuestion1();
    answer(rightVariant(1));
    ASSERT_TRUE(notice->isVisible());
    // A click on the statistics window is not a click in the game window.
    form->Button2Click();
    QTest::mouseClick(Label1(*statistics), Qt::LeftButton);
    EXPECT_TRUE(notice->isVisible());

    const int next = fixedShipCells(1)[1];
    click(next);
    EXPECT_TRUE(notice->isHidden());
    EXPECT_EQ(form->matchState().CurrentCell, next) << "the click that ends the notice is a shot too";
    EXPECT_EQ(EditQ(*form)->text(), QString::fromStdString(questionText("Вопрос", 2)));

    // A click on a bare spot of the window ends it as well.
    answer(rightVariant(2));
    ASSERT_TRUE(notice->isVisible());
    // The click goes to the form itself and not to a child widget, so no control's own handler can
    // be what hides the notice.
    QTest::mouseClick(form.get(), Qt::LeftButton, {}, QPoint(960, 300));
    EXPECT_TRUE(notice->isHidden());
}

TEST_F(AnswerNoticeTest, GoesAwayByItselfAfterAFewSeconds)
{
    hitQuestion1();
    answer(rightVariant(1));
    EXPECT_EQ(notice->hideTimer().interval(), notice->showingMs(QStringLiteral("Верно!"), AnswerNotice::kShownMs));
    EXPECT_TRUE(notice->hideTimer().isActive());

    // A showing made short ends by itself; the text tells it was shown.
    notice->setShowingTimes(1, 1);
    click(fixedShipCells(1)[1]);
    answer(rightVariant(2) % 3 + 1);
    EXPECT_TRUE(notice->text().startsWith(QStringLiteral("Неверно.")));
    EXPECT_EQ(notice->hideTimer().interval(), 1);
    EXPECT_SOON(notice->isHidden());
}

TEST_F(AnswerNoticeTest, NothingPendingShowsNothing)
{
    // No cell has been shot at, so no question waits for the answer.
    clickWidget(btnBomb(*form));
    EXPECT_TRUE(notice->isHidden());
}

} // namespace
} // namespace tarvella::testing
