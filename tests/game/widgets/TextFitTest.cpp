// Long questions and variants are shown whole; the whole slot of a variant
// takes the click.
#include "CaseName.h"
#include "DesignScale.h"
#include "GameFixture.h"
#include "GameLook.h"
#include "QuestionLine.h"
#include "TextFit.h"
#include "VariantButton.h"

#include <QFontMetricsF>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <ostream>
#include <vector>

namespace tarvella::testing {
namespace {

// The longest texts a bank holds are 70 characters.
const QString kShort = QStringLiteral("6");
const QString kWide = QStringLiteral("ШЖЩ ЖЩШ ЩШЖ ШЖЩЖ ЩШЖЩ ШЖЩШЖ ЩШЖЩШ ЖЩШЖЩШ ШЖЩШЖЩ ЖЩШЖЩШЖ ЩШЖЩШЖЩШ");
const QString kNarrow = QString(70, QChar(0x0433)); // "г" 70 times, as words below
const QString kNarrowWords = QStringLiteral("гт гт ітг гт ітг гт ітг гт ітг гт ітг гт ітг гт ітг гт ітг гт ітг гт ітгт");
const QString kOneWord = QString(70, QChar(0x0429)); // "Щ": the widest letter, no place to break
const QString kSentence =
    QStringLiteral("Какой город был столицей Российской империи в начале девятнадцатого века");

// The lines put back together: only the spaces where a line broke are gone.
QString joined(const QStringList& lines) { return lines.join(QString()); }
// Applied to both sides of a comparison, so a lost or changed letter shows up, but a space lost
// inside a line does not.
QString withoutSpaces(QString text) { return text.remove(QLatin1Char(' ')); }

// Every line inside the room at the chosen size; several lines also in height.
void expectInside(const QFont& base, const FittedText& fitted, const QSize& room)
{
    // A failed ASSERT leaves only this helper; the calling test goes on with its next check.
    ASSERT_TRUE(fitted.fits);
    const QFontMetricsF metrics(fitted.font(base));
    for (const QString& line : fitted.lines)
        EXPECT_LE(metrics.horizontalAdvance(line), room.width()) << line.toStdString();
    if (fitted.lines.size() > 1) {
        // The last line needs its full height, the ones above it a line spacing each. The extra
        // pixel allows for fractions in the metrics. A single line is not held to the room's
        // height.
        EXPECT_LT((fitted.lines.size() - 1) * metrics.lineSpacing() + metrics.height(), room.height() + 1);
    }
}

// The size expected for a base of 24 pixels: Base is 24 itself, Shrunk runs from the floor of 15
// up to 23, and BelowFloor is anything under 15.
enum class Size { Base, Shrunk, BelowFloor };

// `room` is in pixels; `maxLines` is the limit handed to the fit, while `lines` is the count it
// must end up with, which may be lower.
struct FitCase {
    const char* name;
    QString text;
    QSize room;
    int maxLines;
    Size size;
    int lines;
};

// GoogleTest finds this by argument lookup and prints the case's name in place of the raw bytes of
// the struct.
void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name; }

class FitText : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitText, ChoosesTheLargestSizeThatShowsTheWholeText)
{
    const FitCase& c = GetParam();
    const QFont base = look::sansFont(24, true);
    const FittedText fitted = fitText(base, c.text, c.room, c.maxLines);
    expectInside(base, fitted, c.room);
    EXPECT_EQ(withoutSpaces(joined(fitted.lines)), withoutSpaces(c.text));
    // An empty text counts as one line too, so the list of lines is never empty in these cases.
    EXPECT_EQ(fitted.lines.size(), c.lines);
    switch (c.size) {
    case Size::Base:
        EXPECT_EQ(fitted.pixelSize, 24);
        break;
    case Size::Shrunk:
        EXPECT_GE(fitted.pixelSize, floorPixelSize(base));
        EXPECT_LT(fitted.pixelSize, 24);
        break;
    case Size::BelowFloor:
        EXPECT_LT(fitted.pixelSize, floorPixelSize(base));
        break;
    }
    // One size larger would not have done.
    if (fitted.pixelSize < 24) {
        const FittedText larger = fitText(base, c.text, c.room, fitted.lines.size());
        EXPECT_EQ(larger.pixelSize, fitted.pixelSize);
    }
}

