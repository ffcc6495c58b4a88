// A match interrupted and offered back at the next start, the bank's name on screen, and what is never kept.
#include "BankFile.h"
#include "BoardMarker.h"
#include "CaseName.h"
#include "ClockRandom.h"
#include "DesignScale.h"
#include "FailureText.h"
#include "GameFixture.h"
#include "KeptMatch.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QTest>
#include <QToolButton>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace tarvella::testing {
namespace {

// What the class sees of a match, and the state behind it.
struct Screen {
    // Cells are numbered from 1, so slot 0 stays empty in both snapshots and does not affect the
    // comparison.
    std::array<QString, kCellCount + 1> pictures;
    QString points1, points2, question, banner, statisticsBank;
    std::array<QString, 3> captions;
    std::array<bool, 3> variantsEnabled{};
    bool move1 = false, move2 = false, board1 = false, board2 = false, again = false;
    int checked = 0;
    int framed = 0; // the board the frame marks, 0 for none
    BoardGrid Board1, Board2;
    std::array<std::uint8_t, kCellCount + 1> CellFree{};
    int ShipCellsLeft1 = 0, ShipCellsLeft2 = 0, GameOn = 0, AnswerPending = 0, Points1 = 0, Points2 = 0,
        CurrentQuestion = 0, CurrentCell = 0;
    // Compares the fields one by one, so a field added here also has to be filled in screen();
    // left at its default, it would be equal on both sides and prove nothing.
    bool operator==(const Screen&) const = default;
};

// gtest calls this when a comparison fails. It prints a selection, so two screens that read the
// same here may still differ in pictures, captions, boards or free cells. With neither move label
// shown it prints move 1.
void PrintTo(const Screen& screen, std::ostream* out)
{
    *out << "points " << screen.Points1 << ":" << screen.Points2 << ", move " << (screen.move2 ? 2 : 1)
         << ", checked " << screen.checked << ", question «" << screen.question.toStdString() << "», pending " << screen.AnswerPending << ", banner «"
         << screen.banner.toStdString() << "»";
}

// The offer box as it came up, and the key that answered it.
struct Offer {
    QString text;
    QStringList buttons;
    QString defaultButton;
};

class InterruptedMatchTest : public GameWindowTest {
protected:
    // Writes the media but opens no window, so a test can still remove a bank, queue box replies
    // or change keptFile before it calls start().
    void SetUp() override { writeGameMedia(folder.path()); }

    // Starts as the program does, with the kept match's file; a fixed fleet
    // for the first run, the clock's for the ones after, so that a match put
    // back is not mistaken for a new one on the same fleet.
    void start(bool fixedFleet = true)
    {
        std::unique_ptr<RandomSource> random;
        if (fixedFleet)
            random = std::make_unique<FixedFleet>();
        else
            random = std::make_unique<ClockRandom>();
        // "Снова" mid-match is answered "Да".
        form = std::make_unique<TForm1>(dialogs, errors, std::move(random), nullptr, keptFile);
        attachClassroom(*form);
        statistics = std::make_unique<TForm2>();
        // The form gets a bare pointer; the fixture keeps owning the statistics window.
        form->setStatisticsWindow(statistics.get());
        form->show();
    }

    // The window gone without a word, as a killed program's is: what it
    // kept is on disk already.
    void restart(std::optional<Qt::Key> answer = Qt::Key_Return)
    {
        // Both windows go before start() builds new ones. The assignment inside start() constructs
        // the new form first and destroys the old one after, so without these resets two forms
        // would share the kept file for a moment.
        statistics.reset();
        form.reset();
        start(false);
        // Overwritten by each restart, so a test reads the offer of its latest one.
        offer = answerOfferWith(answer);
    }

