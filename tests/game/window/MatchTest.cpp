// Whole matches played with the mouse on the fixed fleet.
#include "Form1Controls.h"
#include "GameFixture.h"
#include "GameLook.h"
#include "SoundPlayer.h"
#include "Unit1.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <array>

namespace tarvella::testing {
namespace {

// The window's design refuses, at compile time, boards and questions it has
// no place for.
static_assert(!frameFits(BoardShape{11, 10, 11, 20, 4, 3}), "a row more than the frame lays out");
static_assert(!frameFits(BoardShape{10, 12, 10, 20, 4, 3}), "columns more than the frame lays out");
static_assert(!variantsFit(BoardShape{10, 10, 10, 20, 4, 4}), "a variant more than the row places");

TEST(BoardFrame, TheColumnNumbersFollowTheBoardSpacedForTheClassicFont)
{
    EXPECT_EQ(TFrame1::columnNumbers(10),
              QStringLiteral("  1        2        3        4        5        6        7        8        9      10"));
    EXPECT_EQ(TFrame1::kColumnNumbers, TFrame1::columnNumbers(kBoardColumns));
}

class MatchTest : public GameWindowTest {
protected:
    void SetUp() override
    {
        writeGameMedia(folder.path());
        startGame();
    }

    std::string lastSound() const { return soundPlayer(*form).fileName(); }

    void expectQuestionShown(int question)
    {
        const QString text = QString::fromStdString(questionText("Вопрос", question));
        EXPECT_EQ(EditQ(*form)->text(), text);
        EXPECT_EQ(RB1(*form)->text(), text + "/1");
        EXPECT_EQ(RB2(*form)->text(), text + "/2");
        EXPECT_EQ(RB3(*form)->text(), text + "/3");
    }

    void expectQuestionCleared()
    {
        EXPECT_EQ(EditQ(*form)->text(), QString());
        EXPECT_EQ(RB1(*form)->text(), QStringLiteral("Вариант 1"));
        EXPECT_EQ(RB2(*form)->text(), QStringLiteral("Вариант 2"));
        EXPECT_EQ(RB3(*form)->text(), QStringLiteral("Вариант 3"));
    }

