// The frame that shows whose board may be shot at.
#include "BoardMarker.h"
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

// Checks that the frame round a board marks the board to be shot at, lets clicks through and keeps
// off its neighbours. SetUp finds the marker by its type, and expectMarks compares its geometry
// with the board's box, which boxOf translates into window coordinates because the board is nested
// inside its frame widget. The tests move the mark by a miss or a new match, or reposition the
// controls by hand to imitate other window sizes.
class BoardMarkerTest : public GameWindowTest {
protected:
    void SetUp() override
    {
        writeGameMedia(folder.path());
        startGame();
        marker = form->findChild<BoardMarker*>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
        // marker without checking it.
        ASSERT_NE(marker, nullptr);
    }

    QRect boxOf(TFrame1* frame) const
    {
        return QRect(frame->GroupBox1->mapTo(form.get(), QPoint(0, 0)), frame->GroupBox1->size());
    }

    void expectMarks(TFrame1* frame)
    {
        EXPECT_EQ(marker->markedBoard(), frame->GroupBox1);
        EXPECT_TRUE(marker->isVisible());
        const QRect box = boxOf(frame);
        EXPECT_TRUE(marker->geometry().contains(box));
        EXPECT_GE(marker->thickness(), 6);
        // Around the board, not over its row letters or column numbers.
        const QRect firstLetter(frame->findChild<QLabel*>(QStringLiteral("Label2"))->mapTo(form.get(), QPoint(0, 0)),
                                QSize(1, 1));
        // With the marker's left edge at 2 and a thickness of 6, the band covers columns 2 to 7
        // and the letter must start at 9 or later, leaving a clear column between them.
        EXPECT_GT(firstLetter.left(), marker->geometry().left() + marker->thickness());
        EXPECT_GT(frame->Label1->mapTo(form.get(), QPoint(0, 0)).y(), marker->geometry().top() + marker->thickness());
    }

    BoardMarker* marker = nullptr;
};

TEST_F(BoardMarkerTest, FramesTheBoardWhoseMoveItIsAndFollowsTheMove)
{
    expectMarks(form->Frame11);
    click(kWaterCell); // a miss passes the move
    expectMarks(form->Frame12);
    click(kRightWaterCell);
    expectMarks(form->Frame11);
    // The move goes to player 2 first, so that the new match has a mark to bring back.
    click(kWaterCell);
    form->btnAgainClick(); // a new match gives the move to player 1
    expectMarks(form->Frame11);
}

TEST_F(BoardMarkerTest, TakesNoClicksAndCoversNoOtherControl)
{
    // A cell at the board's edge, under the frame's rectangle, still takes the click.
    const int corner = cellAt(1, 1, 1);
    const QPoint onCell = button(corner)->mapTo(form.get(), QPoint(2, 2));
    // childAt passes over widgets that are transparent to the mouse, so it names the widget a
    // click would reach even where the marker is drawn above it.
    EXPECT_EQ(form->childAt(onCell), button(corner));

    for (int board = 1; board <= 2; ++board) {
        if (board == 2)
            click(kWaterCell);
        for (QWidget* other : std::initializer_list<QWidget*>{form->lblPoints1, form->lblPoints2, form->lblHod1,
                                                              form->Button2, form->btnAgain, form->Button3,
                                                              form->Button1, form->EditQ, form->Label1})
            EXPECT_FALSE(marker->geometry().intersects(other->geometry())) << other->objectName().toStdString();
    }
}

TEST_F(BoardMarkerTest, FollowsTheBoardToAnyScaleAndStaysClearOfThePointsLabel)
{
    for (const double s : {600.0 / 768, 720.0 / 768, 1080.0 / 768, 2160.0 / 768}) {
        SCOPED_TRACE(s);
        // Edges scaled and rounded, as a layout at that scale puts them.
        auto scaled = [s](const QRect& design) {
            // Rounding edges rather than sizes keeps neighbours aligned. At 720 / 768 the
            // rectangle {8, 64, 215, 29} has its left edge at 7.5, rounded to 8, and its right
            // edge at 223 * 0.9375, rounded to 209: a width of 201, where scaling the width alone
            // would give 202. QRect counts its last pixel as inside, hence the + 1 here and the -
            // 1 below.
            const QPoint topLeft(qRound(design.left() * s), qRound(design.top() * s));
            const QPoint end(qRound((design.right() + 1) * s), qRound((design.bottom() + 1) * s));
            return QRect(topLeft, end - QPoint(1, 1));
        };
        form->lblPoints1->setGeometry(scaled({8, 64, 215, 29}));
        form->lblHod1->setGeometry(scaled({8, 40, 162, 29}));
        form->Frame11->setGeometry(scaled({0, 96, 455, 452}));
        // The design rectangle is in window coordinates, but a child's geometry is relative to its
        // parent, so the frame's position is subtracted. The frame must therefore be placed first.
        form->Frame11->GroupBox1->setGeometry(scaled({8, 96, 441, 441}).translated(-form->Frame11->pos()));
        form->Label1->setGeometry(scaled({0, 552, 108, 34}));

        const QRect box = boxOf(form->Frame11);
        EXPECT_TRUE(marker->geometry().contains(box));
        EXPECT_GT(marker->geometry().width(), box.width());
        // The room above the board is tight: at 600 / 768 the points label ends at 73 and the
        // board begins at 75, so the marker can reach out by two pixels at most there.
        for (QWidget* other : {static_cast<QWidget*>(form->lblPoints1), static_cast<QWidget*>(form->Label1)})
            EXPECT_FALSE(marker->geometry().intersects(other->geometry())) << other->objectName().toStdString();
    }
}

} // namespace
} // namespace tarvella::testing