    // Runs the start's offer; a box that comes up is answered with the key.
    std::optional<Offer> answerOfferWith(std::optional<Qt::Key> key)
    {
        std::optional<Offer> seen;
        // Armed before the offer is made, because a modal box runs its own event loop inside
        // offerKeptMatch() and control would not come back here to press a key. The zero timer
        // fires within that loop.
        QTimer::singleShot(0, form.get(), [&seen, key] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // With no box up there is nothing to answer, and seen stays empty: the caller reads
            // that as no offer made.
            if (box == nullptr)
                return;
            Offer shown{box->text(), {}, box->defaultButton() ? box->defaultButton()->text() : QString()};
            for (QAbstractButton* button : box->buttons())
                shown.buttons << button->text();
            seen = shown;
            // Either branch has to close the box, or its loop would keep offerKeptMatch() from
            // returning. Return takes the default button, Escape the rejecting one, and no key at
            // all rejects the box directly.
            if (key)
                QTest::keyClick(box, *key);
            else
                box->reject();
        });
        form->offerKeptMatch();
        return seen;
    }

    // Reads the widgets first and the match state second, so one comparison covers both what is
    // drawn and what the next shot will be judged by. Needs start() to have run, as it uses the
    // form and the statistics window.
    Screen screen() const
    {
        Screen s;
        for (int cell = 1; cell <= kCellCount; ++cell) {
            const QColor colour = picture(cell);
            // An invalid colour means the cell has no picture yet; it is stored as an empty
            // string, so it differs from any real colour name.
            s.pictures[static_cast<std::size_t>(cell)] = colour.isValid() ? colour.name() : QString();
        }
        s.points1 = lblPoints1(*form)->text();
        s.points2 = lblPoints2(*form)->text();
        s.question = EditQ(*form)->text();
        s.banner = Label2(*form)->text();
        s.statisticsBank = control<QLabel>(*statistics, "lblBank")->text();
        const VariantButton* variants[] = {RB1(*form), RB2(*form), RB3(*form)};
        for (std::size_t i = 0; i < 3; ++i) {
            s.captions[i] = variants[i]->text();
            s.variantsEnabled[i] = variants[i]->isEnabled();
        }
        s.move1 = moveLabelShown(*form, 1);
        s.move2 = moveLabelShown(*form, 2);
        s.board1 = boardEnabled(*form, 1);
        s.board2 = boardEnabled(*form, 2);
        s.again = !btnAgain(*form)->isHidden();
        const QWidget* marked = form->findChild<BoardMarker*>()->markedBoard();
        // No marked board gives 0, the left frame's box gives 1, and anything else counts as the
        // right board, 2.
        s.framed = marked == nullptr ? 0 : marked == Frame11(*form)->GroupBox1 ? 1 : 2;
        s.checked = checkedVariant(*form);
        const MatchState& m = form->matchState();
        s.Board1 = m.Board1;
        s.Board2 = m.Board2;
        s.CellFree = m.CellFree;
        s.ShipCellsLeft1 = m.ShipCellsLeft1;
        s.ShipCellsLeft2 = m.ShipCellsLeft2;
        s.GameOn = m.GameOn;
        s.AnswerPending = m.AnswerPending;
        s.Points1 = m.Points1;
        s.Points2 = m.Points2;
        s.CurrentQuestion = m.CurrentQuestion;
        s.CurrentCell = m.CurrentCell;
        return s;
    }

    void openBank(const QString& file)
    {
        // The handler outlives this call and stays in place until the next openBank(), so it holds
        // the file name by value. An empty name plays a cancelled dialog.
        dialogs.openDialog = [file](QFileDialog& dialog) {
            if (file.isEmpty())
                return int(QDialog::Rejected);
            dialog.selectFile(file);
            return int(QDialog::Accepted);
        };
        clickWidget(Button3(*form));
    }

    // With no text for one question, when one is given.
    QString writeHistoryBank(int unfilledQuestion = 0)
    {
        const QString path = folder.file(QStringLiteral("История, 7 класс.sb"));
        qb::QuestionBank bank = makeBank("История");
        // 0 stands for no gap, as questions are counted from 1. Number 3, for example, is the one
        // asked by the third ship cell of the left board.
        if (unfilledQuestion != 0)
            bank[unfilledQuestion].QuestionText.clear();
        qb::writeBankFile(path.toStdString(), bank);
        return path;
    }

    // Looks at the file's existence alone; whether its content is usable shows at the next
    // restart.
    bool kept() const { return QFile::exists(keptFile); }