// Several cases differ only in the room, which shows the order of choice. The long sentence in 520
// pixels of width takes two lines at 24 when the room is 60 high, two smaller ones when it is 45,
// and with a single line allowed goes under the floor of 15. The city names shrink on one line in
// a low room, but keep 24 on two lines in a tall one.
INSTANTIATE_TEST_SUITE_P(
    Texts, FitText,
    ::testing::Values(
        FitCase{"shortStaysAsDesigned", QStringLiteral("Вариант 1"), {300, 25}, 1, Size::Base, 1},
        FitCase{"emptyStaysAsDesigned", QString(), {300, 25}, 2, Size::Base, 1},
        FitCase{"aLittleTooWideShrinksOnOneLine", QStringLiteral("Санкт-Петербург и Москва"), {300, 25}, 1,
                Size::Shrunk, 1},
        FitCase{"twoLinesAtTheBaseSizeRatherThanOneShrunkWhenTheRoomIsTall",
                QStringLiteral("Санкт-Петербург и Москва"), {300, 60}, 2, Size::Base, 2},
        FitCase{"pastTheFloorTakesTwoLinesAtTheBaseSizeWhenTheyFit", kSentence, {520, 60}, 2, Size::Base, 2},
        FitCase{"pastTheFloorTakesTwoSmallerLinesInALowRoom", kSentence, {520, 45}, 2, Size::Shrunk, 2},
        FitCase{"oneLongWordBreaksAnywhere", QString(30, QChar(0x0429)), {400, 60}, 2, Size::Base, 2},
        FitCase{"oneLineOnlyGoesBelowTheFloorRatherThanCut", kSentence, {520, 25}, 1, Size::BelowFloor, 1}),
    testcases::ByName());

TEST(FitTextLimits, ATextThatFitsNowhereSaysSo)
{
    // Even split evenly, 70 letters on two lines are 35 a line, which leaves less than 2 pixels
    // for each in a room 60 wide.
    const FittedText fitted = fitText(look::sansFont(24, true), kOneWord, {60, 20}, 2);
    EXPECT_FALSE(fitted.fits);
}

TEST(FitTextLimits, TheFloorIsAboutSixtyPercentOfTheBase)
{
    // Sixty percent of 24 is 14.4 and of 29 is 17.4; the floor expected is the next whole pixel
    // up.
    EXPECT_EQ(floorPixelSize(look::sansFont(24, true)), 15);
    EXPECT_EQ(floorPixelSize(look::sansFont(29, true)), 18);
}

// The question line and the three variants with texts of every kind.
struct ScreenCase {
    const char* name;
    QString text;
};

void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name; }

// The window fixture is already a GoogleTest fixture, so only the parameter interface is added:
// TestWithParam would bring in a second Test base.
class LongTexts : public GameWindowTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    void SetUp() override
    {
        writeGameMedia(folder.path());
        startGame();
    }

    // Variants count from 1 to 3 as on the screen; any other number reads outside the array.
    VariantButton* variant(int number) const
    {
        VariantButton* buttons[] = {RB1(*form), RB2(*form), RB3(*form)};
        return buttons[number - 1];
    }

    // Where a variant's caption is drawn, in window coordinates.
    QRect captionArea(VariantButton* button) const
    {
        // The room is in the button's own coordinates. The width is that of the drawn text, not of
        // the room, so two captions count as overlapping only where their letters could meet.
        const QRect room = button->captionRoom();
        return QRect(button->mapTo(form.get(), room.topLeft()), QSize(drawnCaptionWidth(*button), room.height()));
    }
};

