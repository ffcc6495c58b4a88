// The answer variants as one group on a scaled screen: each variant's whole
// column of the frame picks it, and the three captions share one font size
// and keep clear of the next circle.
#include "DesignScale.h"
#include "GameFixture.h"
#include "TextFit.h"
#include "VariantButton.h"

#include <QFontMetricsF>
#include <QGroupBox>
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
    view().questionShown(
        {"", {"Меркурий", "Семьдесят пять градусов по шкале Цельсия, если мерить на уровне моря", "Тихий океан"}});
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
    // Narrow letters one by one, so some caption ends within a gap of the slot's edge.
    std::string caption = "Ответ ";
    for (int letters = 0; letters < 80; ++letters) {
        caption += "l";
        view().questionShown({"", {caption, caption, "Вариант 3"}});
        for (int number : {1, 2}) {
            VariantButton* next = variant(number + 1);
            const int circle = next->mapTo(form.get(), next->indicatorRect().topLeft()).x();
            ASSERT_LE(captionEnd(variant(number)) + gap, circle) << "variant " << number << ", " << caption;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, VariantGroupTest, ::testing::Values(QSize(1024, 768), QSize(1920, 1080), QSize(2560, 1080)),
                         [](const ::testing::TestParamInfo<QSize>& test) {
                             return std::to_string(test.param.width()) + "x" + std::to_string(test.param.height());
                         });

} // namespace
} // namespace tarvella::testing
