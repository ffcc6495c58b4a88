// The statistics window: its figures and its fade-out.
#include "DesignScale.h"
#include "GameFixture.h"
#include "Unit2.h"
#include "WaitChecks.h"

#include <QLabel>

#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace tarvella::testing {
namespace {

// Checks the statistics window on its own, without a running match. ShowStatistics fills in hits
// and points, picks the outcome line and its reason, and shows the window. A click on the picture
// starts TimerStatistics, whose ticks lower the opacity by ten until the window hides and turns
// opaque again for the next showing. Showing new figures does not stop a fade under way, and the
// tests either call the tick by hand or shorten the interval to let real ticks run.
class StatisticsTest : public ::testing::Test {
protected:
    // Four different numbers, so two figures swapped between labels would be noticed.
    void SetUp() override { form.ShowStatistics({3, 20, 2, 7}); }

    void clickPicture() { QTest::mouseClick(Image1(form), Qt::LeftButton, {}, QPoint(400, 300)); }

    TForm2 form;
};

TEST_F(StatisticsTest, ShowsTheFourFiguresAndStaysShownUntilClicked)
{
    EXPECT_FALSE(form.isHidden());
    EXPECT_EQ(lblRa(form)->text(), QStringLiteral("3"));
    EXPECT_EQ(lblRb(form)->text(), QStringLiteral("20"));
    EXPECT_EQ(lblBallsa(form)->text(), QStringLiteral("2"));
    EXPECT_EQ(lblBallsb(form)->text(), QStringLiteral("7"));
    EXPECT_FALSE(TimerStatistics(form)->isActive());
}

TEST_F(StatisticsTest, ClicksOnTheTextsDoNotStartTheFade)
{
    // The clicks are sent straight to the labels, without asking which widget lies under the
    // mouse. Clicks on figures and captions alike must leave the timer alone.
    for (QWidget* text : {static_cast<QWidget*>(lblRa(form)), static_cast<QWidget*>(Label1(form)),
                          static_cast<QWidget*>(Label4(form)), static_cast<QWidget*>(lblBallsb(form))})
        QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(TimerStatistics(form)->isActive());
}

TEST_F(StatisticsTest, NamesTheWinnerOnceABoardIsClearedAndRefreshesItWithTheFigures)
{
    // Twenty hits on either side mean a cleared board and turn "ahead" into "won". Points decide
    // first and hits break a tie: {17, 20, 6, 6} goes to player 2 by hits, while {3, 2, 2, 2} has
    // no cleared board, so player 1 is merely ahead.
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
    for (const auto& c : cases) {
        // The same window takes the cases one after another, so a line left over from the previous
        // case would fail.
        form.ShowStatistics(c.figures);
        EXPECT_EQ(lblOutcome(form)->text(), QString::fromUtf8(c.line));
    }
    EXPECT_EQ(lblCloseHint(form)->text(), QStringLiteral("Щёлкните по картинке, чтобы закрыть это окно"));
    // The added lines sit between the figures and the bottom of the picture,
    // one under another.
    int previousBottom = lblBallsb(form)->geometry().bottom();
    for (const QLabel* line : {lblOutcome(form), lblOutcomeReason(form), lblCloseHint(form)}) {
        EXPECT_GE(line->y(), previousBottom) << line->objectName().toStdString();
        EXPECT_TRUE(Image1(form)->geometry().contains(line->geometry()));
        previousBottom = line->geometry().bottom();
    }
}

TEST_F(StatisticsTest, SaysSoWhenEqualPointsLeaveTheWinToTheHits)
{
    // A reason is given only when hits settled a tie in points. {14, 20, 9, 5} has none: player 1
    // wins on points despite fewer hits. Equal on both counts is a draw at 20 : 20, but "equal so
    // far" at 3 : 3.
    const struct {
        tarvella::Statistics figures; // hits1, hits2, points1, points2
        const char* line;
        const char* reason;
    } cases[] = {
        {{17, 20, 6, 6}, "Победил игрок 2!", "Очков поровну — больше попаданий у игрока 2"},
        {{20, 19, 0, 0}, "Победил игрок 1!", "Очков поровну — больше попаданий у игрока 1"},
        {{20, 20, 6, 6}, "Ничья!", ""},
        {{20, 14, 9, 5}, "Победил игрок 1!", ""},
        {{14, 20, 9, 5}, "Победил игрок 1!", ""},
        {{5, 4, 2, 2}, "Впереди игрок 1", "Очков поровну — больше попаданий у игрока 1"},
        {{3, 3, 1, 1}, "Пока поровну", ""},
    };
    for (const auto& c : cases) {
        form.ShowStatistics(c.figures);
        EXPECT_EQ(lblOutcome(form)->text(), QString::fromUtf8(c.line));
        EXPECT_EQ(lblOutcomeReason(form)->text(), QString::fromUtf8(c.reason)) << c.line;
        // The hint to close comes next: under the reason, or in its place.
        const QLabel* above = *c.reason ? lblOutcomeReason(form) : lblOutcome(form);
        EXPECT_GE(lblCloseHint(form)->y(), above->geometry().bottom()) << c.line;
        // The gap must be smaller than the hint's own height; otherwise the hint would have stayed
        // below an empty reason line.
        EXPECT_LT(lblCloseHint(form)->y(), above->geometry().bottom() + lblCloseHint(form)->height()) << c.line;
    }
}

// Where a label's text is drawn, in the window's coordinates.
QRect drawnText(const QLabel& label)
{
    // Measures the text inside the label's contents with its alignment, then shifts it by the
    // label's position. The result is in window coordinates only for a direct child of the window.
    // Text wider than the label sticks out of the contents rectangle, which lets the caller detect
    // it.
    return label.fontMetrics()
        .boundingRect(label.contentsRect(), int(label.alignment()), label.text())
        .translated(label.pos());
}

TEST_F(StatisticsTest, NoTextTouchesTheWindowsEdges)
{
    // The widest figures and lines the window shows.
    form.ShowStatistics({20, 19, 20, 20});
    // The title is longer than one line can hold, so the window has to make it fit. The equal
    // points above also put text into the reason line.
    form.setBankTitle(QStringLiteral("Очень длинное название банка вопросов, которое не помещается в одну строку окна"));
    for (const QSize screen : {QSize(1024, 768), QSize(1920, 1080), QSize(800, 600)}) {
        SCOPED_TRACE(::testing::Message() << screen.width() << "x" << screen.height());
        const DesignScale scale = DesignScale::forScreen(screen);
        form.applyScale(scale);
        // The margin is 12 design units, scaled with the window so that the demand is the same on
        // the three screens.
        const QRect inside = form.rect().adjusted(scale.length(12), scale.length(12), -scale.length(12),
                                                  -scale.length(12));
        // Direct children only, because drawnText relies on positions relative to the window.
        for (const QLabel* label : form.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (label == Image1(form) || label->text().isEmpty())
                continue;
            SCOPED_TRACE(label->objectName().toStdString());
            EXPECT_TRUE(form.rect().contains(label->geometry())) << "not cut by the window's edge";
            EXPECT_TRUE(inside.contains(drawnText(*label)));
            EXPECT_TRUE(label->contentsRect().translated(label->pos()).contains(drawnText(*label)))
                << "the whole text in its label";
        }
    }
}

TEST_F(StatisticsTest, AClickOnTheAddedLinesIsAClickOnThePicture)
{
    // The widget a real click there would reach.
    const QPoint where = lblCloseHint(form)->geometry().center();
    // childAt passes over widgets that are transparent to the mouse, so it can return the picture
    // even though a label is drawn there.
    QWidget* target = form.childAt(where);
    ASSERT_EQ(target, Image1(form));
    // The point was measured in the window and has to be converted to the picture's own
    // coordinates.
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&form, where));
    EXPECT_TRUE(TimerStatistics(form)->isActive());
}

