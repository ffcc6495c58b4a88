// The answer variants as one group on a scaled screen: each variant's whole
// column of the frame picks it, the three captions share one font size and
// keep clear of the next circle, and answers too long for a third of the row
// stand one per row.
#include "DesignScale.h"
#include "GameFixture.h"
#include "TextFit.h"
#include "VariantButton.h"
#include "VariantGroup.h"

#include <QFontMetricsF>
#include <QGroupBox>
#include <QImage>
#include <QRadioButton>
#include <QTest>

#include <algorithm>

namespace tarvella::testing {
namespace {

class VariantGroupTest : public GameWindowTest, public ::testing::WithParamInterface<QSize> {
protected:
    void SetUp() override
    {
        writeGameMedia(folder.path());
        startGame();
        form->resize(GetParam());
        form->applyScale(DesignScale::forScreen(GetParam()));
    }

    VariantGroup* group() const { return RadioGroup1(*form)->findChild<VariantGroup*>(); }

    VariantButton* variant(int number) const
    {
        VariantButton* buttons[] = {RB1(*form), RB2(*form), RB3(*form)};
        return buttons[number - 1];
    }

    // A click where the mouse would land at this point of the window.
    void clickAt(QPoint inWindow)
    {
        QWidget* target = form->childAt(inWindow);
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(form.get(), inWindow));
    }

