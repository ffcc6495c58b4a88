// The game on screens other than the design's: one scale for everything,
// the design's area centred, nothing pushed off screen or onto another control.
#include "DesignScale.h"
#include "GameFixture.h"
#include "GameRules.h"
#include "KeyboardPlay.h"
#include "Unit1.h"
#include "VariantButton.h"
#include "WaitChecks.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <map>

namespace tarvella::testing {
namespace {

// One screen with the results worked out by hand, so the tests do not repeat the arithmetic of the
// code they check.
struct Screen {
    QSize size;
    // The smaller of width / 1024 and height / 768. For 1280 x 720 these are 1.25 and 0.9375, so
    // the height decides.
    double factor;
    // Half the width left beside the scaled design: at 1920 x 1080 the design takes 1024 * 1.40625
    // = 1440, and (1920 - 1440) / 2 = 240.
    int originX;
    // What rect() gives with the common factor. The button in the window is stretched further with
    // the band: at 1920 x 1080 it starts at 15 and is 1892 wide, as its landmark says.
    QRect shootButton; // "Стрелять", designed at 8, 688, 1009 x 41
    // Rounded to the nearest pixel: 24 * 1.40625 = 33.75 gives 34, and 24 * 0.9375 = 22.5 gives
    // 23. The statistics captions, also designed at 24, are checked against it too.
    int shootFont;     // designed at 24 px
    // On wide screens this is larger than the common factor gives: 45 at 1920 x 1080, where 29 *
    // 1.40625 would round to 41.
    int questionFont;  // the question line, designed at 29 px
    int openFont;      // "Открыть", designed at 19 px
};

const Screen kScreens[] = {
    {{800, 600}, 0.78125, 0, {6, 538, 789, 32}, 19, 23, 15},
    {{1024, 768}, 1.0, 0, {8, 688, 1009, 41}, 24, 29, 19},
    {{1280, 720}, 0.9375, 160, {168, 645, 945, 38}, 23, 30, 18},
    {{1366, 768}, 1.0, 171, {179, 688, 1009, 41}, 24, 32, 19},
    {{1920, 1080}, 1.40625, 240, {251, 968, 1419, 57}, 34, 45, 27},
    {{3840, 2160}, 2.8125, 480, {503, 1935, 2837, 115}, 68, 90, 53},
};

// Where a few controls of the design lie on each screen: the design's rect
// with its edges times the screen's factor, shifted by its origin; the
// question band ("Вопрос", the line, the variants' frame, "Стрелять")
// stretched by width / 1024 instead.
struct Landmark {
    // The object names from the window down, joined by slashes, exactly as controlsOf builds its
    // keys.
    const char* control;
    QRect design;
    // In the order of kScreens, because the test uses one index for both tables. A screen added
    // there needs a further rect in each landmark.
    QRect onScreen[std::size(kScreens)];
};

// Edges are rounded, not sizes, so equal cells can differ by a pixel. At 1920 x 1080 the cell at
// 496, 128 runs from 937.5 to 995.2 across and from 180 to 237.7 down, which gives 57 x 58. In the
// band, the question line runs from 112 * 1.875 = 210 to 1017 * 1.875 = 1907, while its height
// follows the factor 1.40625.
const Landmark kLandmarks[] = {
    {"Button1", {912, 496, 91, 41},
     {{713, 388, 71, 32}, {912, 496, 91, 41}, {1015, 465, 85, 38}, {1083, 496, 91, 41}, {1523, 698, 127, 57},
      {3045, 1395, 256, 115}}},
    {"Button3", {912, 448, 89, 41},
     {{713, 350, 69, 32}, {912, 448, 89, 41}, {1015, 420, 83, 38}, {1083, 448, 89, 41}, {1523, 630, 125, 58},
      {3045, 1260, 250, 115}}},
    {"Frame12/GroupBox1/SpeedButton1", {496, 128, 41, 41},
     {{388, 100, 32, 32}, {496, 128, 41, 41}, {625, 120, 38, 38}, {667, 128, 41, 41}, {938, 180, 57, 58},
      {1875, 360, 115, 115}}},
    {"Frame11/GroupBox1/SpeedButton100", {400, 488, 41, 41},
     {{313, 381, 32, 32}, {400, 488, 41, 41}, {535, 458, 38, 38}, {571, 488, 41, 41}, {803, 686, 57, 58},
      {1605, 1373, 115, 115}}},
    {"EditQ", {112, 552, 905, 42},
     {{88, 431, 707, 33}, {112, 552, 905, 42}, {140, 518, 1131, 39}, {149, 552, 1208, 42}, {210, 776, 1697, 59},
      {420, 1553, 3394, 118}}},
    {"btnBomb", {8, 688, 1009, 41},
     {{6, 538, 789, 32}, {8, 688, 1009, 41}, {10, 645, 1261, 38}, {11, 688, 1346, 41}, {15, 968, 1892, 57},
      {30, 1935, 3784, 115}}},
    // The variants keep the frame's scaled margins; the width the wider
    // band gains goes to the narrowest of them first.
    {"RB1", {24, 632, 369, 25},
     {{19, 494, 288, 19}, {24, 632, 369, 25}, {25, 593, 416, 23}, {27, 632, 445, 25}, {38, 889, 625, 35},
      {75, 1778, 1249, 70}}},
    {"RB2", {392, 632, 321, 25},
     {{306, 494, 251, 19}, {392, 632, 321, 25}, {441, 593, 416, 23}, {471, 632, 444, 25}, {661, 889, 625, 35},
      {1322, 1778, 1249, 70}}},
    {"RB3", {712, 632, 297, 25},
     {{556, 494, 232, 19}, {712, 632, 297, 25}, {857, 593, 407, 23}, {914, 632, 435, 25}, {1284, 889, 612, 35},
      {2569, 1778, 1223, 70}}},
};

std::string nameOf(QSize size)
{
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

TEST(DesignScaleTest, FitsTheReferenceScreenIntoAnyScreenAndCentresIt)
{
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(nameOf(screen.size));
        const DesignScale scale = DesignScale::forScreen(screen.size);
        // Compares within a few units of the last binary place, as suits a quotient.
        EXPECT_DOUBLE_EQ(scale.factor, screen.factor);
        EXPECT_EQ(scale.originX, screen.originX);
        EXPECT_EQ(scale.rect({8, 688, 1009, 41}), screen.shootButton);
        EXPECT_EQ(scale.fontPixels(24), screen.shootFont);
    }
    // A tiny window never gets fonts of no height.
    EXPECT_EQ(DesignScale::forScreen({40, 30}).fontPixels(13), 1);
}

TEST(DesignScaleTest, ChildrenLieWhereTheirDesignPlaceInTheWindowScalesTo)
{
    const DesignScale scale = DesignScale::forScreen({1920, 1080});
    // The first cell of the left board: window (40, 128), inside the group box at (8, 96).
    const QRect inBox = scale.rectIn({40, 128, 41, 41}, {8, 96});
    // Moving the result by the scaled corner of the box must land on the cell's own scaled place.
    // Across, the cell's 296 less the box's 251 leaves 45. Rounding the two separately could
    // otherwise open gaps between board and cells.
    EXPECT_EQ(inBox.translated(scale.rect({8, 96, 441, 441}).topLeft()), scale.rect({40, 128, 41, 41}));
    // A window of its own starts at 0, 0, without the origin of 240 that centres the main design:
    // 800 * 1.40625 = 1125 and 487 * 1.40625 = 684.8, rounded to 685.
    EXPECT_EQ(scale.rectInOwnWindow({0, 0, 800, 487}), QRect(0, 0, 1125, 685));
}

// Every control of the main window by its path of object names, with its
// place in the window.
std::map<QString, QRect> controlsOf(const TForm1& form)
{
    std::map<QString, QRect> controls;
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        // Windows opened as children of the form also turn up in findChildren; comparing window()
        // leaves their controls out.
        if (widget->isHidden() || widget->objectName().isEmpty() || widget->window() != &form)
            continue;
        // Controls that hold others are checked by what they hold.
        if (qobject_cast<TFrame1*>(widget) || widget->objectName() == QLatin1String("GroupBox1"))
            continue;
        // Both boards use the same names inside, so a name alone would let one board overwrite the
        // other in the map. The path keeps them apart, as in Frame12/GroupBox1/SpeedButton1.
        QString path = widget->objectName();
        for (QWidget* parent = widget->parentWidget(); parent && parent != &form; parent = parent->parentWidget())
            path = parent->objectName() + QLatin1Char('/') + path;
        controls[path] = QRect(widget->mapTo(&form, QPoint(0, 0)), widget->size());
    }
    return controls;
}

class ScaledWindowTest : public GameWindowTest {
protected:
    void SetUp() override
    {
        writeGameMedia(folder.path());
        startGame();
        // Icon sizes can be checked only once the cells carry pictures, and the cells have none
        // before a match begins.
        form->btnAgainClick(); // pictures on every cell
        ASSERT_TRUE(errors.boxes.empty());
    }

