// The statistics window: its figures and its fade-out.
#include "Unit2.h"
#include "WaitChecks.h"

#include <QLabel>

#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks the statistics window from its figures to the end of its fade. A click on the picture
// starts a timer, whose ticks lower the opacity until the window hides and becomes opaque again
// for its next showing. The window is already shown with one set of figures when a test begins.
// Some tests call the tick by hand to see single steps, others let the real timer run.
class StatisticsTest : public ::testing::Test {
protected:
    void SetUp() override { form.ShowStatistics({3, 20, 2, 7}); }

    // Sends the click straight to the picture, whatever label may lie over that point.
    void clickPicture() { QTest::mouseClick(form.Image1, Qt::LeftButton, {}, QPoint(400, 300)); }

    TForm2 form;
};

TEST_F(StatisticsTest, ShowsTheFourFiguresAndStaysShownUntilClicked)
{
    EXPECT_FALSE(form.isHidden());
    EXPECT_EQ(form.lblRa->text(), QStringLiteral("3"));
    EXPECT_EQ(form.lblRb->text(), QStringLiteral("20"));
    EXPECT_EQ(form.lblBallsa->text(), QStringLiteral("2"));
    EXPECT_EQ(form.lblBallsb->text(), QStringLiteral("7"));
    EXPECT_FALSE(form.TimerStatistics->isActive());
}

TEST_F(StatisticsTest, ClicksOnTheTextsDoNotStartTheFade)
{
    for (QWidget* text : {static_cast<QWidget*>(form.lblRa), static_cast<QWidget*>(form.Label1),
                          static_cast<QWidget*>(form.Label4), static_cast<QWidget*>(form.lblBallsb)})
        QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(form.TimerStatistics->isActive());
}

TEST_F(StatisticsTest, NamesTheWinnerOnceABoardIsClearedAndRefreshesItWithTheFigures)
{
    // The first two figures tell whether a board is cleared, at 20, and the last two are compared
    // first. So {20, 14, 5, 9} goes to player 2 by 9 against 5, while {17, 20, 6, 6} is level and
    // goes to the side with 20. Without a 20 the line only says who leads.
    const struct {
        tarvella::Statistics figures;
        const char* line;
    } cases[] = {
        {{20, 14, 9, 5}, "Победил игрок 1!"},
        {{20, 14, 5, 9}, "Победил игрок 2!"},
        {{17, 20, 6, 6}, "Победил игрок 2!"},
        {{20, 20, 6, 6}, "Ничья!"},
        {{3, 20, 2, 7}, "Победил игрок 2!"},
        {{3, 2, 2, 2}, "Впереди игрок 1"},
    };
    // One window serves all cases, so each call must replace the line left by the one before.
    for (const auto& c : cases) {
        form.ShowStatistics(c.figures);
        EXPECT_EQ(form.lblOutcome->text(), QString::fromUtf8(c.line));
    }
    EXPECT_EQ(form.lblCloseHint->text(), QStringLiteral("Щёлкните по картинке, чтобы закрыть это окно"));
    // The added lines sit between the figures and the bottom of the picture.
    for (const QLabel* line : {form.lblOutcome, form.lblCloseHint}) {
        EXPECT_GE(line->y(), form.lblBallsb->geometry().bottom());
        EXPECT_TRUE(form.Image1->geometry().contains(line->geometry()));
    }
}

TEST_F(StatisticsTest, AClickOnTheAddedLinesIsAClickOnThePicture)
{
    // The widget a real click there would reach.
    const QPoint where = form.lblCloseHint->geometry().center();
    // childAt() passes over widgets that are transparent to the mouse, so finding the picture
    // shows the hint does not take the click.
    QWidget* target = form.childAt(where);
    ASSERT_EQ(target, form.Image1);
    // The point is in the form's coordinates and the click needs the picture's own.
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&form, where));
    EXPECT_TRUE(form.TimerStatistics->isActive());
}

TEST_F(StatisticsTest, FadeStepsByTenThenHidesAndIsOpaqueAgain)
{
    clickPicture();
    ASSERT_TRUE(form.TimerStatistics->isActive());
    EXPECT_EQ(form.TimerStatistics->interval(), 50);

    // A second click neither restarts nor speeds up the fade.
    const int timerId = form.TimerStatistics->timerId();
    clickPicture();
    // Starting a running QTimer again gives it a new id, so an equal id means it was left alone.
    EXPECT_EQ(form.TimerStatistics->timerId(), timerId);

    // Ticks driven by hand, so the steps are seen one by one.
    form.TimerStatistics->stop();
    std::vector<int> seen;
    // From 255 in steps of 10, 25 ticks give 245 down to 5.
    for (int tick = 1; tick <= 25; ++tick) {
        form.TimerStatisticsTimer();
        seen.push_back(form.opacity());
    }
    std::vector<int> expected;
    for (int opacity = 245; opacity >= 5; opacity -= 10)
        expected.push_back(opacity);
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(form.isHidden());
    // The window's opacity runs from 0 to 1, and the tolerance covers rounding to 255ths.
    EXPECT_NEAR(form.windowOpacity(), 5 / 255.0, 0.01);

    // Started again so that the check at the end proves the last tick stops the timer itself.
    form.TimerStatistics->start();
    form.TimerStatisticsTimer(); // the 26th finds 5
    EXPECT_TRUE(form.isHidden());
    EXPECT_EQ(form.opacity(), 255);
    EXPECT_DOUBLE_EQ(form.windowOpacity(), 1.0);
    EXPECT_FALSE(form.TimerStatistics->isActive());
}

TEST_F(StatisticsTest, ShowingDuringAFadeRefreshesTheFiguresAndTheFadeGoesOn)
{
    clickPicture();
    // Waits for a first real tick, so the new figures arrive in mid-fade.
    ASSERT_SOON(form.opacity() < 255);
    form.ShowStatistics({4, 5, 6, 7});
    EXPECT_EQ(form.lblRa->text(), QStringLiteral("4"));
    EXPECT_TRUE(form.TimerStatistics->isActive());

    // Real ticks, made short: the timer alone carries the fade to its end.
    form.setFadeIntervalMs(1);
    EXPECT_SOON(form.isHidden());
    EXPECT_EQ(form.opacity(), 255);
    EXPECT_FALSE(form.TimerStatistics->isActive());

    // A window hidden by the fade must come back fully opaque.
    form.ShowStatistics({0, 0, 0, 0});
    EXPECT_FALSE(form.isHidden());
    EXPECT_DOUBLE_EQ(form.windowOpacity(), 1.0);
}

TEST_F(StatisticsTest, ShowingBringsBackAWindowTheWindowManagerMinimised)
{
    form.setWindowState(Qt::WindowMinimized);
    form.ShowStatistics({1, 2, 3, 4});
    // Qt does not count a minimised window as hidden, so isHidden() alone would miss a window left
    // minimised.
    EXPECT_FALSE(form.isMinimized());
    EXPECT_FALSE(form.isHidden());
    EXPECT_EQ(form.lblBallsb->text(), QStringLiteral("4"));
}

} // namespace