    // The right end of a variant's caption as drawn, in window coordinates.
    int captionEnd(VariantButton* button) const
    {
        return button->mapTo(form.get(), button->captionRoom().topLeft()).x() + drawnCaptionWidth(*button);
    }
};

TEST_P(VariantGroupTest, AClickAnywhereInAVariantsColumnOfTheFramePicksIt)
{
    const QRect frame = RadioGroup1(*form)->geometry();
    // The frame split where the variants meet.
    const int splits[] = {frame.left(), variant(2)->geometry().left(), variant(3)->geometry().left(), frame.right() + 1};
    auto pointsOf = [&](int number) {
        const int left = splits[number - 1];
        const int right = splits[number] - 1;
        return std::vector<QPoint>{{left, frame.bottom()}, {right, frame.bottom()}, {(left + right) / 2, frame.center().y()}};
    };

    // No question waits: no click picks anything.
    for (int number = 1; number <= 3; ++number)
        for (const QPoint& at : pointsOf(number))
            clickAt(at);
    EXPECT_EQ(checkedVariant(*form), 0);

    click(fixedShipCells(1)[0]);
    for (int number : {1, 2, 3, 1}) {
        for (const QPoint& at : pointsOf(number)) {
            SCOPED_TRACE(::testing::Message() << "variant " << number << " at " << at.x() << "," << at.y());
            view().choiceCleared();
            clickAt(at);
            EXPECT_EQ(checkedVariant(*form), number);
        }
    }
}

TEST_P(VariantGroupTest, TheCaptionsOfAMixedQuestionShareTheLargestSizeAtWhichAllFit)
{
    // A middle caption grown letter by letter until it has to shrink in its
    // slot, still on one line there.
    std::string caption = "Семьдесят пять градусов";
    while (variant(2)->ownFit().pixelSize == variant(2)->font().pixelSize() && caption.size() < 200) {
        caption += "l";
        view().questionShown({"", {"Меркурий", caption, "Тихий океан"}});
    }
    ASSERT_FALSE(group()->inRows()) << caption;
    ASSERT_EQ(variant(2)->ownFit().lines.size(), 1);
    const int shared = variant(1)->fittedCaption().pixelSize;
    int largestAlone = 0;
    int smallestAlone = shared + 100;
    for (int number = 1; number <= 3; ++number) {
        SCOPED_TRACE(number);
        const FittedText fitted = variant(number)->fittedCaption();
        EXPECT_EQ(fitted.pixelSize, shared);
        EXPECT_TRUE(fitted.fits);
        largestAlone = std::max(largestAlone, variant(number)->ownFit().pixelSize);
        smallestAlone = std::min(smallestAlone, variant(number)->ownFit().pixelSize);
    }
    EXPECT_EQ(shared, smallestAlone) << "no smaller than the longest caption needs";
    EXPECT_GT(largestAlone, shared) << "the short captions alone would be larger";

    // Back to short captions: all at the design's size again.
    view().questionCleared();
    for (int number = 1; number <= 3; ++number)
        EXPECT_TRUE(fitsAsDesigned(variant(number)->font(), variant(number)->fittedCaption()));
}

TEST_P(VariantGroupTest, ACaptionEndsAClearGapBeforeTheNextCircle)
{
    const int gap = form->scale().length(VariantButton::kCaptionGap);
    // Narrow letters one by one, so some caption ends within a gap of the
    // slot's edge, until the captions stand one per row.
    std::string caption = "Ответ ";
    for (int letters = 0; letters < 80; ++letters) {
        caption += "l";
        view().questionShown({"", {caption, caption, "Вариант 3"}});
        for (int number : {1, 2}) {
            VariantButton* next = variant(number + 1);
            const int circle = next->mapTo(form.get(), next->indicatorRect().topLeft()).x();
            const int end = group()->inRows() ? RadioGroup1(*form)->geometry().right() : circle;
            ASSERT_LE(captionEnd(variant(number)) + gap, end) << "variant " << number << ", " << caption;
        }
    }
    EXPECT_TRUE(group()->inRows());
}

// Seventy characters each, the most a bank holds: no third of the row holds
// them on one line.
const std::string kLongAnswers[] = {
    "Нил, потому что он течёт через всю Африку с юга на север до моря у нас",
    "Амазонка, если считать от самого дальнего истока в горах Анд до океана",
    "Обе реки почти равны, и учёные до сих пор спорят о том, какая длиннее.",
};

TEST_P(VariantGroupTest, LongAnswersStandOnePerRowAcrossTheFrameEachOnOneLine)
{
    for (const std::string& answer : kLongAnswers)
        ASSERT_EQ(QString::fromStdString(answer).size(), 70);
    // One long answer among short ones is enough.
    view().questionShown({"", {"Нил", kLongAnswers[1], "Обе"}});
    ASSERT_TRUE(group()->inRows());
    view().questionShown({"", {kLongAnswers[0], kLongAnswers[1], kLongAnswers[2]}});
    ASSERT_TRUE(group()->inRows());
    EXPECT_EQ(RadioGroup1(*form)->title(), "") << "the title's room goes to the rows";

    const QRect frame = RadioGroup1(*form)->geometry();
    const QRect lined = insideFrameLine(*RadioGroup1(*form));
    // No less than 20 px at 1024 x 768, and as much larger as the screen is.
    const int least = int(20 * form->scale().factor);
    int previousBottom = lined.top() - 1;
    for (int number = 1; number <= 3; ++number) {
        SCOPED_TRACE(number);
        VariantButton* row = variant(number);
        const FittedText fitted = row->fittedCaption();
        EXPECT_TRUE(fitted.fits);
        EXPECT_EQ(fitted.lines, QStringList{QString::fromStdString(kLongAnswers[number - 1])});
        EXPECT_GE(fitted.pixelSize, least);
        EXPECT_EQ(fitted.pixelSize, variant(1)->fittedCaption().pixelSize) << "one size for the three";
        // The rows one under another, each as wide as the frame less its margins.
        const QRect place = row->geometry();
        EXPECT_TRUE(lined.contains(place));
        EXPECT_GT(place.top(), previousBottom);
        previousBottom = place.bottom();
        EXPECT_GE(place.width(), frame.width() - 2 * form->scale().length(24));
        EXPECT_LE(QFontMetricsF(fitted.font(row->font())).height(), place.height()) << "a line clear of the next row";
        EXPECT_LE(captionEnd(row), place.right());
        EXPECT_FALSE(place.intersects(btnBomb(*form)->geometry()));
        EXPECT_FALSE(place.intersects(EditQ(*form)->geometry()));
    }
    EXPECT_GE(previousBottom, lined.bottom() - 2) << "the three rows fill the frame";

    // A click anywhere along a row, the frame's edges beside it too, picks it.
    click(fixedShipCells(1)[0]);
    view().questionShown({"", {kLongAnswers[0], kLongAnswers[1], kLongAnswers[2]}});
    for (int number : {3, 1, 2}) {
        const QRect place = variant(number)->geometry();
        for (const QPoint at : {QPoint(frame.left(), place.center().y()), place.center(),
                                QPoint(frame.right(), place.center().y()), QPoint(place.right() - 1, place.bottom())}) {
            SCOPED_TRACE(::testing::Message() << "variant " << number << " at " << at.x() << "," << at.y());
            view().choiceCleared();
            clickAt(at);
            EXPECT_EQ(checkedVariant(*form), number);
        }
    }
}

TEST_P(VariantGroupTest, AfterLongAnswersShortOnesStandAsTheyDidPixelForPixel)
{
    const QRect band = RadioGroup1(*form)->geometry();
    view().questionShown({"", {"Нил", "Амазонка", "Обе"}});
    const QImage before = form->grab(band).toImage();
    std::vector<QRect> places;
    for (int number = 1; number <= 3; ++number)
        places.push_back(variant(number)->geometry());

    view().questionShown({"", {kLongAnswers[0], kLongAnswers[1], kLongAnswers[2]}});
    ASSERT_TRUE(group()->inRows());
    view().questionShown({"", {"Нил", "Амазонка", "Обе"}});
    EXPECT_FALSE(group()->inRows());
    EXPECT_EQ(RadioGroup1(*form)->title(), "Выбор варианта");
    for (int number = 1; number <= 3; ++number) {
        EXPECT_EQ(variant(number)->geometry(), places[std::size_t(number - 1)]) << number;
        EXPECT_FALSE(variant(number)->inRow());
    }
    EXPECT_EQ(form->grab(band).toImage(), before);
}

TEST_P(VariantGroupTest, RowsFollowTheScreenTheWindowMovesTo)
{
    view().questionShown({"", {kLongAnswers[0], kLongAnswers[1], kLongAnswers[2]}});
    // The game moved to another screen with the question on it.
    const QSize other = GetParam() == QSize(1024, 768) ? QSize(1920, 1080) : QSize(1024, 768);
    form->resize(other);
    form->applyScale(DesignScale::forScreen(other));
    ASSERT_TRUE(group()->inRows());
    const QRect lined = insideFrameLine(*RadioGroup1(*form));
    for (int number = 1; number <= 3; ++number) {
        SCOPED_TRACE(number);
        EXPECT_TRUE(lined.contains(variant(number)->geometry()));
        EXPECT_GE(variant(number)->fittedCaption().pixelSize, int(20 * form->scale().factor));
        EXPECT_EQ(variant(number)->fittedCaption().lines.size(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, VariantGroupTest, ::testing::Values(QSize(1024, 768), QSize(1920, 1080), QSize(2560, 1080)),
                         [](const ::testing::TestParamInfo<QSize>& test) {
                             return std::to_string(test.param.width()) + "x" + std::to_string(test.param.height());
                         });

} // namespace
} // namespace tarvella::testing