    // Plays a screen of any size without needing one: the window takes the size first, then the
    // scale that belongs to it.
    void fitTo(TForm1& window, QSize screen)
    {
        window.resize(screen);
        window.applyScale(DesignScale::forScreen(screen));
    }
};

TEST_F(ScaledWindowTest, EveryControlIsOnScreenScaledAndOverlapsOnlyWhereTheDesignDoes)
{
    // Taken before the first fitting, so it holds the places the form starts with.
    const std::map<QString, QRect> design = controlsOf(*form);
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(nameOf(screen.size));
        fitTo(*form, screen.size);
        const std::map<QString, QRect> scaled = controlsOf(*form);
        // A control that vanished or appeared while scaling ends the test here, before the lookups
        // by name.
        ASSERT_EQ(scaled.size(), design.size());
        const QRect window(QPoint(0, 0), screen.size);
        for (const auto& [name, place] : scaled) {
            EXPECT_TRUE(window.contains(place)) << name.toStdString() << " lies off screen";
            if (name == QLatin1String("Label2")) {
                EXPECT_EQ(place.width(), screen.size.width()) << "the banner spans the screen";
            }
        }
        // The index comes from the element's address, so the loop variable must stay a reference
        // into kScreens; a copy would give a meaningless distance.
        const std::size_t at = std::size_t(&screen - std::begin(kScreens));
        for (const Landmark& landmark : kLandmarks) {
            // Also checks the landmark table itself against the real form. at() throws for an
            // unknown path, which the test framework reports as a failure.
            EXPECT_EQ(design.at(QLatin1String(landmark.control)), landmark.design) << landmark.control;
            EXPECT_EQ(scaled.at(QLatin1String(landmark.control)), landmark.onScreen[at]) << landmark.control;
        }
        for (auto a = scaled.begin(); a != scaled.end(); ++a) {
            // Starting after a visits each pair once and leaves out a control with itself.
            for (auto b = std::next(a); b != scaled.end(); ++b) {
                // Some overlaps belong to the design, such as the variants on their frame or
                // neighbouring cells that share a line of pixels. Only pairs that were apart there
                // must stay apart.
                if (!design.at(a->first).intersects(design.at(b->first))) {
                    EXPECT_FALSE(a->second.intersects(b->second))
                        << a->first.toStdString() << " now overlaps " << b->first.toStdString();
                }
            }
        }
        EXPECT_EQ(EditQ(*form)->font().pixelSize(), screen.questionFont);
        EXPECT_EQ(Button3(*form)->font().pixelSize(), screen.openFont);
        // Scaling the main window must reach the statistics window as well, although it has not
        // been shown here.
        EXPECT_EQ(Label1(*statistics)->font().pixelSize(), screen.shootFont);
    }
}