TEST_F(StatisticsTest, FadeStepsByTenThenHidesAndIsOpaqueAgain)
{
    clickPicture();
    ASSERT_TRUE(TimerStatistics(form)->isActive());
    EXPECT_EQ(TimerStatistics(form)->interval(), 50);

    // A second click neither restarts nor speeds up the fade: the time to
    // the next step runs on. A long interval, so no step falls between.
    form.setFadeIntervalMs(60'000);
    // Starts a full minute from here, so the remaining time can be compared before and after the
    // second click.
    TimerStatistics(form)->start();
    QTimer* timer = TimerStatistics(form);
    // Waits until more than 20 ms have run off. A restart would lift the remaining time back to
    // about 60,000 and above the value noted next.
    ASSERT_SOON(timer->remainingTime() < 60'000 - 20);
    const int remaining = timer->remainingTime();
    clickPicture();
    EXPECT_TRUE(timer->isActive());
    EXPECT_LE(timer->remainingTime(), remaining) << "the second click started the interval again";
    EXPECT_EQ(timer->interval(), 60'000);
    form.setFadeIntervalMs(50);

    // Ticks driven by hand, so the steps are seen one by one.
    TimerStatistics(form)->stop();
    std::vector<int> seen;
    // 25 steps of ten bring 255 down to 5, with the window still shown.
    for (int tick = 1; tick <= 25; ++tick) {
        form.TimerStatisticsTimer();
        seen.push_back(form.opacity());
    }
    std::vector<int> expected;
    for (int opacity = 245; opacity >= 5; opacity -= 10)
        expected.push_back(opacity);
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(form.isHidden());
    // Opacity 5 of 255 is about 0.02; the tolerance leaves room for rounding by the window system.
    EXPECT_NEAR(form.windowOpacity(), 5 / 255.0, 0.01);

    // The timer was stopped for the manual ticks. It must run again here, or the final check that
    // the last tick stops it would prove nothing.
    TimerStatistics(form)->start();
    form.TimerStatisticsTimer(); // the 26th finds 5
    EXPECT_TRUE(form.isHidden());
    EXPECT_EQ(form.opacity(), 255);
    EXPECT_DOUBLE_EQ(form.windowOpacity(), 1.0);
    EXPECT_FALSE(TimerStatistics(form)->isActive());
}

TEST_F(StatisticsTest, ShowingDuringAFadeRefreshesTheFiguresAndTheFadeGoesOn)
{
    clickPicture();
    // Waits for a real tick, so the new figures arrive in the middle of a fade.
    ASSERT_SOON(form.opacity() < 255);
    form.ShowStatistics({4, 5, 6, 7});
    EXPECT_EQ(lblRa(form)->text(), QStringLiteral("4"));
    EXPECT_TRUE(TimerStatistics(form)->isActive());

    // Real ticks, made short: the timer alone carries the fade to its end.
    form.setFadeIntervalMs(1);
    EXPECT_SOON(form.isHidden());
    EXPECT_EQ(form.opacity(), 255);
    EXPECT_FALSE(TimerStatistics(form)->isActive());

    // After a finished fade the window must come back fully opaque, not at the last faint step.
    form.ShowStatistics({0, 0, 0, 0});
    EXPECT_FALSE(form.isHidden());
    EXPECT_DOUBLE_EQ(form.windowOpacity(), 1.0);
}

TEST_F(StatisticsTest, ShowingBringsBackAWindowTheWindowManagerMinimised)
{
    // Minimised is a separate state from hidden, so showing the window has to clear it as well.
    form.setWindowState(Qt::WindowMinimized);
    form.ShowStatistics({1, 2, 3, 4});
    EXPECT_FALSE(form.isMinimized());
    EXPECT_FALSE(form.isHidden());
    EXPECT_EQ(lblBallsb(form)->text(), QStringLiteral("4"));
}

} // namespace
} // namespace tarvella::testing
