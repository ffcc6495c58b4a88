// The frame that shows whose board may be shot at.
#include "BoardMarker.h"
#include "DesignScale.h"
#include "GameFixture.h"
#include "Unit1.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace tarvella::testing {
namespace {

// Checks the frame around the board that may be shot at, in a running game window. Each test
// starts a fresh game, where the left board is marked first, and passes the move on by shooting at
// water, since a miss hands it to the other player. The marker's rectangle is then compared with
// the board, its labels and the controls around it, at the design's size and on several screens.
// The checks that the marker sits on the right board go through one helper.
class BoardMarkerTest : public GameWindowTest {
protected:
    void SetUp() override
    {
        writeGameMedia(folder.path());
        startGame();
        // Found by type among the form's descendants. The fatal check below keeps the test body
        // from running when there is none, so the tests use the pointer without looking.
        marker = form->findChild<BoardMarker*>();
        ASSERT_NE(marker, nullptr);
    }

    QRect boxOf(TFrame1* frame) const
    {
        // The group box's own position counts from its frame, so it is mapped to the form before
        // it is compared with the marker.
        return QRect(frame->GroupBox1->mapTo(form.get(), QPoint(0, 0)), frame->GroupBox1->size());
    }

    void expectMarks(TFrame1* frame)
    {
        EXPECT_EQ(marker->markedBoard(), frame->GroupBox1);
        EXPECT_TRUE(marker->isVisible());
        const QRect box = boxOf(frame);
        EXPECT_TRUE(marker->geometry().contains(box));
        EXPECT_GE(marker->thickness(), 3);
        // Around the board, not over its row letters or column numbers.
        const QRect firstLetter(frame->findChild<QLabel*>(QStringLiteral("Label2"))->mapTo(form.get(), QPoint(0, 0)),
                                QSize(1, 1));
        // Only the label's left edge matters here: it must lie further right than the inner edge
        // of the marker's left side, which is the marker's left plus its thickness.
        EXPECT_GT(firstLetter.left(), marker->geometry().left() + marker->thickness());
        EXPECT_GT(frame->Label1->mapTo(form.get(), QPoint(0, 0)).y(), marker->geometry().top() + marker->thickness());
    }

    BoardMarker* marker = nullptr;
};

TEST_F(BoardMarkerTest, FramesTheBoardWhoseMoveItIsAndFollowsTheMove)
{
    expectMarks(Frame11(*form));
    click(kWaterCell); // a miss passes the move
    expectMarks(Frame12(*form));
    click(kRightWaterCell);
    expectMarks(Frame11(*form));
    click(kWaterCell);
    form->btnAgainClick(); // a new match gives the move to player 1
    expectMarks(Frame11(*form));
}

TEST_F(BoardMarkerTest, TakesNoClicksAndCoversNoOtherControl)
{
    // A cell at the board's edge, under the frame's rectangle, still takes the click.
    const int corner = cellAt(1, 1, 1);
    // childAt names the widget that a press at this point would reach. Getting the cell's button
    // back shows that the marker above it lets clicks through.
    const QPoint onCell = button(corner)->mapTo(form.get(), QPoint(2, 2));
    EXPECT_EQ(form->childAt(onCell), button(corner));

    for (int board = 1; board <= 2; ++board) {
        // The first round runs with the left board marked; a miss moves the marker right for the
        // second.
        if (board == 2)
            click(kWaterCell);
        for (QWidget* other : std::initializer_list<QWidget*>{lblPoints1(*form), lblPoints2(*form), lblHod1(*form),
                                                              Button2(*form), btnAgain(*form), Button3(*form),
                                                              Button1(*form), EditQ(*form), Label1(*form)})
            EXPECT_FALSE(marker->geometry().intersects(other->geometry())) << other->objectName().toStdString();
    }
}

TEST_F(BoardMarkerTest, FollowsTheBoardToEveryScreenAndStaysClearOfTheControlsAround)
{
    // Row 6 of the fixed fleet has water in these columns on both boards:
    // each miss there passes the move.
    const int waterColumns[] = {1, 2, 3, 4, 5, 8, 9, 10};
    int misses = 0;
    const auto miss = [&] {
        const int board = boardEnabled(*form, 1) ? 1 : 2;
        // Misses alternate between the boards, so halving the count gives each column once per
        // board: misses 0 and 1 take column 1, misses 2 and 3 column 2. The five screens need nine
        // misses, which reaches column 5, and no cell is shot twice.
        click(cellAt(board, 6, waterColumns[misses++ / 2]));
    };
    for (const QSize screen : {QSize(800, 600), QSize(1280, 720), QSize(1366, 768), QSize(1920, 1080),
                               QSize(3840, 2160)}) {
        SCOPED_TRACE(screen.width());
        form->resize(screen);
        form->applyScale(DesignScale::forScreen(screen));
        for (TFrame1* frame : {Frame11(*form), Frame12(*form)}) {
            if (!boardEnabled(*form, frame == Frame11(*form) ? 1 : 2))
                miss();
            expectMarks(frame);
            for (QWidget* other : std::initializer_list<QWidget*>{lblPoints1(*form), lblPoints2(*form), Button2(*form),
                                                                  Button3(*form), Button1(*form), EditQ(*form),
                                                                  Label1(*form)})
                EXPECT_FALSE(marker->geometry().intersects(other->geometry())) << other->objectName().toStdString();
        }
    }
}

} // namespace
} // namespace tarvella::testing