    // What the class sees, as pixels: from the banner to the foot of the
    // boards (labels and boards), "Снова" and the question line. Left out:
    // the variants, as a choice checked after an answer is not kept, and
    // "Отменить", as a match put back starts a history of its own.
    std::vector<QImage> crops() const
    {
        const QRect boards(QPoint(0, 0), Frame12(*form)->geometry().bottomRight());
        return {form->grab(boards).toImage(), form->grab(btnAgain(*form)->geometry()).toImage(),
                form->grab(EditQ(*form)->geometry()).toImage()};
    }

    // Every hit on a board answered right, the last one's question left
    // waiting; the move is the board's player's.
    void hitEveryShip(int board = 1)
    {
        const std::vector<int> ships = fixedShipCells(board);
        // Questions run on from board to board: 1 to 20 for the left ships, 21 to 40 for the right
        // ones.
        const int firstQuestion = (board - 1) * 20 + 1;
        for (std::size_t i = 0; i < ships.size(); ++i) {
            // Answers the previous hit's question before the next shot. On board 2 the pass with i
            // = 1 answers question 21 and then hits the second ship; the last pass answers 39 and
            // leaves 40 waiting. The caller must see to it that the board's player has the move
            // and no question waits.
            if (i > 0)
                answer(rightVariant(firstQuestion + static_cast<int>(i) - 1));
            click(ships[i]);
        }
    }

    // The window is given this path in start(), so a test that wants another place has to set it
    // before that.
    QString keptFile = folder.file(QStringLiteral("interrupted-match.txt"));
    std::optional<Offer> offer;
};

struct Step {
    const char* name;
    // Takes the base fixture because StepsOfAMatch is itself declared in terms of Step and cannot
    // be named yet; steps() casts back to it.
    std::function<void(InterruptedMatchTest&)> play;
    // UTF-8 text of the score and the move alone; the test puts the common opening words in front
    // of it.
    const char* question; // the offer's text
};

// Makes gtest name the step in its messages instead of dumping the struct's bytes.
void PrintTo(const Step& step, std::ostream* out) { *out << step.name; }

// Friends of the fixture's protected helpers, for the table below.
class StepsOfAMatch : public InterruptedMatchTest, public ::testing::WithParamInterface<Step> {
public:
    using InterruptedMatchTest::answer;
    using InterruptedMatchTest::click;
    using InterruptedMatchTest::clickWidget;
    using InterruptedMatchTest::hitEveryShip;
    using InterruptedMatchTest::openBank;
    using InterruptedMatchTest::writeHistoryBank;
    TForm1& window() { return *form; }
};

