// «Команды»: opened by button and Alt+К, names changed only between matches, the answer time, both remembered.
#include "CaseName.h"
#include "GameFixture.h"
#include "LessonSettings.h"
#include "TeamsDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QSettings>
#include <QSpinBox>
#include <QTest>

#include <memory>

namespace tarvella::testing {
namespace {

// Drives the teams dialog through clicks and key events, then checks what reached the form, its
// labels and the settings file. SetUp hands the form an INI file in the test's own folder, and the
// window tests open the dialog with openByButton, edit it and close it with finish. A dialog
// reference is dead after finish, so a test that goes on opens the dialog again and takes a new
// one. The tests at the end need no window: they call cleanTeamName and readLessonSettings
// directly, the two places where names and times are brought within their limits.
class TeamsDialogTest : public GameWindowTest {
protected:
    void SetUp() override
    {
        writeGameMedia(folder.path());
        startGame();
        // The INI format ties the settings to this one file, so a run neither reads nor changes
        // the user's own. The form gets a bare pointer and the fixture keeps ownership.
        settings = std::make_unique<QSettings>(folder.file(QStringLiteral("settings.ini")), QSettings::IniFormat);
        form->useSettings(settings.get());
    }

    QPushButton* btnTeams() const { return control<QPushButton>(*form, "btnTeams"); }

    // Throws when no dialog appears, because a GoogleTest ASSERT can only return from a void
    // function and this one must return a reference.
    TeamsDialog& openByButton()
    {
        clickWidget(btnTeams());
        TeamsDialog* dialog = form->teamsDialog();
        if (!dialog)
            throw std::logic_error("«Команды» opened no dialog");
        return *dialog;
    }

    static QPushButton* button(const TeamsDialog& dialog, const char* name)
    {
        return dialog.findChild<QPushButton*>(QString::fromLatin1(name));
    }

    // Types into a name as the teacher would: everything there replaced.
    static void typeName(TeamsDialog& dialog, int side, const QString& text)
    {
        QLineEdit* edit = dialog.nameEdit(side);
        edit->setFocus();
        // Selecting everything and pressing Delete empties the field even when the new text is
        // empty, which is how a test clears a name.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        typeInto(edit, text);
    }

    // Letters QTest knows no key of, each as its own key press.
    static void typeInto(QWidget* widget, const QString& text)
    {
        for (const QChar letter : text) {
            // The key code is 0 and the letter travels in the event's text, which is what a line
            // edit inserts. sendEvent delivers at once and does not take the event over, so it can
            // live on the stack.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
            QApplication::sendEvent(widget, &press);
        }
    }