TEST_F(ScaledWindowTest, BackAtTheReferenceScreenTheWindowIsTheDesignPixelForPixel)
{
    const std::map<QString, QRect> design = controlsOf(*form);
    // The detour over a larger screen shows that places are worked out from the design and not
    // from the previous size, where rounding would add up.
    fitTo(*form, {1920, 1080});
    fitTo(*form, {1024, 768});
    std::map<QString, QRect> again = controlsOf(*form);
    // The banner's width follows the window and not the scale, so it is set to the recorded one
    // before the maps are compared.
    again[QStringLiteral("Label2")].setWidth(design.at(QStringLiteral("Label2")).width());
    EXPECT_EQ(again, design);
    // The fixture's pictures are 37 x 37, and at a factor of 1 they keep that size.
    EXPECT_EQ(button(1)->iconSize(), QSize(37, 37));
}

// Where the style puts a button's circle, and where the circle is drawn: the
// smallest box round every pixel left of the caption that is not the background.
struct Circle {
    QRect placed;
    QRect drawn;
};

// Asks the button's own style for the place and then searches a picture of the button for the
// circle itself, since a style can reserve a large place and still draw small.
Circle circleOf(VariantButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.rect = button.rect();
    const QRect placed = button.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, &button);
    const QImage image = button.grab().toImage();
    // The corner pixel serves as background, which works because the circle stands at half height
    // and leaves the corner free.
    const QRgb background = image.pixel(0, 0);
    QRect drawn;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < button.captionRoom().left(); ++x)
            if (image.pixel(x, y) != background)
                drawn |= QRect(x, y, 1, 1);
    return {placed, drawn};
}