const std::vector<Step>& steps()
{
    // The cast holds because the parameterised test passes its own object, which is a
    // StepsOfAMatch. Calling a step with a plain InterruptedMatchTest would be undefined
    // behaviour.
    const auto self = [](InterruptedMatchTest& test) -> StepsOfAMatch& { return static_cast<StepsOfAMatch&>(test); };
    // Built on the first call, so it is ready whenever gtest asks for the parameters. The closures
    // live as long as the table, which is why they copy self instead of referring to it.
    static const std::vector<Step> table = {
        {"miss", [self](auto& t) { self(t).click(kWaterCell); }, "Счёт 0 : 0, ход игрока 2."},
        {"hit_with_its_question_waiting", [self](auto& t) { self(t).click(fixedShipCells(1)[0]); },
         "Счёт 0 : 0, ход игрока 1."},
        {"right_answer",
         [self](auto& t) {
             self(t).click(fixedShipCells(1)[0]);
             self(t).answer(rightVariant(1));
         },
         "Счёт 1 : 0, ход игрока 1."},
        {"wrong_answer",
         [self](auto& t) {
             // Player 1 has to miss first: that passes the move, and the right board takes shots
             // only from then on.
             self(t).click(kWaterCell);
             self(t).click(fixedShipCells(2)[4]);
             // Turns the right variant into a wrong one whichever it is: 1 gives 2, 2 gives 3, 3
             // gives 1. Question 25 belongs to the fifth right ship, 20 + 5.
             self(t).answer(rightVariant(25) % 3 + 1);
         },
         "Счёт 0 : 0, ход игрока 1."},
        {"the_last_hit", [self](auto& t) { self(t).hitEveryShip(); }, "Счёт 19 : 0, ход игрока 1."},
        // The last question is the one who hit it to answer.
        {"the_last_hit_by_player_2",
         [self](auto& t) {
             self(t).click(kWaterCell);
             self(t).hitEveryShip(2);
         },
         "Счёт 0 : 19, ход игрока 2."},
        {"again_then_a_shot",
         [self](auto& t) {
             // Earns a point that the new match must lose: the offer expected below is 0 : 0, not
             // 1 : 0.
             self(t).click(fixedShipCells(1)[0]);
             self(t).answer(rightVariant(1));
             self(t).openBank(QString()); // leaves "Снова" to press
             self(t).clickWidget(btnAgain(self(t).window()));
             self(t).click(kWaterCell);
         },
         "Счёт 0 : 0, ход игрока 2."},
        {"open_with_a_question_waiting",
         [self](auto& t) {
             self(t).click(fixedShipCells(1)[2]);
             self(t).openBank(self(t).writeHistoryBank());
         },
         "Счёт 0 : 0, ход игрока 1."},
        // The bank opened left the waiting question unfilled: its line says so.
        {"unfilled_after_open",
         [self](auto& t) {
             // The third ship asks question 3, the very one that the bank opened next leaves
             // empty.
             self(t).click(fixedShipCells(1)[2]);
             self(t).openBank(self(t).writeHistoryBank(3));
             self(t).answer(1);
         },
         "Счёт 0 : 0, ход игрока 1."},
        // An unfilled question hit while the one answered before still shows.
        {"unfilled_after_an_answer",
         [self](auto& t) {
             // Question 1 is filled and scores the point; question 2, asked by the second ship, is
             // the empty one, so the score offered stays at 1 : 0.
             self(t).openBank(self(t).writeHistoryBank(2));
             self(t).click(fixedShipCells(1)[0]);
             self(t).answer(rightVariant(1));
             self(t).click(fixedShipCells(1)[1]);
         },
         "Счёт 1 : 0, ход игрока 1."},
    };
    return table;
}

// Plays one step, takes a snapshot, drops the window and compares the match put back with it, in
// state and in pixels. Then it plays one more shot and does it again, since a restored match has
// to go on being kept like a fresh one.
TEST_P(StepsOfAMatch, RestartedGameOffersTheMatchAsTheClassSawIt)
{
    start();
    GetParam().play(*this);
    ASSERT_TRUE(kept());
    Screen before = screen();
    // A choice left checked after an answer is not kept: the next question
    // unchecks it anyway.
    before.checked = 0;
    // Has to be taken now: restart() destroys the window these pixels come from.
    const std::vector<QImage> seen = crops();

    restart(Qt::Key_Return);
    ASSERT_TRUE(offer.has_value()) << "no offer";
    EXPECT_EQ(offer->text, QStringLiteral("Продолжить прерванную игру? ") + QString::fromUtf8(GetParam().question));
    EXPECT_EQ(offer->buttons, (QStringList{QStringLiteral("Продолжить"), QStringLiteral("Новая игра")}));
    EXPECT_EQ(offer->defaultButton, QStringLiteral("Продолжить"));
    // The restarted game was built on the clock's fleet, so equal boards here mean that the fleet
    // came from the kept file.
    EXPECT_EQ(screen(), before);
    EXPECT_TRUE(crops() == seen) << "the match put back shows other pixels than the one played";
    // Another screen and back: the same pixels again.
    const DesignScale scale = form->scale();
    // Goes to another scale and returns to the one read beforehand, which shows that the restored
    // pictures and labels survive a new layout.
    form->applyScale(DesignScale::forScreen({1920, 1080}));
    form->applyScale(scale);
    EXPECT_TRUE(crops() == seen) << "the match shows other pixels after a change of screen";
    // The frame is where the move is: on the board of the move label shown.
    EXPECT_EQ(before.framed, before.move1 ? 1 : before.move2 ? 2 : 0);
    EXPECT_TRUE(errors.boxes.empty()) << errors.texts().join('\n').toStdString();
    // A path that is already absolute comes back unchanged. A relative one would differ, and would
    // depend on the folder the next start runs in.
    EXPECT_EQ(form->bank().path, QFileInfo(QString::fromStdString(form->bank().path)).absoluteFilePath().toStdString());

    // Played on, then interrupted again: offered again, as far as it got.
    if (form->matchState().GameOn == 0)
        return;
    // The choice may be right or wrong, and a wrong one passes the move; the board to shoot at is
    // therefore worked out after it.
    if (form->matchState().AnswerPending == 1)
        answer(1);
    const int board = moveLabelShown(*form, 1) ? 1 : 2;
    int cell = cellAt(board, 1, 1);
    // Walks up the cell numbers from the board's first cell to one not yet shot at. It relies on
    // the running match having such a cell on the board to move.
    while (form->matchState().CellFree[static_cast<std::size_t>(cell)] == 0)
        ++cell;
    click(cell);
    // Proves that the shot was taken; otherwise the second restart would merely repeat the first
    // comparison.
    ASSERT_EQ(form->matchState().CellFree[static_cast<std::size_t>(cell)], 0);
    Screen later = screen();
    later.checked = 0;
    restart(Qt::Key_Return);
    ASSERT_TRUE(offer.has_value());
    EXPECT_EQ(screen(), later);
}

