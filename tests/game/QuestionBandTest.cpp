// On a screen wider than the design the question takes its whole width, with
// larger letters for the back of the room; the rest keeps its place.
#include "DesignScale.h"
#include "GameFixture.h"
#include "QuestionLine.h"
#include "Unit1.h"
#include "VariantButton.h"

#include <QFontMetricsF>
#include <map>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tarvella::testing {
namespace {

// Seventy characters each, the most a bank holds.
const QString kQuestion = QStringLiteral("Какая река длиннее всех остальных рек на всём свете, Нил или Амазонка?");
const QString kVariants[] = {
    QStringLiteral("Нил, потому что он течёт через всю Африку с юга на север до моря у нас"),
    QStringLiteral("Амазонка, если считать от самого дальнего истока в горах Анд до океана"),
    QStringLiteral("Обе реки почти равны, и учёные до сих пор спорят о том, какая длиннее."),
};

class QuestionBandTest : public GameWindowTest {
protected:
    void SetUp() override
    {
        writeGameMedia(folder.path());
        startGame();
        form->setQuestionLine(kQuestion.toStdString());
        for (int variant = 1; variant <= 3; ++variant)
            form->setVariantCaption(variant, kVariants[variant - 1].toStdString());
    }

    void fit(QSize screen, const DesignScale& scale)
    {
        form->resize(screen);
        form->applyScale(scale);
    }

    // The capital letters' height of each answer text as it is drawn now.
    std::vector<double> capitals() const
    {
        auto* line = static_cast<QuestionLine*>(form->EditQ);
        std::vector<double> heights{QFontMetricsF(line->fittedText().font(line->font())).capHeight()};
        for (QRadioButton* radio : {form->RB1, form->RB2, form->RB3}) {
            auto* variant = static_cast<VariantButton*>(radio);
            heights.push_back(QFontMetricsF(variant->fittedCaption().font(variant->font())).capHeight());
        }
        return heights;
    }
};

TEST_F(QuestionBandTest, OnWideScreensTheQuestionSpansTheWidthWithLargerLetters)
{
    for (const QString& text : kVariants)
        ASSERT_EQ(text.size(), 70);
    ASSERT_EQ(kQuestion.size(), 70);
    for (QSize screen : {QSize(1920, 1080), QSize(2560, 1080)}) {
        SCOPED_TRACE(std::to_string(screen.width()) + "x" + std::to_string(screen.height()));
        DesignScale narrow = DesignScale::forScreen(screen);
        narrow.answerFactor = narrow.factor; // the design's proportions only
        fit(screen, narrow);
        const std::vector<double> before = capitals();
        std::map<QString, QRect> placesBefore;
        for (QWidget* control : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            placesBefore[control->objectName()] = control->geometry();

        fit(screen, DesignScale::forScreen(screen));
        const std::vector<double> after = capitals();
        EXPECT_GE(after[0], before[0] * 4 / 3);
        EXPECT_GE(after[0], 30);
        // The variants keep their slots and letters.
        for (std::size_t i = 1; i < after.size(); ++i)
            EXPECT_EQ(after[i], before[i]) << "variant " << i;
        // The line spans the screen less a margin like the design's; the
        // label stays left of it; everything else is where it was.
        const double margin = screen.width() / 1024.0 * 7;
        EXPECT_LE(screen.width() - form->EditQ->geometry().right() - 1, margin + 1);
        EXPECT_LT(form->Label1->geometry().right(), form->EditQ->geometry().left());
        EXPECT_LE(form->Label1->geometry().left(), 0);
        for (QWidget* control : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (control == form->EditQ || control == form->Label1 || control->objectName().isEmpty()
                || control->isHidden())
                continue;
            EXPECT_EQ(control->geometry(), placesBefore[control->objectName()]) << control->objectName().toStdString();
        }
    }
}

TEST_F(QuestionBandTest, AtTheDesignsProportionsNothingChanges)
{
    for (QSize screen : {QSize(1024, 768), QSize(1600, 1200), QSize(1280, 1024), QSize(800, 600)}) {
        SCOPED_TRACE(std::to_string(screen.width()));
        const DesignScale scale = DesignScale::forScreen(screen);
        EXPECT_EQ(scale.answerFactor, scale.factor);
        for (const QRect design : {QRect(112, 552, 905, 42), QRect(8, 688, 1009, 41), QRect(712, 632, 297, 25)})
            EXPECT_EQ(scale.answerRect(design), scale.rect(design));
        EXPECT_EQ(scale.answerFontPixels(29), scale.fontPixels(29));
    }
}

} // namespace
} // namespace tarvella::testing
