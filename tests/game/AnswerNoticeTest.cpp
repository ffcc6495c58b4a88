// The notice after "Стрелять": its words, where it lies, and how it goes away.
#include "AnswerNotice.h"
#include "GameFixture.h"
#include "Unit1.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace tarvella::testing {
namespace {

class AnswerNoticeTest : public GameWindowTest {
protected:
    void SetUp() override
    {
        writeGameMedia(folder.path());
        startGame();
        notice = form->answerNotice;
    }

    // A hit on the left board's first ship: question 1.
    void hitQuestion1() { click(fixedShipCells(1)[0]); }

    AnswerNotice* notice = nullptr;
};

TEST_F(AnswerNoticeTest, RightAnswerSaysSoOverTheQuestionArea)
{
    EXPECT_TRUE(notice->isHidden());
    hitQuestion1();
    answer(rightVariant(1));
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), QStringLiteral("Верно!"));
    const QRect area = form->Label1->geometry().united(form->EditQ->geometry()).united(form->RadioGroup1->geometry());
    EXPECT_EQ(notice->geometry(), area);
    // On top of the question area, clear of the boards and of "Стрелять".
    EXPECT_FALSE(notice->geometry().intersects(form->btnBomb->geometry()));
    EXPECT_FALSE(notice->geometry().intersects(form->Frame11->GroupBox1->geometry().translated(form->Frame11->pos())));
    const QObjectList& stack = form->children();
    for (QObject* under : {static_cast<QObject*>(form->EditQ), static_cast<QObject*>(form->RadioGroup1),
                           static_cast<QObject*>(form->RB3)})
        EXPECT_LT(stack.indexOf(under), stack.indexOf(notice));
}

TEST_F(AnswerNoticeTest, WrongAnswerGivesTheRightVariantsTextAfterTheMoveHasPassed)
{
    hitQuestion1();
    answer(rightVariant(1) % 3 + 1);
    EXPECT_TRUE(notice->isVisible());
    const QString right = QString::fromStdString(questionText("Вопрос", 1)) + "/" + QString::number(rightVariant(1));
    EXPECT_EQ(notice->text(), QStringLiteral("Неверно. Правильный ответ: ") + right);
    EXPECT_FALSE(form->moveLabelVisible(1));
    EXPECT_TRUE(form->moveLabelVisible(2));
    EXPECT_EQ(form->EditQ->text(), QString());
}

TEST_F(AnswerNoticeTest, TheNextClickAnywhereInTheWindowEndsItAndStillDoesItsOwnWork)
{
    hitQuestion1();
    answer(rightVariant(1));
    ASSERT_TRUE(notice->isVisible());
    // A click on the statistics window is not a click in the game window.
    form->Button2Click();
    QTest::mouseClick(statistics->Label1, Qt::LeftButton);
    EXPECT_TRUE(notice->isVisible());

    const int next = fixedShipCells(1)[1];
    click(next);
    EXPECT_TRUE(notice->isHidden());
    EXPECT_EQ(form->matchState().CurrentCell, next) << "the click that ends the notice is a shot too";
    EXPECT_EQ(form->EditQ->text(), QString::fromStdString(questionText("Вопрос", 2)));

    // A click on a bare spot of the window ends it as well.
    answer(rightVariant(2));
    ASSERT_TRUE(notice->isVisible());
    QTest::mouseClick(form.get(), Qt::LeftButton, {}, QPoint(960, 300));
    EXPECT_TRUE(notice->isHidden());
}

TEST_F(AnswerNoticeTest, GoesAwayByItselfAfterAFewSeconds)
{
    hitQuestion1();
    answer(rightVariant(1));
    EXPECT_EQ(notice->hideTimer().interval(), AnswerNotice::kShownMs);
    EXPECT_TRUE(notice->hideTimer().isActive());
    EXPECT_TRUE(QTest::qWaitFor([this] { return notice->isHidden(); }, 10000));
}

TEST_F(AnswerNoticeTest, NothingPendingShowsNothing)
{
    clickWidget(form->btnBomb);
    EXPECT_TRUE(notice->isHidden());
}

} // namespace
} // namespace tarvella::testing