    // The match state holds whose move it is; the window shows just that.
    void expectMoveOf(int player)
    {
        const MatchState& state = form->matchState();
        EXPECT_EQ(state.toMove(), playerOf(player));
        EXPECT_EQ(form->shown().mover(), playerOf(player));
        EXPECT_EQ(!lblHod1(*form)->isHidden(), player == 1);
        EXPECT_EQ(!lblHod2(*form)->isHidden(), player == 2);
        EXPECT_EQ(Frame11(*form)->GroupBox1->isEnabled(), player == 1);
        EXPECT_EQ(Frame12(*form)->GroupBox1->isEnabled(), player == 2);
    }
};

TEST_F(MatchTest, HitAnswerMissAndTheLastShipEndTheMatchThenAgainResetsIt)
{
    const std::vector<int> left = fixedShipCells(1);
    const std::vector<int> right = fixedShipCells(2);

    // A hit shows the cell's question; the right answer scores and marks it.
    click(left[0]);
    EXPECT_EQ(picture(left[0]), kShipColour);
    EXPECT_EQ(lastSound(), "BLAM.wav");
    expectQuestionShown(1);
    expectMoveOf(1);
    answer(rightVariant(1));
    EXPECT_EQ(lblPoints1(*form)->text(), QStringLiteral("Набрано очков: 1"));
    EXPECT_EQ(lblPoints2(*form)->text(), QStringLiteral("Набрано очков: 0"));
    EXPECT_EQ(picture(left[0]), kAnsweredColour);
    EXPECT_EQ(lastSound(), "ex-phs-7.wav");
    EXPECT_TRUE(soundPlayer(*form).isPlaying());
    expectMoveOf(1);
    for (QRadioButton* variant : {RB1(*form), RB2(*form), RB3(*form)})
        EXPECT_FALSE(variant->isEnabled());

    // A miss shows the sea and passes the move.
    click(kWaterCell);
    EXPECT_EQ(picture(kWaterCell), kWaterColour);
    EXPECT_EQ(lastSound(), "waves.wav");
    expectMoveOf(2);
    expectQuestionCleared();

    // The waiting board takes no clicks.
    click(left[1]);
    EXPECT_FALSE(picture(left[1]).isValid());
    EXPECT_EQ(form->matchState().CellFree[static_cast<std::size_t>(left[1])], 1);
    expectMoveOf(2);

    // Player 2 hits and answers wrong: the move comes back, the cell stays a ship.
    click(right[4]);
    expectQuestionShown(25);
    answer(rightVariant(25) % 3 + 1);
    EXPECT_EQ(picture(right[4]), kShipColour);
    EXPECT_EQ(lblPoints2(*form)->text(), QStringLiteral("Набрано очков: 0"));
    expectMoveOf(1);
    // The answered question stays in sight beside the right answer, its
    // variants taken, until the next shot.
    expectQuestionShown(25);
    EXPECT_FALSE(RB1(*form)->isEnabled());

    // Player 1 sinks the rest of the left fleet, answering each question.
    for (std::size_t i = 1; i + 1 < left.size(); ++i) {
        click(left[i]);
        answer(rightVariant(int(i) + 1));
    }
    EXPECT_EQ(lblPoints1(*form)->text(), QStringLiteral("Набрано очков: 19"));
    EXPECT_TRUE(btnAgain(*form)->isHidden());
    EXPECT_TRUE(statistics->isHidden());
    click(left.back());
    EXPECT_FALSE(btnAgain(*form)->isHidden());
    EXPECT_EQ(picture(left.back()), kShipColour);
    expectQuestionShown(20);
    // The match is over: no board to move, "Игра окончена" in the move
    // labels' place, and the statistics wait for the last answer.
    EXPECT_TRUE(statistics->isHidden());
    EXPECT_FALSE(Frame11(*form)->GroupBox1->isEnabled());
    EXPECT_FALSE(Frame12(*form)->GroupBox1->isEnabled());
    EXPECT_TRUE(lblHod1(*form)->isHidden());
    EXPECT_TRUE(lblHod2(*form)->isHidden());
    auto* over = control<QLabel>(*form, "lblGameOver");
    EXPECT_FALSE(over->isHidden());
    EXPECT_EQ(over->text(), QStringLiteral("Игра окончена"));
    click(kWaterCell + 1);
    EXPECT_EQ(boardNotice(*form)->text(), QStringLiteral("Сначала ответьте на вопрос"));

    answer(rightVariant(20));
    EXPECT_FALSE(statistics->isHidden());
    EXPECT_EQ(lblRa(*statistics)->text(), QStringLiteral("20"));
    EXPECT_EQ(lblRb(*statistics)->text(), QStringLiteral("1"));
    EXPECT_EQ(lblBallsa(*statistics)->text(), QStringLiteral("20"));
    EXPECT_EQ(lblBallsb(*statistics)->text(), QStringLiteral("0"));
    // A click on either board now takes no shot and says so where it was made.
    for (const int cell : {kWaterCell + 1, kRightWaterCell}) {
        click(cell);
        EXPECT_FALSE(picture(cell).isValid());
        EXPECT_TRUE(boardNotice(*form)->isVisible());
        EXPECT_EQ(boardNotice(*form)->text(), QStringLiteral("Игра окончена — нажмите «Снова»"));
        const QWidget* board = (cell > 100 ? Frame12(*form) : Frame11(*form))->GroupBox1;
        EXPECT_TRUE(QRect(board->mapTo(form.get(), QPoint(0, 0)), board->size()).contains(boardNotice(*form)->geometry()));
    }

    // "Снова" after the end asks nothing: all back to the start of a match,
    // every cell free.
    clickWidget(btnAgain(*form));
    EXPECT_EQ(dialogs.newMatchQuestions, 0);
    EXPECT_TRUE(over->isHidden());
    for (int cell = 1; cell <= 200; ++cell)
        ASSERT_EQ(picture(cell), kFreeColour) << "cell " << cell;
    EXPECT_EQ(lblPoints1(*form)->text(), QStringLiteral("Набрано очков: 0"));
    EXPECT_EQ(lblPoints2(*form)->text(), QStringLiteral("Набрано очков: 0"));
    expectMoveOf(1);
    expectQuestionCleared();
    EXPECT_TRUE(btnAgain(*form)->isHidden());
    EXPECT_EQ(form->matchState().GameOn, 1);
    EXPECT_TRUE(errors.boxes.empty()) << errors.texts().join('\n').toStdString();

    // And the new match plays: the same fixed fleet, its first question.
    click(left[0]);
    expectQuestionShown(1);
}

TEST_F(MatchTest, StatisticsButtonShowsTheFiguresOfTheMomentWithoutBlocking)
{
    clickWidget(Button2(*form));
    EXPECT_FALSE(statistics->isHidden());
    EXPECT_FALSE(statistics->isModal());
    for (QLabel* figure : {lblRa(*statistics), lblRb(*statistics), lblBallsa(*statistics), lblBallsb(*statistics)})
        EXPECT_EQ(figure->text(), QStringLiteral("0"));

    const std::vector<int> left = fixedShipCells(1);
    click(left[2]);
    answer(rightVariant(3));
    click(left[3]);
    // A snapshot: the open window keeps its figures until the next press.
    EXPECT_EQ(lblRa(*statistics)->text(), QStringLiteral("0"));
    clickWidget(Button2(*form));
    EXPECT_EQ(lblRa(*statistics)->text(), QStringLiteral("2"));
    EXPECT_EQ(lblBallsa(*statistics)->text(), QStringLiteral("1"));
}

TEST_F(MatchTest, LongQuestionIsShownFromItsFirstWord)
{
    // Seventy letters, the most a bank holds: wider than the question line.
    const QString question = QStringLiteral("Какая река длиннее всех остальных рек на всём свете, Нил или Амазонка?");
    ASSERT_EQ(question.size(), 70);
    view().questionShown({question.toStdString(), {"1", "2", "3"}});
    EditQ(*form)->grab(); // lays the text out as on screen
    ASSERT_GT(EditQ(*form)->fontMetrics().horizontalAdvance(question), EditQ(*form)->width());
    EXPECT_LT(EditQ(*form)->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), EditQ(*form)->width() / 4)
        << "the line shows the end of the question instead of its beginning";
}

TEST_F(MatchTest, EachCueClosesThePreviousOne)
{
    // Start-up leaves the start-up sound open and silent.
    EXPECT_EQ(lastSound(), "waves.mp3");
    EXPECT_TRUE(soundPlayer(*form).isOpen());
    EXPECT_FALSE(soundPlayer(*form).isPlaying());

    click(fixedShipCells(1)[0]);
    EXPECT_EQ(lastSound(), "BLAM.wav");
    EXPECT_TRUE(soundPlayer(*form).isPlaying());
    answer(rightVariant(1));
    EXPECT_EQ(lastSound(), "ex-phs-7.wav");
    EXPECT_TRUE(soundPlayer(*form).isPlaying());
}

// Whether any pixel of the widget as drawn has exactly that colour.
bool drawsColour(QWidget* widget, const QColor& colour)
{
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

TEST_F(MatchTest, TakenAnswerGreysTheVariantsCaptionsUntilTheNextShot)
{
    const int cell = fixedShipCells(1)[0];
    click(cell);
    const QColor grey = RB1(*form)->palette().color(QPalette::Disabled, QPalette::WindowText);
    ASSERT_NE(grey, look::Navy);
    for (QRadioButton* variant : {RB1(*form), RB2(*form), RB3(*form)})
        EXPECT_TRUE(drawsColour(variant, look::Navy)) << variant->objectName().toStdString();

    answer(rightVariant(1));
    for (QRadioButton* variant : {RB1(*form), RB2(*form), RB3(*form)}) {
        SCOPED_TRACE(variant->objectName().toStdString());
        ASSERT_FALSE(variant->isEnabled());
        EXPECT_FALSE(drawsColour(variant, look::Navy));
        EXPECT_TRUE(drawsColour(variant, grey));
    }

    click(fixedShipCells(1)[1]);
    EXPECT_TRUE(drawsColour(RB1(*form), look::Navy));
}

} // namespace
} // namespace tarvella::testing
