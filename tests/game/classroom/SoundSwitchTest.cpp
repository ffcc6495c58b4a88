// The sound off and on by key in either layout, remembered between runs, with
// its mark on the window while it is off and nothing at all while it is on.
#include "GameFixture.h"
#include "SoundOffMark.h"
#include "SoundPlayer.h"
#include "SoundSwitch.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <memory>

namespace tarvella::testing {
namespace {

// Turns the game's sound off and on and checks that the player, the mark on the window and the
// stored setting agree. Each test attaches the switch to a started game, then works it by key
// events, by its own methods or through the window's sound player, which must lead to the same
// result. Settings live in a file in the scratch folder, so a second start in the same test can
// read what the first one left. The mark is also checked for its place at several window sizes.
class SoundSwitchTest : public GameWindowTest {
protected:
    void SetUp() override
    {
        writeGameMedia(folder.path());
        startGame();
        settings = std::make_unique<QSettings>(folder.file(QStringLiteral("settings.ini")), QSettings::IniFormat);
    }

    // The switch was given the bare settings pointer, so it goes before the settings do.
    void TearDown() override
    {
        sound.reset();
        settings.reset();
    }

    // Not part of SetUp, so a test can look at the window before the switch exists and choose when
    // a new run begins.
    void attach() { sound = std::make_unique<SoundSwitch>(form.get(), settings.get()); }

    // As the key reaches the window, Qt's key code and text.
    static void press(QWidget* target, int code, const QString& text, Qt::KeyboardModifiers modifiers = {},
                      bool autoRepeat = false)
    {
        // Built by hand because the test needs the exact key code, text and repeat flag. sendEvent
        // returns after the event is handled, so the result can be checked at once.
        QKeyEvent event(QEvent::KeyPress, code, modifiers, text, autoRepeat);
        QApplication::sendEvent(target, &event);
    }

    // Asks whether the mark would show whenever the window does, so the answer does not depend on
    // the window itself being on the screen.
    bool markShown() const { return sound->mark()->isVisibleTo(form.get()); }