INSTANTIATE_TEST_SUITE_P(EachKindOfStep, StepsOfAMatch, ::testing::ValuesIn(steps()),
                         testcases::ByName());

TEST_F(InterruptedMatchTest, EscapeStartsANewMatchAndForgetsTheKeptOne)
{
    // The miss gives the move to player 2, so a move back with player 1 further down shows a new
    // match and not the old one.
    start();
    click(kWaterCell);
    restart(Qt::Key_Escape);
    ASSERT_TRUE(offer.has_value());
    EXPECT_FALSE(kept());
    EXPECT_TRUE(moveLabelShown(*form, 1));
    for (int cell = 1; cell <= kCellCount; ++cell)
        ASSERT_FALSE(picture(cell).isValid()) << "cell " << cell << " kept its picture";
    EXPECT_EQ(form->matchState().CellFree[kWaterCell], 1);
    // A second start finds no file and so makes no offer: declining once is final.
    restart();
    EXPECT_FALSE(offer.has_value());
}

// Leaving by the button while a question waits must keep the match just as a sudden end does, with
// the question still to be answered.
TEST_F(InterruptedMatchTest, ExitKeepsTheMatchRunning)
{
    start();
    click(fixedShipCells(1)[0]);
    clickWidget(Button1(*form));
    ASSERT_TRUE(kept());
    restart();
    EXPECT_TRUE(offer.has_value());
    EXPECT_EQ(form->matchState().AnswerPending, 1);
}

// Follows the kept file through two matches: absent before the first shot, present until the last
// question is answered, absent after the end, present again after a shot and gone with a new
// match.
TEST_F(InterruptedMatchTest, NoShotFinishedMatchOrNewMatchIsNotKept)
{
    start();
    EXPECT_FALSE(kept()) << "no shot yet";
    hitEveryShip();
    EXPECT_TRUE(kept()) << "the last question still waits";
    answer(rightVariant(kShipCellsPerBoard));
    EXPECT_FALSE(kept()) << "a finished match";
    // Takes no shot in a finished match, so it must not bring the file back either.
    click(kRightWaterCell);
    EXPECT_FALSE(kept()) << "a shot after the end changes nothing";

    clickWidget(btnAgain(*form));
    click(kWaterCell);
    ASSERT_TRUE(kept());
    // Cancelling the dialog leaves the bank as it is but brings up "Снова", which a running match
    // otherwise does not show.
    openBank(QString());
    clickWidget(btnAgain(*form));
    EXPECT_FALSE(kept()) << "a new match with no shot";
    restart();
    EXPECT_FALSE(offer.has_value());
}

