// Named teams wherever the game calls a side, whole at 1024 x 768 and 1920 x 1080; the game's own texts without names.
#include "CaseName.h"
#include "DesignScale.h"
#include "GameFixture.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTest>
#include <QToolButton>

#include <optional>
#include <vector>

namespace tarvella::testing {
namespace {

// Twenty of the widest letters, and a name a class would choose.
const std::string kWidest = QString(TeamNames::kMaxLength, QChar(u'Ж')).toStdString();
// Exactly 20 characters, the longest name allowed; TheEndNamesTheWinner asserts this before using
// it.
const std::string kLongName = "Команда знатоков 7 Б";

// Reads the name a screen reader gets, the one place where a cell says whose board it is on.
QString cellName(const TForm1& form, int cell)
{
    return form.cellButton(cell)->accessibleName();
}

// Whether a label shows its text whole on one line in its own room.
::testing::AssertionResult shownWhole(const QLabel& label)
{
    // Measures the text as a single line in the label's current font, so it has to be called after
    // names and scale are set. The height may exceed the room by two pixels, the width by none.
    const int width = QFontMetrics(label.font()).horizontalAdvance(label.text());
    if (width <= label.contentsRect().width() && QFontMetrics(label.font()).height() <= label.contentsRect().height() + 2)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << label.objectName().toStdString() << " «" << label.text().toStdString()
                                         << "» needs " << width << " px, has " << label.contentsRect().width();
}

// Plays on the usual game window and reads the names back from two windows: the form with its move
// and score labels, and the statistics window with its captions and outcome.
class TeamNamesTest : public GameWindowTest {
protected:
    void SetUp() override
    {
        writeGameMedia(folder.path());
        startGame();
    }

    // Sets the window's size and the scale from the same screen size. Geometry and fonts read
    // before this call belong to the previous scale.
    void fitTo(QSize screen)
    {
        form->resize(screen);
        form->applyScale(DesignScale::forScreen(screen));
    }

    // Player 1 hits every ship and answers every question right: 20 : 0.
    void winOnTheLeftBoard()
    {
        // Questions come up in order, so the hit at index i opens question i + 1. A right answer
        // keeps the move, which lets one side sink the whole fleet without a turn of the other.
        const std::vector<int> ships = fixedShipCells(1);
        for (std::size_t i = 0; i < ships.size(); ++i) {
            click(ships[i]);
            answer(rightVariant(static_cast<int>(i) + 1));
        }
        // Stops before the statistics window is opened if a point went missing on the way.
        ASSERT_EQ(form->matchState().Points1, 20);
        clickWidget(Button2(*form));
    }