    std::unique_ptr<QSettings> settings;
    std::unique_ptr<SoundSwitch> sound;
};

TEST_F(SoundSwitchTest, TheSameKeyInEitherLayoutTurnsTheSoundOffAndOnInBothWindows)
{
    attach();
    ASSERT_TRUE(sound->soundOn());
    EXPECT_FALSE(markShown());
    form->Button2Click(); // the statistics window up, on top
    const struct {
        const char* what;
        QWidget* window;
        int code;
        const char* text;
        Qt::KeyboardModifiers modifiers;
    } presses[] = {
        {"M", form.get(), Qt::Key_M, "m", Qt::NoModifier},
        {"Ь", form.get(), 0x042C, "ь", Qt::NoModifier},
        {"Shift+M", form.get(), Qt::Key_M, "M", Qt::ShiftModifier},
        {"Shift+Ь", form.get(), 0x042C, "Ь", Qt::ShiftModifier},
        {"M in the statistics window", statistics.get(), Qt::Key_M, "m", Qt::NoModifier},
        {"Ь in the statistics window", statistics.get(), 0x042C, "ь", Qt::NoModifier},
    };
    // Flipped after each press as the expected state. Six presses bring it back to true, so the
    // keys that must not switch are tried with the sound on.
    bool on = true;
    for (const auto& p : presses) {
        SCOPED_TRACE(p.what);
        press(p.window, p.code, QString::fromUtf8(p.text), p.modifiers);
        on = !on;
        EXPECT_EQ(sound->soundOn(), on);
        EXPECT_EQ(soundPlayer(*form).isMuted(), !on);
        EXPECT_EQ(markShown(), !on);
    }

    // Not the switch: another key, the key with Ctrl or Alt, the key held down.
    press(form.get(), Qt::Key_N, QStringLiteral("n"));
    press(form.get(), Qt::Key_M, QStringLiteral("m"), Qt::ControlModifier);
    press(form.get(), Qt::Key_M, QStringLiteral("m"), Qt::AltModifier);
    press(form.get(), Qt::Key_M, QStringLiteral("m"), {}, true);
    EXPECT_EQ(sound->soundOn(), on);
}

TEST_F(SoundSwitchTest, OffIsRememberedForTheNextRunAndOnLeavesNothingBehind)
{
    attach();
    press(form.get(), Qt::Key_M, QStringLiteral("m"));
    ASSERT_FALSE(sound->soundOn());
    // Writes the file now, so that the new QSettings object below reads the change from disk.
    settings->sync();
    EXPECT_EQ(settings->value(SoundSwitch::kSettingsKey).toBool(), false);

    // The next run, from the same settings file.
    sound.reset();
    settings = std::make_unique<QSettings>(folder.file(QStringLiteral("settings.ini")), QSettings::IniFormat);
    startGame();
    attach();
    EXPECT_FALSE(sound->soundOn());
    EXPECT_TRUE(soundPlayer(*form).isMuted());
    EXPECT_TRUE(markShown());

    sound->toggle();
    settings->sync();
    // Sound on is the default and is stored as no key at all; the last start below finds nothing
    // and comes up with the sound on.
    EXPECT_FALSE(settings->contains(SoundSwitch::kSettingsKey));
    sound.reset();
    startGame();
    attach();
    EXPECT_TRUE(sound->soundOn());
    EXPECT_FALSE(markShown());
}

TEST_F(SoundSwitchTest, WithTheSoundOnTheWindowLooksExactlyAsWithoutTheSwitch)
{
    // Taken before the switch is attached, as the picture to match pixel for pixel.
    const QImage without = form->grab().toImage();
    attach();
    EXPECT_EQ(form->grab().toImage(), without);
    // Off, then on again: nothing left of the mark.
    sound->toggle();
    EXPECT_NE(form->grab().toImage(), without);
    sound->toggle();
    EXPECT_EQ(form->grab().toImage(), without);
}

TEST_F(SoundSwitchTest, TheMarkStandsClearAboveTheScoreButtonOnEveryScreen)
{
    attach();
    sound->setSoundOn(false);
    for (const QSize screen : {QSize(1024, 768), QSize(1920, 1080), QSize(800, 600)}) {
        SCOPED_TRACE(::testing::Message() << screen.width() << "x" << screen.height());
        form->resize(screen);
        // Resizing alone does not place the controls for the new size; the scale is applied as
        // well before the mark is measured.
        form->applyScale(DesignScale::forScreen(screen));
        const QRect mark = sound->mark()->geometry();
        EXPECT_TRUE(form->rect().contains(mark));
        EXPECT_GE(mark.height(), form->scale().length(32)) << "seen from the back of the room";
        EXPECT_LT(mark.bottom(), Button2(*form)->geometry().top());
        // Over no other control of the window that shows.
        for (const QWidget* control : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // The mark would overlap itself, and hidden controls cover nothing. Label2, the title
            // strip, is left out here because it has its own check after the loop.
            if (control == sound->mark() || control->isHidden() || control->objectName() == "Label2")
                continue;
            EXPECT_FALSE(control->geometry().intersects(mark)) << control->objectName().toStdString();
        }
        EXPECT_LE(Label2(*form)->geometry().bottom(), mark.top()) << "below the title strip";
    }
}

TEST_F(SoundSwitchTest, OffAMatchGoesOnWithoutASound)
{
    attach();
    sound->setSoundOn(false);
    const int hit = fixedShipCells(1)[0];
    click(hit);
    EXPECT_EQ(picture(hit), kShipColour);
    EXPECT_FALSE(soundPlayer(*form).isPlaying());
    EXPECT_FALSE(SoundPlayer::outputIsOpen());
    answer(rightVariant(1));
    EXPECT_EQ(form->matchState().Points1, 1);
    EXPECT_FALSE(soundPlayer(*form).isPlaying());
    EXPECT_TRUE(errors.boxes.empty()) << errors.texts().join('\n').toStdString();

    // The right answer above kept the move with player 1, so the second ship cell can be shot and
    // its hit must be heard again.
    sound->setSoundOn(true);
    click(fixedShipCells(1)[1]);
    EXPECT_TRUE(soundPlayer(*form).isPlaying());
}

// The switch is never called here, so the mark and the setting can change only if it listens to
// the player.
TEST_F(SoundSwitchTest, TurnedByTheSoundPlayerItselfTheMarkAndTheSettingsFollow)
{
    // As a dialog of the window would turn it, knowing only the window's player.
    attach();
    form->soundPlayer().setMuted(true);
    EXPECT_TRUE(markShown());
    settings->sync();
    // The default is true, so a setting that was never written would read as true and fail the
    // check.
    EXPECT_EQ(settings->value(SoundSwitch::kSettingsKey, true).toBool(), false);
    form->soundPlayer().setMuted(false);
    EXPECT_FALSE(markShown());
    EXPECT_TRUE(sound->soundOn());
}

} // namespace
} // namespace tarvella::testing
