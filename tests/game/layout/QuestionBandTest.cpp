// On a screen wider than the design the question and its answers take its
// whole width, with larger letters for the back of the room; the rest keeps
// its place.
#include "DesignScale.h"
#include "GameFixture.h"
#include "QuestionLine.h"
#include "Unit1.h"
#include "VariantButton.h"

#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <map>
#include <set>
#include <vector>

namespace tarvella::testing {
namespace {

// Seventy characters each, the most a bank holds.
const QString kQuestion = QStringLiteral("Какая река длиннее всех остальных рек на всём свете, Нил или Амазонка?");
// The length matters: the answers must be too long to stand side by side, so the layout with one
// answer per row is used. The first test asserts the 70 characters before it measures.
const QString kVariants[] = {
    QStringLiteral("Нил, потому что он течёт через всю Африку с юга на север до моря у нас"),
    QStringLiteral("Амазонка, если считать от самого дальнего истока в горах Анд до океана"),
    QStringLiteral("Обе реки почти равны, и учёные до сих пор спорят о том, какая длиннее."),
};

// Puts a question of full length on the window and compares how it is drawn under different
// scales.
class QuestionBandTest : public GameWindowTest {
protected:
    void SetUp() override
    {
        writeGameMedia(folder.path());
        startGame();
        // Hands the question straight to the view, so no shot has to be played first.
        // toStdString() turns the Cyrillic texts into UTF-8.
        view().questionShown({kQuestion.toStdString(),
                                    {kVariants[0].toStdString(), kVariants[1].toStdString(), kVariants[2].toStdString()}});
    }

    // Takes the scale apart from the size, so a test can lay out the same screen with an altered
    // scale. The window gets its size first, since the scale is meant for a window of that size.
    void fit(QSize screen, const DesignScale& scale)
    {
        form->resize(screen);
        form->applyScale(scale);
    }

