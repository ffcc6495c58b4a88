// The screen the game fills: chosen, moved by key, and left when it goes away.
// Runs on the offscreen platform with a laptop panel (primary) and a projector.
#include "GameFixture.h"
#include "ScreenChoice.h"
#include "WaitChecks.h"

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTest>

#if __has_include(<qpa/qplatformnativeinterface.h>)
#include <qpa/qplatformnativeinterface.h>
// Set when Qt's private platform header can be included. Without it setScreens does nothing, and
// the tests that unplug the projector are not built.
#define TARVELLA_SCREENS_CHANGE 1
#endif

namespace tarvella::testing {
namespace {

// Checks which screen the game picks and that its window, notice and dialogs go there. The choice
// is first tested as a plain function on lists of screen facts, giving an index or -1 for an empty
// list. The other tests open the real window on two simulated screens, with the remembered screen
// kept in a settings file in the scratch folder. Where the platform allows it, the projector is
// also taken away and brought back during a match.
TEST(ChooseScreenTest, RemembersTheScreenElseTakesTheLargestBesideThePrimary)
{
    const ScreenFacts laptop{QStringLiteral("eDP-1"), {1368, 768}, true};
    const ScreenFacts projector{QStringLiteral("HDMI-1"), {1920, 1080}, false};
    const ScreenFacts monitor{QStringLiteral("DP-2"), {1280, 1024}, false};
    const ScreenFacts bigPrimary{QStringLiteral("DP-1"), {2560, 1440}, true};
    struct Case {
        const char* what;
        std::vector<ScreenFacts> screens;
        QString remembered;
        int chosen;
    };
    const Case cases[] = {
        {"no screen", {}, {}, -1},
        {"one screen", {laptop}, {}, 0},
        {"one screen, another remembered", {laptop}, QStringLiteral("HDMI-1"), 0},
        {"projector beside a small primary", {laptop, projector}, {}, 1},
        {"projector listed first", {projector, laptop}, {}, 0},
        {"a larger primary still loses to the projector", {bigPrimary, projector}, {}, 1},
        {"the largest of two beside the primary", {laptop, monitor, projector}, {}, 2},
        {"remembered primary", {laptop, projector}, QStringLiteral("eDP-1"), 0},
        {"remembered one of three", {laptop, projector, monitor}, QStringLiteral("DP-2"), 2},
        {"remembered screen gone", {laptop, monitor}, QStringLiteral("HDMI-1"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(chooseScreen(c.screens, c.remembered), c.chosen);
    }
}

// Looked up anew by name at each use, because a QScreen object does not outlive its screen: a
// pointer kept from before the projector was pulled would dangle.
QScreen* screenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

class GameScreensTest : public GameWindowTest {
protected:
    void SetUp() override
    {
        // Expectations in the tests name both screens, so on any other setup they are skipped
        // rather than failed.
        if (QGuiApplication::screens().size() != 2)
            GTEST_SKIP() << "needs the laptop and projector screens of the test's platform configuration";
        writeGameMedia(folder.path());
        settings = std::make_unique<QSettings>(folder.file(QStringLiteral("settings.ini")), QSettings::IniFormat);
    }

    // This runs after a skipped SetUp as well, hence the early return. The GameScreens object goes
    // first, so it does not react when the projector is put back for the next test.
    void TearDown() override
    {
        if (IsSkipped())
            return;
        screens.reset();
        setScreens(true);
    }

    // Stands for one start of the program. A test may call it again, and since the settings object
    // is kept, the second start sees what the first one remembered.
    void open()
    {
        startGame();
        screens = std::make_unique<GameScreens>(form.get(), settings.get());
        screens->showOnChosenScreen();
        // Shortcuts go to the active window, as the game is on a desktop.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    void expectFills(const QString& name)
    {
        QScreen* screen = screenNamed(name);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screens->currentScreen(), screen);
        EXPECT_EQ(form->screen(), screen);
        EXPECT_EQ(form->geometry(), screen->geometry());
        // The scale must follow the screen as well as the geometry, or the window would fill the
        // projector with controls sized for the laptop.
        EXPECT_EQ(form->scale(), DesignScale::forScreen(screen->geometry().size()));
        EXPECT_TRUE(form->isFullScreen());
    }

    // Plugs the projector in or out, as the platform would report it.
    static void setScreens(bool withProjector)
    {
#ifdef TARVELLA_SCREENS_CHANGE
        // The projector begins at x = 1368, just where the laptop's width ends, so the two screens
        // lie side by side without overlapping.
        QJsonArray list{QJsonObject{{"name", "laptop"}, {"x", 0}, {"y", 0}, {"width", 1368}, {"height", 768}}};
        if (withProjector)
            list.append(QJsonObject{{"name", "projector"}, {"x", 1368}, {"y", 0}, {"width", 1920}, {"height", 1080}});
        QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
        using SetConfiguration = void (*)(const QJsonObject&, QPlatformNativeInterface*);
        // The offscreen platform hands out this function by name as an untyped pointer, so the
        // signature written above must match the platform's own exactly. An unknown name gives
        // null, which the next line catches.
        auto set = reinterpret_cast<SetConfiguration>(native->nativeResourceForIntegration("setConfiguration"));
        ASSERT_NE(set, nullptr);
        set(QJsonObject{{"screens", list}}, native);
#else
        (void)withProjector;
#endif
    }

    std::unique_ptr<QSettings> settings;
    std::unique_ptr<GameScreens> screens;
};

TEST_F(GameScreensTest, OpensOnTheProjectorOrTheRememberedScreen)
{
    open();
    expectFills(QStringLiteral("projector"));

    // A remembered name beats the rule that prefers the larger screen beside the primary.
    settings->setValue(GameScreens::kSettingsKey, QStringLiteral("laptop"));
    open();
    expectFills(QStringLiteral("laptop"));
}

TEST_F(GameScreensTest, TheKeyCyclesTheScreensShowsWhereAndRemembers)
{
    open();
    // The game starts on the projector, the second of two screens, so the next one wraps round to
    // the laptop, number 1.
    QTest::keyClick(form.get(), Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    expectFills(QStringLiteral("laptop"));
    EXPECT_EQ(settings->value(GameScreens::kSettingsKey).toString(), QStringLiteral("laptop"));
    EXPECT_TRUE(screens->notice()->isVisible());
    EXPECT_EQ(screens->notice()->text(), QStringLiteral("Экран 1 из 2"));

    QTest::keyClick(form.get(), Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    expectFills(QStringLiteral("projector"));
    EXPECT_EQ(screens->notice()->text(), QStringLiteral("Экран 2 из 2"));
    EXPECT_EQ(settings->value(GameScreens::kSettingsKey).toString(), QStringLiteral("projector"));
    // The plain arrow is the board cursor's, not the screen's.
    QTest::keyClick(form.get(), Qt::Key_Right);
    expectFills(QStringLiteral("projector"));
    // The notice goes by itself, its time made short here.
    screens->setNoticeMs(1);
    EXPECT_SOON(!screens->notice()->isVisible());

    // Remembered for the next start.
    open();
    expectFills(QStringLiteral("projector"));
}

TEST_F(GameScreensTest, TheStatisticsWindowOpensOnTheGamesScreenAboveTheQuestion)
{
    open();
    form->Button2Click();
    ASSERT_TRUE(statistics->isVisible());
    const QRect projector = screenNamed(QStringLiteral("projector"))->geometry();
    EXPECT_TRUE(projector.contains(statistics->frameGeometry()));
    // A centre is rounded to whole pixels, so a difference of up to two is accepted.
    EXPECT_LE(std::abs(statistics->frameGeometry().center().x() - projector.center().x()), 2);
    EXPECT_LE(statistics->frameGeometry().bottom(), Label1(*form)->mapToGlobal(QPoint(0, 0)).y());
}

TEST_F(GameScreensTest, TheOpenDialogAndErrorBoxesComeUpCentredOnTheGamesScreen)
{
    open();
    const QRect projector = screenNamed(QStringLiteral("projector"))->geometry();
    const auto expectCentred = [&](const QWidget* window) {
        EXPECT_TRUE(projector.contains(window->frameGeometry())) << window->metaObject()->className();
        EXPECT_LE((window->frameGeometry().center() - projector.center()).manhattanLength(), 2);
    };
    // Called in place of running the dialog. It is shown without blocking, measured while up, and
    // then reported as cancelled.
    dialogs.openDialog = [&](QFileDialog& dialog) {
        dialog.show();
        expectCentred(&dialog);
        dialog.hide();
        return int(QDialog::Rejected);
    };
    form->Button3Click();

    // The real error box, modal, over the window: looked at once it is up,
    // then closed.
    bool seen = false;
    // The error box blocks until it is closed, so the look at it is queued beforehand and runs in
    // the box's own event loop. Closing the box there lets reportError return.
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        expectCentred(box);
        // Without this flag the test would pass even if no box ever came up, as the checks inside
        // would not have run.
        seen = true;
        box->close();
    });
    // This box replaces the fixture's recorded errors for one report. It is declared before the
    // view that uses it, so it is destroyed after it.
    MessageErrorBox real;
    WindowView withRealBox(*form, real);
    withRealBox->reportError({"Не удалось открыть файл", "Cannot open file"});
    EXPECT_TRUE(seen);
}

#ifdef TARVELLA_SCREENS_CHANGE
TEST_F(GameScreensTest, WhenItsScreenGoesAwayTheGameMovesToARemainingOneAndComesBack)
{
    settings->setValue(GameScreens::kSettingsKey, QStringLiteral("projector"));
    open();
    form->Button2Click();
    // A miss passes the move to player 2, which gives the match a state that differs from a fresh
    // one and can be recognised after the change of screen.
    form->cellClick(kWaterCell);
    // Copied by value, so it keeps the state from before the projector went away.
    const MatchState before = form->matchState();

    setScreens(false);
    expectFills(QStringLiteral("laptop"));
    const QRect laptop = screenNamed(QStringLiteral("laptop"))->geometry();
    EXPECT_TRUE(laptop.contains(statistics->frameGeometry()));
    // The match goes on where it was.
    EXPECT_EQ(form->matchState().CellFree, before.CellFree);
    EXPECT_FALSE(lblHod2(*form)->isHidden());

    // The projector plugged in again: it is still the remembered screen.
    setScreens(true);
    expectFills(QStringLiteral("projector"));
    EXPECT_TRUE(errors.boxes.empty()) << errors.texts().join('\n').toStdString();
}

TEST_F(GameScreensTest, APlugInBringsTheGameBackUnlessTheTeacherChoseAnotherScreen)
{
    // Nothing remembered: a projector's cable pulled and pushed back (or a
    // projector switched off and on) gives the class the game again.
    open();
    setScreens(false);
    expectFills(QStringLiteral("laptop"));
    setScreens(true);
    expectFills(QStringLiteral("projector"));

    // The laptop chosen by the key stays the game's screen.
    screens->moveToNextScreen();
    expectFills(QStringLiteral("laptop"));
    setScreens(false);
    setScreens(true);
    expectFills(QStringLiteral("laptop"));
}
#endif

} // namespace
} // namespace tarvella::testing