TEST_F(ScaledWindowTest, AnswerCirclesGrowWithTheScaleAndTheirCaptionsMoveAside)
{
    // The application's style supplies the unscaled sizes, independent of the style the buttons
    // themselves use.
    const QStyle& platform = *QApplication::style();
    const int designCircle = platform.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth);
    const int designGap = platform.pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    // One number stands for both width and height below, so the platform's circle must be as wide
    // as it is high.
    ASSERT_EQ(platform.pixelMetric(QStyle::PM_ExclusiveIndicatorHeight), designCircle);

    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(nameOf(screen.size));
        fitTo(*form, screen.size);
        // The circle follows the common factor even on wide screens, where the band around it is
        // stretched by the width.
        const int circle = int(std::lround(designCircle * screen.factor));
        const int gap = int(std::lround(designGap * screen.factor));
        for (QRadioButton* radio : {RB1(*form), RB2(*form), RB3(*form)}) {
            auto& button = static_cast<VariantButton&>(*radio);
            SCOPED_TRACE(button.objectName().toStdString());
            const Circle found = circleOf(button);
            EXPECT_EQ(found.placed.width(), circle);
            EXPECT_EQ(found.placed.height(), circle);
            EXPECT_EQ(found.placed.left(), 0);
            // Integer centres of boxes with odd and even heights can differ by one pixel.
            EXPECT_LE(std::abs(found.placed.center().y() - button.rect().center().y()), 1);
            // Drawn as big as placed, not at the platform's size in its corner.
            EXPECT_TRUE(found.placed.contains(found.drawn));
            // Two pixels are allowed for the faint or empty rim that a style may leave around its
            // circle.
            EXPECT_GE(found.drawn.width(), circle - 2);
            EXPECT_GE(found.drawn.height(), circle - 2);
            EXPECT_EQ(button.captionRoom().left(), circle + gap);
            EXPECT_EQ(button.captionRoom().right(), button.rect().right());
        }
    }

    // At the design's scale the circle and the caption are the platform's own.
    fitTo(*form, {1024, 768});
    QStyleOptionButton option;
    option.initFrom(RB1(*form));
    option.rect = RB1(*form)->rect();
    // Compared with what the application's style answers for the same option, without a widget, so
    // nothing of the button's own scaling enters the expected value.
    EXPECT_EQ(RB1(*form)->captionRoom(),
              platform.subElementRect(QStyle::SE_RadioButtonContents, &option, nullptr));
    EXPECT_EQ(circleOf(static_cast<VariantButton&>(*RB1(*form))).placed,
              platform.subElementRect(QStyle::SE_RadioButtonIndicator, &option, nullptr));
}

TEST_F(ScaledWindowTest, CellPicturesAreScaledWithTheirCellsAsTheFileIs)
{
    fitTo(*form, {1920, 1080});
    // 37 x 37 fixture pictures: 52 x 52 at 1.40625, centred on a 58-pixel cell.
    EXPECT_EQ(button(1)->size(), QSize(58, 58));
    EXPECT_EQ(button(1)->iconSize(), QSize(52, 52));
    EXPECT_EQ(picture(1), kFreeColour);

    // A file of another size keeps its own proportions, times the scale:
    // the water of a miss.
    writeBmp(folder.file(QStringLiteral("море.bmp")), Qt::blue, {30, 20});
    click(5);
    // 30 * 1.40625 = 42.2 and 20 * 1.40625 = 28.1. The picture is not stretched to the square
    // cell.
    EXPECT_EQ(button(5)->iconSize(), QSize(42, 28));
    EXPECT_EQ(picture(5), QColor(Qt::blue));

    fitTo(*form, {1280, 720});
    // Pictures already on the board are refitted with the window: 30 * 0.9375 = 28.1 and 20 *
    // 0.9375 = 18.75, which rounds to 19.
    EXPECT_EQ(button(5)->iconSize(), QSize(28, 19));
    EXPECT_EQ(button(1)->iconSize(), QSize(35, 35));
}

TEST_F(ScaledWindowTest, FullScreenTheWindowFitsItselfToItsScreen)
{
    form->showFullScreen();
    const QSize screen = form->screen()->geometry().size();
    // The window system may deliver the new size later, so the test waits for it instead of
    // reading it at once.
    ASSERT_SOON(form->size() == screen) << "the window is " << form->width() << "x" << form->height();
    // No fitTo is called here: the window itself must have picked the scale when its size changed.
    EXPECT_EQ(form->scale(), DesignScale::forScreen(screen));
    EXPECT_EQ(btnBomb(*form)->geometry(), DesignScale::forScreen(screen).rect({8, 688, 1009, 41}));
}