TEST_P(LongTexts, QuestionAndVariantsAreShownWholeAndNothingOverlaps)
{
    const QString text = GetParam().text;
    const std::string shown = text.toStdString();
    // The texts go straight to the view, past the match and its question bank, so all four places
    // show the same text at once. The events are then processed so that pending layout work is
    // done before anything is measured.
    view().questionShown({shown, {shown, shown, shown}});
    QCoreApplication::processEvents();

    // The cast is not checked at run time: the form must have built EditQ as a QuestionLine.
    auto* question = static_cast<QuestionLine*>(EditQ(*form));
    {
        SCOPED_TRACE("EditQ");
        const FittedText fitted = question->fittedText();
        expectInside(question->font(), fitted, question->textRoom().size());
        EXPECT_EQ(withoutSpaces(joined(fitted.lines)), withoutSpaces(text));
        EXPECT_TRUE(question->rect().contains(question->textRoom()));
        // The question line does not grow with its text: the text must adapt to the designed
        // 905x42.
        EXPECT_EQ(question->geometry(), QRect(112, 552, 905, 42));
    }

    // Moved from the group's own coordinates into the window's, where the buttons' geometry is
    // given.
    const QRect inner = RadioGroup1(*form)->contentsRect().translated(RadioGroup1(*form)->pos());
    for (int number = 1; number <= 3; ++number) {
        SCOPED_TRACE(number);
        VariantButton* button = variant(number);
        const FittedText fitted = button->fittedCaption();
        expectInside(button->font(), fitted, button->captionRoom().size());
        EXPECT_EQ(withoutSpaces(joined(fitted.lines)), withoutSpaces(text));
        EXPECT_TRUE(button->rect().contains(button->captionRoom()));
        // Long variants can be laid out in two ways: each on a row of its own, or side by side in
        // their slots, where a button may grow past its slot.
        if (button->inRow()) {
            // One per row, on one line, inside the frame's line.
            EXPECT_EQ(fitted.lines.size(), 1);
            EXPECT_TRUE(insideFrameLine(*RadioGroup1(*form)).contains(button->geometry()));
        } else {
            // A grown variant stays in its frame and over its own slot.
            EXPECT_TRUE(button->geometry().contains(button->slot()));
            // Only a grown button is held to the frame's inside; one that kept its slot stands
            // where the design put it.
            if (button->geometry() != button->slot()) {
                EXPECT_TRUE(inner.contains(button->geometry()));
            }
        }
        // Each caption is compared with the one before it, so the first has nothing to be compared
        // with.
        if (number > 1) {
            EXPECT_FALSE(captionArea(button).intersects(captionArea(variant(number - 1))));
        }
        // Nothing else of the window under it.
        for (QWidget* other : {static_cast<QWidget*>(EditQ(*form)), static_cast<QWidget*>(btnBomb(*form)),
                               static_cast<QWidget*>(Label1(*form))})
            EXPECT_FALSE(button->geometry().intersects(other->geometry()));
    }
    EXPECT_FALSE(EditQ(*form)->geometry().intersects(RadioGroup1(*form)->geometry()));
}

TEST_P(LongTexts, AClickAtTheFarRightOfEachSlotOrRowChecksThatVariant)
{
    const std::string shown = GetParam().text.toStdString();
    view().questionShown({"", {shown, shown, shown}});
    view().variantsOpen(true); // as while a question waits
    // The order makes each click after the first move the mark from another button: from 2 to 3,
    // then from 3 to 1.
    for (int number : {2, 3, 1}) {
        VariantButton* button = variant(number);
        // Its slot, or the row it stands in for a long answer.
        const QRect place = button->inRow() ? button->geometry() : button->slot();
        // QRect's right() is already the last column inside, so this is one pixel further in. A
        // slot at x 24 and 369 wide ends at 392 and is clicked at 391. The point is then turned
        // into the button's coordinates, as mouseClick expects.
        const QPoint farRight = button->mapFrom(form.get(), QPoint(place.right() - 1, place.center().y()));
        QTest::mouseClick(button, Qt::LeftButton, {}, farRight);
        EXPECT_TRUE(button->isChecked()) << number;
        EXPECT_EQ(checkedVariant(*form), number);
    }
}

// Each text runs through both LongTexts tests, so a text added here is checked for its looks and
// for its clicks.
INSTANTIATE_TEST_SUITE_P(
    Texts, LongTexts,
    ::testing::Values(ScreenCase{"short", kShort}, ScreenCase{"wide", kWide}, ScreenCase{"narrow", kNarrowWords},
                      ScreenCase{"narrowOneWord", kNarrow}, ScreenCase{"oneWideWord", kOneWord},
                      ScreenCase{"sentence", kSentence}),
    testcases::ByName());

// On every common classroom screen the window lays its controls out at one
// scale; long texts stay whole and apart there too.
class ScaledLayout : public GameWindowTest, public ::testing::WithParamInterface<QSize> {};