    // The capital letters' height of each answer text as it is drawn now.
    std::vector<double> capitals() const
    {
        // The accessor gives the control as its Qt base class or a derived one; fittedText() needs
        // the game's own type, and static_cast does not check that the object really is one.
        auto* line = static_cast<QuestionLine*>(EditQ(*form));
        // Entry 0 is the question, entries 1 to 3 are the variants. The font after fitting is
        // measured, because a long text may be drawn smaller than the font set on its widget.
        std::vector<double> heights{QFontMetricsF(line->fittedText().font(line->font())).capHeight()};
        for (VariantButton* variant : {RB1(*form), RB2(*form), RB3(*form)}) {
            heights.push_back(QFontMetricsF(variant->fittedCaption().font(variant->font())).capHeight());
        }
        return heights;
    }
};

TEST_F(QuestionBandTest, OnWideScreensTheQuestionAndItsAnswersSpanTheWidthWithLargerLetters)
{
    for (const QString& text : kVariants)
        ASSERT_EQ(text.size(), 70);
    ASSERT_EQ(kQuestion.size(), 70);
    // Both screens get the factor 1080 / 768 = 1.40625 from their height, while their widths would
    // allow 1.875 and 2.5. That surplus is what the band may use.
    for (const QSize screen : {QSize(1920, 1080), QSize(2560, 1080)}) {
        SCOPED_TRACE(std::to_string(screen.width()) + "x" + std::to_string(screen.height()));
        DesignScale narrow = DesignScale::forScreen(screen);
        // With both factors equal the band is not widened, which gives a baseline on the same
        // screen.
        narrow.answerFactor = narrow.factor; // the design's proportions only
        fit(screen, narrow);
        const std::vector<double> before = capitals();
        std::map<QString, QRect> placesBefore;
        // Controls without a name would share one entry in this map; the comparison below leaves
        // them out.
        for (QWidget* control : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            placesBefore[control->objectName()] = control->geometry();

        // The screen stays the same and only the scale differs, so a change in place or letters
        // comes from the band's own factor.
        fit(screen, DesignScale::forScreen(screen));
        const std::vector<double> after = capitals();
        // The question must gain at least a third over the baseline and also reach 30 pixels in
        // its capitals.
        EXPECT_GE(after[0], before[0] * 4 / 3);
        EXPECT_GE(after[0], 30);
        // Answers this long stand one per row, whose height sets their size:
        // never smaller than at the design's proportions.
        for (std::size_t i = 1; i < after.size(); ++i) {
            EXPECT_GE(after[i], before[i]) << "variant " << i;
            EXPECT_GE(after[i], 19.5) << "variant " << i;
        }
        for (VariantButton* variant : {RB1(*form), RB2(*form), RB3(*form)})
            EXPECT_TRUE(variant->inRow()) << variant->objectName().toStdString();
        // The line, the variants' frame and "Стрелять" span the screen less a
        // margin like the design's; the label stays left of the line; the
        // variants share the frame; everything else is where it was.
        const double scale = screen.width() / 1024.0;
        for (QWidget* band : {static_cast<QWidget*>(EditQ(*form)), static_cast<QWidget*>(RadioGroup1(*form)),
                              static_cast<QWidget*>(btnBomb(*form))}) {
            SCOPED_TRACE(band->objectName().toStdString());
            // The controls end at 1017 of 1024 in the design, which leaves 7. At 1920 that allows
            // 7 * 1.875 + 1, about 14 pixels. QRect::right() is the last pixel inside, hence the
            // extra 1.
            EXPECT_LE(screen.width() - band->geometry().right() - 1, scale * 7 + 1);
        }
        // The question line is not in this list, because its label stands to the left of it.
        for (QWidget* band : {static_cast<QWidget*>(RadioGroup1(*form)), static_cast<QWidget*>(btnBomb(*form))})
            EXPECT_LE(band->geometry().left(), scale * 8 + 1);
        EXPECT_LT(Label1(*form)->geometry().right(), EditQ(*form)->geometry().left());
        EXPECT_LE(Label1(*form)->geometry().left(), 0);
        const QRect frame = RadioGroup1(*form)->geometry();
        VariantButton* last = RB3(*form);
        EXPECT_LE(last->slot().right(), frame.right());
        // In the design the third variant ends at 1009 and the frame at 1017, so the gap may be 8
        // scaled pixels, plus one for rounding.
        EXPECT_GE(last->slot().right(), frame.right() - form->scale().length(8) - 1);
        EXPECT_GE(RB1(*form)->slot().left(), frame.left());
        for (VariantButton* variant : {RB1(*form), RB2(*form), RB3(*form)})
            EXPECT_GT(variant->slot().width(), frame.width() / 3 - form->scale().length(24));
        // The seven controls of the band are exempt from the check that nothing moved. Hidden ones
        // are skipped as well.
        const std::set<QWidget*> moved{EditQ(*form), Label1(*form), RadioGroup1(*form), btnBomb(*form),
                                       RB1(*form),   RB2(*form),    RB3(*form)};
        for (QWidget* control : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (moved.count(control) || control->objectName().isEmpty() || control->isHidden())
                continue;
            EXPECT_EQ(control->geometry(), placesBefore[control->objectName()]) << control->objectName().toStdString();
        }
    }
}

TEST_F(QuestionBandTest, AtTheDesignsProportionsNothingChanges)
{
    // These screens are 4:3, or 5:4 for 1280 x 1024, so their width sets the common factor: 1280 /
    // 1024 = 1.25 is below 1024 / 768. No width is left over for the band.
    for (QSize screen : {QSize(1024, 768), QSize(1600, 1200), QSize(1280, 1024), QSize(800, 600)}) {
        SCOPED_TRACE(std::to_string(screen.width()));
        const DesignScale scale = DesignScale::forScreen(screen);
        EXPECT_EQ(scale.answerFactor, scale.factor);
        for (const QRect design : {QRect(112, 552, 905, 42), QRect(8, 688, 1009, 41), QRect(712, 632, 297, 25)})
            EXPECT_EQ(scale.answerRect(design), scale.rect(design));
        EXPECT_EQ(scale.answerFontPixels(29), scale.fontPixels(29));
        const std::vector<QRect> variants{{24, 632, 369, 25}, {392, 632, 321, 25}, {712, 632, 297, 25}};
        // With equal factors the frame has no surplus to share out, so the columns must match
        // plain scaling to the pixel.
        const std::vector<QRect> columns = scale.answerColumns({8, 600, 1009, 81}, variants, VariantButton::kCaptionGap);
        // Must hold before the loop indexes both vectors together.
        ASSERT_EQ(columns.size(), variants.size());
        for (std::size_t i = 0; i < variants.size(); ++i)
            EXPECT_EQ(columns[i], scale.rect(variants[i])) << "variant " << i + 1;
    }
}

} // namespace
} // namespace tarvella::testing