TEST_F(InterruptedMatchTest, ChangedOrMissingBankDropsTheMatchWithOneLine)
{
    struct Case {
        const char* name;
        std::function<void(InterruptedMatchTest&)> breakBank;
        // The whole line expected, with the bank's file name in it.
        const char* line;
    };
    const QString history = writeHistoryBank();
    const Case cases[] = {
        {"changed",
         [history](auto&) { qb::writeBankFile(history.toStdString(), makeBank("Другая история")); },
         "Прерванная игра не продолжена: её файл вопросов «История, 7 класс.sb» с тех пор изменён."},
        {"gone", [history](auto&) { QFile::remove(history); },
         "Прерванная игра не продолжена: её файла вопросов «История, 7 класс.sb» больше нет."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case spoils the file, so it is written afresh for the next one.
        writeHistoryBank();
        start();
        openBank(history);
        click(kWaterCell);
        ASSERT_TRUE(kept());
        // Done after the shot, so that the match was kept with the bank as it was before.
        c.breakBank(*this);
        statistics.reset();
        form.reset();
        // restart() is not used here, as it would go straight on to the offer before the start-up
        // line is read.
        start(false);
        EXPECT_EQ(form->takeStartUpLine(), QString::fromUtf8(c.line));
        // Reading the line takes it away, so a second call gives an empty one.
        EXPECT_TRUE(form->takeStartUpLine().isEmpty()) << "told once";
        EXPECT_FALSE(answerOfferWith(Qt::Key_Return).has_value());
        EXPECT_FALSE(kept());
        EXPECT_EQ(form->matchState().CellFree[kWaterCell], 1);
        EXPECT_TRUE(errors.boxes.empty());
    }
}

// One missing file causes two troubles, a bank that does not load and a match that cannot go on.
// They must share a single box, with the match's line last and nothing left over for the start-up
// line.
TEST_F(InterruptedMatchTest, StartUpBankFailureBoxTellsOfTheDroppedMatchToo)
{
    start();
    click(kWaterCell);
    statistics.reset();
    form.reset();
    QFile::remove(folder.file(QStringLiteral("Default.sb")));
    start(false);
    ASSERT_EQ(errors.boxes.size(), 1u);
    EXPECT_TRUE(errors.boxes[0].text.endsWith(
        QStringLiteral("\nПрерванная игра не продолжена: её файла вопросов «Default.sb» больше нет.")))
        << errors.boxes[0].text.toStdString();
    EXPECT_TRUE(form->takeStartUpLine().isEmpty()) << "told in the box already";
}

TEST_F(InterruptedMatchTest, MatchOnTheBuiltInBankIsOfferedBack)
{
    QFile::remove(folder.file(QStringLiteral("Default.sb")));
    // One reply for each of the two starts, since the file is missing both times.
    errors.replies = {QString::fromUtf8(kTakeShippedBank), QString::fromUtf8(kTakeShippedBank)};
    start();
    click(fixedShipCells(1)[0]);
    ASSERT_TRUE(kept());
    // No answer has been given, so no variant is checked and the snapshot needs no correction
    // before it is compared.
    const Screen before = screen();
    EXPECT_EQ(before.banner, QStringLiteral("Тарвелла"));
    restart(Qt::Key_Return);
    ASSERT_TRUE(offer.has_value());
    EXPECT_EQ(screen(), before);
    EXPECT_EQ(errors.boxes.size(), 2u) << "one box at each start, for the missing Default.sb";
}

TEST_F(InterruptedMatchTest, KeptFileNotToBeTrustedIsNamedAndIgnored)
{
    start();
    click(kWaterCell);
    QFile file(keptFile);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // The new text is as long as the old, so writing from the start of the file covers it exactly
    // and leaves no tail. A score of 9 : 9 cannot follow from a single miss.
    bytes.replace("points 0 0", "points 9 9");
    file.seek(0);
    file.write(bytes);
    file.close();
    statistics.reset();
    form.reset();
    start(false);
    EXPECT_EQ(form->takeStartUpLine(), QStringLiteral("Прерванная игра не продолжена: файл «%1» повреждён или записан "
                                                      "другой версией игры.")
                                           .arg(QDir::toNativeSeparators(keptFile)));
    EXPECT_FALSE(answerOfferWith(Qt::Key_Return).has_value());
    // The damaged file is gone by now, so the next start has nothing to complain about.
    EXPECT_FALSE(kept());
}

TEST_F(InterruptedMatchTest, MatchThatCannotBeKeptSaysSoOnceAndPlaysOn)
{
    // Set before start(), which hands the path over. The folder does not exist, so writing there
    // fails.
    keptFile = folder.file(QStringLiteral("no such folder/interrupted-match.txt"));
    start();
    click(kWaterCell);
    // A second shot, now by player 2, gives a second occasion to complain; still one box is
    // expected, and the shot itself must count.
    click(kRightWaterCell);
    ASSERT_EQ(errors.boxes.size(), 1u);
    EXPECT_TRUE(errors.boxes[0].text.startsWith(QStringLiteral("Игра не сохраняется на случай перерыва: ")))
        << errors.boxes[0].text.toStdString();
    EXPECT_EQ(form->matchState().CellFree[kRightWaterCell], 0);
}

TEST_F(InterruptedMatchTest, BankNameShowsAtStartAndAtOnceAfterOpen)
{
    const QString history = writeHistoryBank();
    start();
    EXPECT_EQ(Label2(*form)->text(), QStringLiteral("Тарвелла"));
    EXPECT_EQ(control<QLabel>(*statistics, "lblBank")->text(), QStringLiteral("Тарвелла"));
    // Opens the statistics window, so that the check after the next bank tests a window already on
    // screen.
    statistics->ShowStatistics({});

    openBank(history);
    EXPECT_EQ(Label2(*form)->text(), QStringLiteral("Тарвелла — История, 7 класс"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Тарвелла")) << "the window keeps its caption for the desktop";
    EXPECT_EQ(control<QLabel>(*statistics, "lblBank")->text(), QStringLiteral("Тарвелла — История, 7 класс"))
        << "the open statistics window names it at once";

    // A name wider than the strip loses its middle, not its ends.
    const QString longName =
        folder.file(QStringLiteral("География, 8 класс, контрольная по теме «Материки и океаны».sb"));
    // The same bank under a longer name, so nothing but the width of the text changes.
    QFile::copy(history, longName);
    openBank(longName);
    const QString shown = Label2(*form)->text();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Тарвелла — Геогр")) && shown.endsWith(QStringLiteral("океаны»")))
        << shown.toStdString();
    // Measured in the label's own font: the shortened name must really fit, not just have the
    // right ends.
    EXPECT_LE(Label2(*form)->fontMetrics().horizontalAdvance(shown), Label2(*form)->width());
    const QLabel* inStatistics = control<QLabel>(*statistics, "lblBank");
    EXPECT_LE(inStatistics->fontMetrics().horizontalAdvance(inStatistics->text()), inStatistics->width());
    EXPECT_TRUE(inStatistics->text().endsWith(QStringLiteral("океаны»")));
    // Puts a short, known name back, so that the failed opening has something definite to leave
    // alone.
    openBank(history);

    // A bank that fails to load leaves the name of the one in play.
    const QString broken = folder.file(QStringLiteral("Обрывок.sb"));
    writeBytes(broken, QByteArray(100, 'x'));
    openBank(broken);
    EXPECT_EQ(Label2(*form)->text(), QStringLiteral("Тарвелла — История, 7 класс"));

    // The default bank from another folder is still the default one.
    QDir(folder.path()).mkdir(QStringLiteral("копия"));
    // Same file name, different folder: the banner must stay without a bank name, so the full path
    // cannot be what marks the default.
    QFile::copy(folder.file(QStringLiteral("Default.sb")), folder.file(QStringLiteral("копия/Default.sb")));
    openBank(folder.file(QStringLiteral("копия/Default.sb")));
    EXPECT_EQ(Label2(*form)->text(), QStringLiteral("Тарвелла"));
}

} // namespace
} // namespace tarvella::testing