    void finish(TeamsDialog& dialog, const char* buttonName)
    {
        clickWidget(button(dialog, buttonName));
        // A deferred deletion waits for an event loop, and the test runs none here. Delivering
        // those events by hand destroys the closed dialog now, so teamsDialog() is null afterwards
        // and the next opening starts afresh.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::unique_ptr<QSettings> settings;
};

TEST_F(TeamsDialogTest, OpensFromItsButtonAndFromAltKWindowModalWithTheTimerOff)
{
    EXPECT_EQ(btnTeams()->text(), QStringLiteral("Команды"));
    EXPECT_EQ(form->designRect(btnTeams()), QRect(912, 400, 89, 41));
    EXPECT_FALSE(btnTeams()->geometry().intersects(Button3(*form)->geometry()));

    TeamsDialog& dialog = openByButton();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Команды"));
    EXPECT_EQ(dialog.windowModality(), Qt::WindowModal);
    EXPECT_TRUE(dialog.nameEdit(1)->text().isEmpty());
    EXPECT_TRUE(dialog.nameEdit(2)->text().isEmpty());
    EXPECT_EQ(dialog.nameEdit(1)->maxLength(), 20);
    // isVisibleTo asks whether the note itself is hidden inside the dialog, whatever the state of
    // the window around it.
    EXPECT_FALSE(dialog.lockedNote()->isVisibleTo(&dialog));
    // No limit until the teacher sets one; then half a minute to start from.
    EXPECT_FALSE(dialog.answerTimeBox()->isChecked());
    EXPECT_FALSE(dialog.answerSecondsBox()->isEnabled());
    // The box already holds 30 while it is disabled, yet the form's limit stays 0, the value for
    // no limit. The range 10 to 180 is the one readLessonSettings holds stored values to.
    EXPECT_EQ(dialog.answerSecondsBox()->value(), 30);
    EXPECT_EQ(dialog.answerSecondsBox()->minimum(), 10);
    EXPECT_EQ(dialog.answerSecondsBox()->maximum(), 180);
    EXPECT_EQ(form->answerSeconds(), 0);
    // A second press shows the same dialog.
    form->btnTeamsClick();
    // Comparing addresses shows that the open dialog was kept and not replaced by a second one.
    EXPECT_EQ(form->teamsDialog(), &dialog);
    finish(dialog, "btnTeamsCancel");
    EXPECT_EQ(form->teamsDialog(), nullptr);

    // Alt+К, on the Russian layout and on the Latin one.
    for (const auto& [key, text] : {std::pair{0x041A, QStringLiteral("к")}, std::pair{int(Qt::Key_R), QStringLiteral("r")}}) {
        // 0x041A is the Cyrillic capital К, the key code on a Russian layout. The same physical
        // key is R on a Latin layout, so both codes must open the dialog.
        QTest::sendKeyEvent(QTest::Click, form.get(), Qt::Key(key), text, Qt::AltModifier);
        ASSERT_NE(form->teamsDialog(), nullptr) << text.toStdString();
        // The key held down does not type itself into the first name.
        QKeyEvent repeat(QEvent::KeyPress, key, Qt::AltModifier, text, true);
        QApplication::sendEvent(form->teamsDialog()->nameEdit(1), &repeat);
        EXPECT_TRUE(form->teamsDialog()->nameEdit(1)->text().isEmpty());
        finish(*form->teamsDialog(), "btnTeamsCancel");
    }
    EXPECT_EQ(form->teamNames(), TeamNames{});
    // Cancel must not even create the key: an untouched settings file stays without team names.
    EXPECT_FALSE(settings->contains(QStringLiteral("teams/name1")));
}

TEST_F(TeamsDialogTest, BetweenMatchesTheNamesAndTheTimeAreTakenAndRemembered)
{
    TeamsDialog& dialog = openByButton();
    // The blanks at both ends go and the three inside become one, so 15 typed characters are kept
    // as the 10 of "Синие киты".
    typeName(dialog, 1, QStringLiteral("  Синие   киты "));
    typeName(dialog, 2, QStringLiteral("Красные"));
    dialog.answerTimeBox()->click();
    EXPECT_TRUE(dialog.answerSecondsBox()->isEnabled());
    dialog.answerSecondsBox()->setValue(45);
    finish(dialog, "btnTeamsDone");

    EXPECT_EQ(form->teamNames(), (TeamNames{"Синие киты", "Красные"}));
    EXPECT_EQ(form->answerSeconds(), 45);
    EXPECT_EQ(lblHod1(*form)->text(), QStringLiteral("Ход: Синие киты"));
    // The file holds the cleaned name, not the text as typed.
    EXPECT_EQ(settings->value(QStringLiteral("teams/name1")).toString(), QStringLiteral("Синие киты"));
    EXPECT_EQ(settings->value(QStringLiteral("answerSeconds")).toInt(), 45);

    // The next run starts with them.
    TForm1 next(dialogs, errors, std::make_unique<FixedFleet>());
    // A second QSettings on the same file stands in for the next start of the program. Within one
    // process Qt shares the data between such objects, so the values are seen without an explicit
    // sync.
    QSettings again(folder.file(QStringLiteral("settings.ini")), QSettings::IniFormat);
    next.useSettings(&again);
    EXPECT_EQ(next.teamNames(), (TeamNames{"Синие киты", "Красные"}));
    EXPECT_EQ(next.answerSeconds(), 45);
    EXPECT_EQ(lblPoints2(next)->text(), QStringLiteral("Красные — очков: 0"));

    // The dialog shows what was chosen; emptied, the game's own texts come back.
    TeamsDialog& second = openByButton();
    EXPECT_EQ(second.nameEdit(1)->text(), QStringLiteral("Синие киты"));
    EXPECT_TRUE(second.answerTimeBox()->isChecked());
    EXPECT_EQ(second.answerSecondsBox()->value(), 45);
    // Three blanks clean down to an empty name, so this side ends like the other one, where
    // nothing is typed at all.
    typeName(second, 1, QStringLiteral("   "));
    typeName(second, 2, QString());
    // This click takes the tick away. The seconds box still holds 45, but without the tick the
    // form must report 0.
    second.answerTimeBox()->click();
    finish(second, "btnTeamsDone");
    EXPECT_EQ(form->teamNames(), TeamNames{});
    EXPECT_EQ(form->answerSeconds(), 0);
    EXPECT_EQ(lblHod1(*form)->text(), QStringLiteral("Ход игрока 1"));
    // Reading the file back as defaults proves that the old names and the 45 seconds do not linger
    // there.
    EXPECT_EQ(readLessonSettings(*settings), LessonSettings{});
}

TEST_F(TeamsDialogTest, WhileAMatchIsUnderWayTheNamesShowButOnlyTheTimeChanges)
{
    form->setTeamNames({"Синие", "Красные"});
    // This shot puts the match under way. The names are set before it, since the dialog locks them
    // from then on.
    click(kWaterCell);
    TeamsDialog& dialog = openByButton();
    EXPECT_TRUE(dialog.lockedNote()->isVisibleTo(&dialog));
    EXPECT_TRUE(dialog.lockedNote()->text().contains(QStringLiteral("Идёт игра")));
    for (int side : {1, 2})
        EXPECT_TRUE(dialog.nameEdit(side)->isReadOnly());
    EXPECT_EQ(dialog.nameEdit(2)->text(), QStringLiteral("Красные"));
    // Key presses go straight to the field, so this shows that the read-only state itself turns
    // them away.
    typeInto(dialog.nameEdit(1), QStringLiteral("ещё"));
    EXPECT_EQ(dialog.nameEdit(1)->text(), QStringLiteral("Синие"));
    dialog.answerTimeBox()->click();
    dialog.answerSecondsBox()->setValue(20);
    finish(dialog, "btnTeamsDone");
    EXPECT_EQ(form->teamNames(), (TeamNames{"Синие", "Красные"}));
    EXPECT_EQ(form->answerSeconds(), 20);

    // Once the match is over they may change again.
    click(fixedShipCells(2)[0]);
    // Each hit is answered at the start of the next pass: i = 1 answers with rightVariant(21) and
    // i = 19 with rightVariant(39). The twentieth hit is left open by the loop, and
    // rightVariant(40) after it closes the match.
    for (std::size_t i = 0; i < 20; ++i) {
        if (i > 0)
            answer(rightVariant(21 + static_cast<int>(i) - 1));
        click(fixedShipCells(2)[i]);
    }
    answer(rightVariant(40));
    ASSERT_EQ(form->matchState().GameOn, 0);
    TeamsDialog& after = openByButton();
    EXPECT_FALSE(after.nameEdit(1)->isReadOnly());
    EXPECT_FALSE(after.lockedNote()->isVisibleTo(&after));
    finish(after, "btnTeamsCancel");
}

// One cleaning case: a label for the test, the UTF-8 text as typed, and the name that must be left
// of it.
struct Cleaning {
    const char* name;
    const char* typed;
    const char* kept;
};

// GoogleTest finds this overload by its name and prints the label; without it a failure would show
// the raw bytes of the struct.
void PrintTo(const Cleaning& c, std::ostream* out) { *out << c.name; }

class TeamNameCleaning : public ::testing::TestWithParam<Cleaning> {};

TEST_P(TeamNameCleaning, KeepsANameAsItShowsOnScreen)
{
    EXPECT_EQ(cleanTeamName(QString::fromUtf8(GetParam().typed)), QString::fromUtf8(GetParam().kept));
}

// The limit is 20 characters, and blanks are trimmed after the cut as well: in "Девятнадцать
// букв!! ещё" the twentieth character is a blank, so 19 remain. The rocket case has 19 characters
// before the first rocket, so one rocket fits whole, although the result is 21 UTF-16 units long.
INSTANTIATE_TEST_SUITE_P(
    Cases, TeamNameCleaning,
    ::testing::Values(Cleaning{"blanksAtTheEnds", "  7 Б\t", "7 Б"}, Cleaning{"blanksInside", "Синие \n  киты", "Синие киты"},
                      Cleaning{"onlyBlanks", " \t ", ""},
                      Cleaning{"twentyLettersKept", "Команда знатоков 7 Б", "Команда знатоков 7 Б"},
                      Cleaning{"longerCutAtTwenty", "Команда знатоков 7 Б класса", "Команда знатоков 7 Б"},
                      Cleaning{"cutBeforeABlank", "Девятнадцать букв!! ещё", "Девятнадцать букв!!"},
                      // A letter beyond the basic plane counts once and is never split.
                      Cleaning{"wideLetterWhole", "Девятнадцать букв!x\U0001F680\U0001F680", "Девятнадцать букв!x\U0001F680"}),
    testcases::ByName());

TEST(LessonSettingsTest, ValuesWrittenByHandAreTakenOnlyWithinTheirLimits)
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    EXPECT_EQ(readLessonSettings(settings), LessonSettings{});
    // A positive number outside the limits moves to the nearer one, 5 to 10 and 999 to 180. A
    // negative number or a text that is no number means no limit, 0, and digits stored as text
    // count as a number.
    struct Seconds {
        QVariant written;
        int taken;
    };
    for (const Seconds& s : {Seconds{5, 10}, Seconds{999, 180}, Seconds{-3, 0}, Seconds{QStringLiteral("полминуты"), 0},
                             Seconds{QStringLiteral("60"), 60}}) {
        settings.setValue(QStringLiteral("answerSeconds"), s.written);
        EXPECT_EQ(readLessonSettings(settings).answerSeconds, s.taken) << s.written.toString().toStdString();
    }
    settings.setValue(QStringLiteral("teams/name1"), QStringLiteral("  Очень длинное имя команды  "));
    // The blanks in front do not count towards the 20: "Очень длинное имя " takes 18 characters,
    // which leaves room for "ко".
    EXPECT_EQ(readLessonSettings(settings).names.one, "Очень длинное имя ко");
}

} // namespace
} // namespace tarvella::testing