TEST_F(ScaledWindowTest, StatisticsWindowScalesWithTheGameAndStaysCentred)
{
    fitTo(*form, {1920, 1080});
    TForm2& form2 = *statistics;
    form2.ShowStatistics({});
    EXPECT_EQ(form2.size(), QSize(1125, 685));
    // 488 * 1.40625 = 686.25 keeps the picture one pixel taller than the window's 685, as in the
    // design.
    EXPECT_EQ(Image1(form2)->geometry(), QRect(0, 0, 1125, 686));
    EXPECT_EQ(Image1(form2)->pixmap().size(), QSize(1125, 686));
    // Its edges 752 and 784 scale to 1057.5 and 1102.5 and round up to 1058 and 1103, which leaves
    // 22 of the window's 1125 pixels free.
    EXPECT_EQ(lblRb(form2)->geometry(), QRect(1058, 23, 45, 46)); // short of the right edge
    EXPECT_EQ(Label1(form2)->font().pixelSize(), 34);

    // Fitted to the screen it is on, it lies across the middle of it, above
    // the question and its answers where it fits, in the middle otherwise.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The statistics window is already open here, so it must follow a change of scale without
    // being shown anew.
    fitTo(*form, screen.size());
    EXPECT_EQ(Image1(form2)->pixmap().size(), Image1(form2)->size());
    EXPECT_LE(std::abs(form2.frameGeometry().center().x() - screen.center().x()), 1);
    // The top of the question's label in screen coordinates is the line the window should stay
    // above. The expected place depends on the real screen, so the test picks the branch by the
    // height available.
    const int band = Label1(*form)->mapToGlobal(QPoint(0, 0)).y();
    if (form2.frameGeometry().height() <= band - screen.top()) {
        EXPECT_LE(form2.frameGeometry().bottom(), band);
        EXPECT_GE(form2.frameGeometry().top(), screen.top());
    } else {
        EXPECT_LE(std::abs(form2.frameGeometry().center().y() - screen.center().y()), 1);
    }
}