TEST_P(ScaledLayout, LongTextsStayWholeAndApartOnEveryScreen)
{
    writeGameMedia(folder.path());
    startGame();
    const std::string wide = kWide.toStdString();
    view().questionShown({kOneWord.toStdString(), {wide, wide, wide}});
    // The texts are there before the layout changes, as when a screen is swapped mid-match.
    const QSize screen = GetParam();
    // The size and the scale are two separate steps and must come from the same screen; otherwise
    // the controls would be laid out for a window of another size.
    form->resize(screen);
    form->applyScale(DesignScale::forScreen(screen));

    auto* question = static_cast<QuestionLine*>(EditQ(*form));
    expectInside(question->font(), question->fittedText(), question->textRoom().size());
    EXPECT_FALSE(question->geometry().intersects(RadioGroup1(*form)->geometry()));
    QRect previousCaption;
    // The expected slots are worked out afresh from the designed rectangles, not read from the
    // buttons, so a button left at its old scale is noticed.
    const std::vector<QRect> columns = form->scale().answerColumns(
        form->designRect(RadioGroup1(*form)),
        {form->designRect(RB1(*form)), form->designRect(RB2(*form)), form->designRect(RB3(*form))},
        VariantButton::kCaptionGap);
    for (VariantButton* button : {RB1(*form), RB2(*form), RB3(*form)}) {
        SCOPED_TRACE(button->objectName().toStdString());
        // The button's number is the last character of its object name: RB1 gives column 0. A name
        // without a digit at its end would index outside the columns.
        const QRect column = columns[std::size_t(button->objectName().back().digitValue() - 1)];
        EXPECT_EQ(button->slot(), column);
        // The widget's font keeps the scaled design size of 24; the shrinking for a long text is
        // found only in the fitted caption.
        EXPECT_EQ(button->font().pixelSize(), form->scale().fontPixels(24));
        // Too long for a third of the row: one per row, each on one line.
        const FittedText fitted = button->fittedCaption();
        expectInside(button->font(), fitted, button->captionRoom().size());
        EXPECT_TRUE(button->inRow());
        EXPECT_EQ(fitted.lines.size(), 1);
        EXPECT_TRUE(insideFrameLine(*RadioGroup1(*form)).contains(button->geometry()));
        EXPECT_FALSE(button->geometry().intersects(btnBomb(*form)->geometry()));
        // For the first button the previous rectangle is still null, and a null QRect intersects
        // nothing, so that check passes by itself.
        const QRect room = button->captionRoom().translated(button->pos());
        EXPECT_FALSE(room.intersects(previousCaption));
        previousCaption = room;
    }

    // Back to short texts: the variants are their slots again.
    view().questionShown({kOneWord.toStdString(), {"6", "6", "6"}});
    // Leaving the rows must undo all they changed: a leftover position or width would differ from
    // the slot.
    for (VariantButton* button : {RB1(*form), RB2(*form), RB3(*form)}) {
        EXPECT_FALSE(button->inRow());
        EXPECT_EQ(button->geometry(), button->slot());
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScaledLayout,
                         ::testing::Values(QSize(800, 600), QSize(1024, 768), QSize(1280, 720), QSize(1366, 768),
                                           QSize(1920, 1080), QSize(2560, 1080), QSize(3840, 2160)),
                         [](const ::testing::TestParamInfo<QSize>& test) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names and wants each one unique; the screens give names such as
                             // 800x600.
                             return std::to_string(test.param.width()) + "x" + std::to_string(test.param.height());
                         });

// Uses the window fixture directly, with no parameter, so the media and the start of the game are
// set up here.
TEST_F(GameWindowTest, ShortTextsKeepTheDesignedPlacesAndSizes)
{
    writeGameMedia(folder.path());
    startGame();
    // The long text comes first on purpose: the short one must bring the first variant back to its
    // designed place and not merely find it there.
    view().questionShown({"", {kWide.toStdString(), "Вариант 2", "Вариант 3"}});
    view().questionShown({"", {"6", "Вариант 2", "Вариант 3"}});
    EXPECT_EQ(RB1(*form)->geometry(), QRect(24, 632, 369, 25));
    const FittedText fitted = RB1(*form)->fittedCaption();
    EXPECT_TRUE(fitsAsDesigned(RB1(*form)->font(), fitted));
    // Forty characters end inside the sixth word, a length the question line must still show at
    // its designed size.
    view().questionShown({kSentence.left(40).toStdString(), {"6", "Вариант 2", "Вариант 3"}});
    EXPECT_TRUE(fitsAsDesigned(EditQ(*form)->font(), static_cast<QuestionLine*>(EditQ(*form))->fittedText()));
}

} // namespace
} // namespace tarvella::testing