    // The order matters: WithoutNamesEveryTextPlaceAndLetterIsTheGamesOwn picks entries by index,
    // such as 0 for the first move label, 4 for the first caption and 8 for the outcome.
    std::vector<QLabel*> namedLabels() const
    {
        return {lblHod1(*form),       lblHod2(*form),       lblPoints1(*form),    lblPoints2(*form),
                Label1(*statistics),  Label2(*statistics),  Label3(*statistics),  Label4(*statistics),
                lblOutcome(*statistics)};
    }
};

TEST_F(TeamNamesTest, NamesStandInEveryTextThatCallsASide)
{
    form->setTeamNames({"Синие", "Красные"});
    EXPECT_EQ(lblHod1(*form)->text(), QStringLiteral("Ход: Синие"));
    EXPECT_EQ(lblHod2(*form)->text(), QStringLiteral("Ход: Красные"));
    EXPECT_EQ(lblPoints1(*form)->text(), QStringLiteral("Синие — очков: 0"));
    EXPECT_EQ(lblPoints2(*form)->text(), QStringLiteral("Красные — очков: 0"));
    // cellAt takes board, column and row: column 2, row 7 reads Б7. The column letters leave out
    // Й, so the tenth is К.
    EXPECT_EQ(cellName(*form, cellAt(1, 2, 7)), QStringLiteral("Поле: Синие, Б7, не обстреляна"));
    EXPECT_EQ(cellName(*form, cellAt(2, 10, 10)), QStringLiteral("Поле: Красные, К10, не обстреляна"));

    click(fixedShipCells(1)[0]);
    answer(rightVariant(1));
    EXPECT_EQ(lblPoints1(*form)->text(), QStringLiteral("Синие — очков: 1"));
    EXPECT_EQ(cellName(*form, fixedShipCells(1)[0]), QStringLiteral("Поле: Синие, А1, отвечено"));
    // A miss passes the move, so the second team's move label must be the one shown.
    click(kWaterCell);
    EXPECT_TRUE(moveLabelShown(*form, 2));
    EXPECT_EQ(cellName(*form, kWaterCell), QStringLiteral("Поле: Синие, Е3, вода"));

    clickWidget(Button2(*form));
    EXPECT_EQ(Label1(*statistics)->text(), QStringLiteral("Синие — попаданий"));
    EXPECT_EQ(Label2(*statistics)->text(), QStringLiteral("Красные — попаданий"));
    EXPECT_EQ(Label3(*statistics)->text(), QStringLiteral("Синие — очков"));
    EXPECT_EQ(Label4(*statistics)->text(), QStringLiteral("Красные — очков"));
    // One hit and one point against none: no board is cleared, so the team is ahead and has not
    // won.
    EXPECT_EQ(lblOutcome(*statistics)->text(), QStringLiteral("Впереди: Синие"));

    // Names changed with the window open: it says the new ones at once.
    form->setTeamNames({"", "7 Б"});
    // An empty name falls back to the player's number while the other side keeps its new name, so
    // the two sides are handled separately.
    EXPECT_EQ(Label1(*statistics)->text(), QStringLiteral("Игрок 1 — попаданий"));
    EXPECT_EQ(Label4(*statistics)->text(), QStringLiteral("7 Б — очков"));
    EXPECT_EQ(lblOutcome(*statistics)->text(), QStringLiteral("Впереди: Игрок 1"));
    EXPECT_EQ(lblPoints1(*form)->text(), QStringLiteral("Игрок 1 — очков: 1"));
    EXPECT_EQ(lblHod2(*form)->text(), QStringLiteral("Ход: 7 Б"));
    EXPECT_EQ(cellName(*form, cellAt(2, 10, 10)), QStringLiteral("Поле: 7 Б, К10, не обстреляна"));
}

TEST_F(TeamNamesTest, TheEndNamesTheWinner)
{
    ASSERT_EQ(QString::fromStdString(kLongName).size(), TeamNames::kMaxLength);
    form->setTeamNames({kLongName, "Красные"});
    winOnTheLeftBoard();
    EXPECT_EQ(lblOutcome(*statistics)->text(), QStringLiteral("Победа: ") + QString::fromStdString(kLongName));
    EXPECT_EQ(lblPoints1(*form)->text(), QString::fromStdString(kLongName) + QStringLiteral(" — очков: 20"));
}

// What each label shows and where, in which letters.
struct LabelLook {
    QString text;
    QRect place;
    QFont font;
    // Compares text, place and font together, so two whole snapshots can be checked with one
    // EXPECT_EQ.
    bool operator==(const LabelLook&) const = default;
};

// GoogleTest finds this through the type's namespace and uses it in failure messages. It prints
// just the font's pixel size, though equality compares the whole font.
void PrintTo(const LabelLook& look, std::ostream* out)
{
    *out << "«" << look.text.toStdString() << "» at " << look.place.x() << "," << look.place.y() << " "
         << look.place.width() << "x" << look.place.height() << ", " << look.font.pixelSize() << " px";
}

TEST_F(TeamNamesTest, WithoutNamesEveryTextPlaceAndLetterIsTheGamesOwn)
{
    // One answered hit gives the labels a score and a leader, and leaves an untouched cell on the
    // other board to compare with.
    click(fixedShipCells(1)[0]);
    answer(rightVariant(1));
    clickWidget(Button2(*form));
    // Takes a snapshot of the nine labels followed by two cell names, at indices 9 and 10. Cells
    // get an empty place and a default font, so only their text counts.
    const auto looks = [this] {
        std::vector<LabelLook> seen;
        for (QLabel* label : namedLabels())
            seen.push_back({label->text(), label->geometry(), label->font()});
        for (int cell : {fixedShipCells(1)[0], cellAt(2, 1, 1)})
            seen.push_back({cellName(*form, cell), {}, {}});
        return seen;
    };
    const std::vector<LabelLook> unnamed = looks();
    // The expected font is read from the label itself, so this line settles text and place; the
    // letter size is checked separately below.
    EXPECT_EQ(unnamed[0], (LabelLook{QStringLiteral("Ход игрока 1"), {8, 40, 162, 29}, lblHod1(*form)->font()}));
    EXPECT_EQ(lblHod1(*form)->font().pixelSize(), 24);
    EXPECT_EQ(unnamed[2].text, QStringLiteral("Набрано очков: 1"));
    EXPECT_EQ(unnamed[2].place, QRect(8, 64, 230, 29));
    EXPECT_EQ(unnamed[4].text, QStringLiteral("Попаданий игрока 1"));
    EXPECT_EQ(unnamed[6].text, QStringLiteral("Набрано очков игроком 1"));
    EXPECT_EQ(unnamed[8].text, QStringLiteral("Впереди игрок 1"));
    EXPECT_EQ(unnamed[9].text, QStringLiteral("Поле игрока 1, А1, отвечено"));
    EXPECT_EQ(unnamed[10].text, QStringLiteral("Поле игрока 2, А1, не обстреляна"));

    for (const QSize screen : {QSize(1024, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(screen.width());
        fitTo(screen);
        // Taken again for each screen, because scaling changes places and fonts.
        const std::vector<LabelLook> before = looks();
        form->setTeamNames({kWidest, kWidest});
        // The longest names must visibly change something; otherwise finding the old look after
        // clearing them would show nothing.
        EXPECT_NE(looks(), before);
        form->setTeamNames({});
        EXPECT_EQ(looks(), before);
    }
}

// The name becomes part of the test's name, where GoogleTest accepts only letters, digits and
// underscores; that is why it is separate from the team names.
struct NamePair {
    const char* name;
    TeamNames names;
};

void PrintTo(const NamePair& pair, std::ostream* out) { *out << pair.name; }

class LongNames : public TeamNamesTest, public ::testing::WithParamInterface<NamePair> {};

TEST_P(LongNames, AreWholeInEveryLabelOnBothScreens)
{
    form->setTeamNames(GetParam().names);
    // The win gives two-digit figures and puts the left team's name into the outcome line, so the
    // labels are checked with long contents.
    winOnTheLeftBoard();
    for (const QSize screen : {QSize(1024, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(std::to_string(screen.width()) + "x" + std::to_string(screen.height()));
        fitTo(screen);
        const QRect window(QPoint(0, 0), screen);
        // Read after fitTo, so that it is the size belonging to the current screen.
        const QRect statisticsWindow(QPoint(0, 0), statistics->size());
        for (QLabel* label : namedLabels()) {
            EXPECT_TRUE(shownWhole(*label));
            // The labels come from two windows, and each is held against the bounds of its own.
            EXPECT_TRUE((label->window() == form.get() ? window : statisticsWindow).contains(label->geometry()))
                << label->objectName().toStdString() << " leaves its window";
            // Small letters only for the widest names, and never unreadable.
            const int least = form->scale().fontPixels(GetParam().names.one == kWidest ? 12 : 15);
            EXPECT_GE(label->font().pixelSize(), least) << label->objectName().toStdString();
        }
        // Each side's labels stay in their own half, clear of the commands.
        for (QLabel* left : {lblHod1(*form), lblPoints1(*form)})
            for (QWidget* other : std::initializer_list<QWidget*>{lblHod2(*form), lblPoints2(*form), Frame11(*form)})
                EXPECT_FALSE(left->geometry().intersects(other->geometry()))
                    << left->objectName().toStdString() << " overlaps " << other->objectName().toStdString();
        for (QLabel* right : {lblHod2(*form), lblPoints2(*form)})
            for (QWidget* other : std::initializer_list<QWidget*>{Button2(*form), btnAgain(*form), Frame12(*form)})
                EXPECT_FALSE(right->geometry().intersects(other->geometry()))
                    << right->objectName().toStdString() << " overlaps " << other->objectName().toStdString();
        // Each caption ends before its figure.
        EXPECT_LT(Label1(*statistics)->geometry().right(), lblRa(*statistics)->geometry().left());
        EXPECT_LT(Label2(*statistics)->geometry().right(), lblRb(*statistics)->geometry().left());
        EXPECT_LT(Label3(*statistics)->geometry().right(), lblBallsa(*statistics)->geometry().left());
        EXPECT_LT(Label4(*statistics)->geometry().right(), lblBallsb(*statistics)->geometry().left());
    }
}

// The long name stands on either side in turn, beside an unnamed team and beside a short name, so
// a fit that works for one side alone is caught.
INSTANTIATE_TEST_SUITE_P(Cases, LongNames,
                         ::testing::Values(NamePair{"widestLettersOnBothSides", {kWidest, kWidest}},
                                           NamePair{"aClassNameBesideNone", {kLongName, ""}},
                                           NamePair{"aClassNameOnTheRight", {"Синие", kLongName}}),
                         testcases::ByName());

TEST_F(TeamNamesTest, TheKeptMatchIsOfferedWithTheTeamsNames)
{
    // Both forms get this same path, which is how the second one finds the match left by the
    // first.
    const QString keptFile = folder.file(QStringLiteral("interrupted-match.txt"));
    // Replaces the fixture's window with one that uses the kept file. The new form is built before
    // the assignment destroys the old one, and the names are set on each form anew.
    const auto start = [&](std::unique_ptr<RandomSource> random) {
        statistics.reset();
        form = std::make_unique<TForm1>(dialogs, errors, std::move(random), nullptr, keptFile);
        attachClassroom(*form);
        form->setTeamNames({"Синие", "Красные"});
        form->show();
    };
    start(std::make_unique<FixedFleet>());
    // A miss leaves the score at 0 : 0 and passes the move, which is why the offer names the
    // second team as next.
    click(kWaterCell);
    start(std::make_unique<FixedFleet>());
    // Stays empty if no message box turns up, and then the comparison at the end fails.
    std::optional<QString> offer;
    // Must be scheduled before offerKeptMatch, which waits in the box's own event loop. The
    // callback runs inside that loop, copies the text and rejects the box so that the call can
    // return.
    QTimer::singleShot(0, form.get(), [&offer] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            offer = box->text();
            box->reject();
        }
    });
    form->offerKeptMatch();
    EXPECT_EQ(offer, QStringLiteral("Продолжить прерванную игру? Синие — Красные, счёт 0 : 0, ход: Красные."));
}

} // namespace
} // namespace tarvella::testing