TEST_F(ScaledWindowTest, CellNamesAreLargeEnoughToCallOutAndStandByTheirRowsAndColumns)
{
    for (const QSize screen : {QSize(800, 600), QSize(1024, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(nameOf(screen));
        fitTo(*form, screen);
        const int points = lblPoints1(*form)->font().pixelSize();
        for (TFrame1* frame : {Frame11(*form), Frame12(*form)}) {
            QGroupBox* box = frame->GroupBox1;
            // Inside the board's frame, clear of the marker's stripe along its
            // inner edge and of the cells.
            const int stripe = (box->width() * 3 + 440) / 441;
            const QRect inner = box->rect().adjusted(stripe, stripe, -stripe, -stripe);
            QRect cells;
            // The union of the hundred cells is one rect, so a label is compared with the whole
            // field at once.
            for (int number = 1; number <= 100; ++number)
                cells |= frame->SpeedButton(number)->geometry();

            auto* numbers = box->findChild<QLabel*>(QStringLiteral("Label1"));
            // At least two thirds of the score's letters, written with products to stay in whole
            // numbers: 24 asks for 16.
            EXPECT_GE(numbers->font().pixelSize() * 3, points * 2);
            EXPECT_TRUE(inner.contains(numbers->geometry())) << numbers->geometry().y();
            EXPECT_FALSE(numbers->geometry().intersects(cells));
            // Each number over the middle of its column.
            const QFontMetricsF metrics(numbers->font());
            const QString text = numbers->text();
            int column = 0;
            // The column numbers are one text padded with spaces, so each number's place has to be
            // worked out from the widths of the characters before it.
            for (qsizetype at = 0; at < text.size(); ++at) {
                if (text.at(at) == QLatin1Char(' '))
                    continue;
                const qsizetype end = text.indexOf(QLatin1Char(' '), at) < 0 ? text.size() : text.indexOf(QLatin1Char(' '), at);
                ++column;
                // The label's left edge, plus the text before the number, plus half the number
                // itself. This takes the text to start at the label's left edge.
                const qreal middle = numbers->x() + metrics.horizontalAdvance(text.left(at))
                                     + metrics.horizontalAdvance(text.mid(at, end - at)) / 2;
                const QRect cell = frame->SpeedButton(column)->geometry();
                // A sixth of the cell's width to either side, about 7 pixels for a cell of 41.
                EXPECT_LE(std::abs(middle - cell.center().x()), cell.width() / 6.0) << "column " << column;
                // Jumps behind the number, so the two digits of 10 count as one column.
                at = end;
            }
            EXPECT_EQ(column, 10);

            for (int row = 1; row <= 10; ++row) {
                SCOPED_TRACE(row);
                // Exactly one label per row: findChild alone would not notice a second one with
                // the same name.
                const auto letters = box->findChildren<QLabel*>(QStringLiteral("Label%1").arg(row + 1));
                ASSERT_EQ(letters.size(), 1);
                const QLabel* letter = letters.first();
                EXPECT_GE(letter->font().pixelSize() * 3, points * 2);
                EXPECT_TRUE(inner.contains(letter->geometry()));
                EXPECT_FALSE(letter->geometry().intersects(cells));
                EXPECT_GE(letter->width(), QFontMetrics(letter->font()).horizontalAdvance(letter->text()));
                // The first cell of the row, for example button 31 for row 4.
                const QRect cell = frame->SpeedButton((row - 1) * 10 + 1)->geometry();
                EXPECT_LE(std::abs(letter->geometry().center().y() - cell.center().y()), 2);
            }
        }
    }
}

// Whether a label shows its text whole on one line in its own room.
::testing::AssertionResult shownWhole(const QLabel& label)
{
    // Compares the width the text needs in its current font with the room inside the label's frame
    // and margins. The failure text names both, so a cut caption can be judged from the log.
    const int width = QFontMetrics(label.font()).horizontalAdvance(label.text());
    if (width <= label.contentsRect().width())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << label.objectName().toStdString() << " «" << label.text().toStdString()
                                         << "» needs " << width << " px, has " << label.contentsRect().width();
}

TEST_F(ScaledWindowTest, ScoresAndTheStatisticsCaptionsAreWholeOnEveryScreen)
{
    for (const QSize screen : {QSize(800, 600), QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080)}) {
        // Covers captions with one digit and with two, which need different widths.
        for (const int points : {0, 19, 20}) {
            SCOPED_TRACE(nameOf(screen) + ", " + std::to_string(points) + " points");
            fitTo(*form, screen);
            // Goes through the view, so the labels hold the full caption the game itself would
            // write.
            for (const Player player : {Player::One, Player::Two})
                view().pointsChanged(player, points);
            statistics->ShowStatistics({20, 20, points, points});
            const QRect window(QPoint(0, 0), screen);
            for (QLabel* label : {lblPoints1(*form), lblPoints2(*form)}) {
                EXPECT_TRUE(shownWhole(*label));
                EXPECT_TRUE(window.contains(label->geometry()));
                // In the design's letters wherever they fit.
                EXPECT_GE(label->font().pixelSize(), form->scale().fontPixels(24) - 1) << label->objectName().toStdString();
            }
            // Clear of the move labels, the commands and the name being typed.
            for (QWidget* other : std::initializer_list<QWidget*>{
                     lblHod2(*form), Button2(*form), Frame12(*form), form->findChild<QLabel*>(QStringLiteral("TypedCellName"))}) {
                QRect place = other->geometry();
                // Checked against the whole room for the typed name, not the label's present size.
                // The score's label ends at 8 + 230 = 238 in the design and this room starts at
                // 240.
                if (other == form->findChild<QLabel*>(QStringLiteral("TypedCellName")))
                    place = form->scale().rect({240, 38, 208, 56});
                EXPECT_FALSE(lblPoints1(*form)->geometry().intersects(place)) << other->objectName().toStdString();
            }
            EXPECT_FALSE(lblPoints2(*form)->geometry().intersects(Button2(*form)->geometry()));
            // The same room beside the second board: that score ends at 464 + 230 = 694, two
            // pixels before 696.
            EXPECT_FALSE(lblPoints2(*form)->geometry().intersects(form->scale().rect({696, 38, 208, 56})));
            for (QLabel* label : {Label1(*statistics), Label2(*statistics), Label3(*statistics), Label4(*statistics),
                                  lblRa(*statistics), lblRb(*statistics), lblBallsa(*statistics),
                                  lblBallsb(*statistics)})
                EXPECT_TRUE(shownWhole(*label));
        }
    }
}

} // namespace
} // namespace tarvella::testing
