// Sound on and off for the whole game, by key, remembered between runs, with its mark on the window.
#include "SoundSwitch.h"

#include "AccessibleAlert.h"
#include "Form1Controls.h"
#include "SoundOffMark.h"
#include "SoundPlayer.h"
#include "TarvellaGame.h"
#include "Unit2.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QSettings>

using namespace tarvella;

const QString SoundSwitch::kSettingsKey = QStringLiteral("sound");

namespace {

// The key's letter in the Russian layout.
constexpr char16_t kSoftSign = u'Ь';

} // namespace

SoundSwitch::SoundSwitch(TForm1* window, QSettings* settings)
    : window_(window)
    , settings_(settings)
    , player_(window->soundPlayer())
    , mark_(new SoundOffMark(window))
{
    makeAccessibleAlert(mark_);
    // Above «Счёт», at whatever scale the window lays it out.
    window_->controls().Button2->installEventFilter(this);
    placeMark();
    connect(&player_, &SoundPlayer::mutedChanged, this, &SoundSwitch::follow);
    if (settings_ && !settings_->value(kSettingsKey, true).toBool())
        player_.setMuted(true);
    QCoreApplication::instance()->installEventFilter(this);
}

bool SoundSwitch::soundOn() const
{
    return !player_.isMuted();
}

void SoundSwitch::setSoundOn(bool on)
{
    player_.setMuted(!on);
}

void SoundSwitch::toggle()
{
    setSoundOn(!soundOn());
}

void SoundSwitch::follow(bool muted)
{
    if (settings_) {
        // Only a sound turned off is written down; on is what nobody chose.
        if (muted)
            settings_->setValue(kSettingsKey, false);
        else
            settings_->remove(kSettingsKey);
    }
    if (!mark_)
        return;
    mark_->setVisible(muted);
    if (muted) {
        mark_->raise();
        announceAlert(mark_, mark_->accessibleName());
    }
}

void SoundSwitch::placeMark()
{
    if (!mark_)
        return;
    const QRect button = window_->controls().Button2->geometry();
    const int side = button.height() * 7 / 8;
    const int gap = button.height() / 4;
    mark_->setGeometry(button.center().x() - side / 2, button.top() - gap - side, side, side);
}

bool SoundSwitch::isSwitchKey(const QKeyEvent& event) const
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (modifiers != Qt::NoModifier)
        return false;
    const QString upper = event.text().toUpper();
    return event.key() == Qt::Key_M || event.key() == kSoftSign || upper == QStringLiteral("M")
        || upper == QString(QChar(kSoftSign));
}

bool SoundSwitch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_->controls().Button2) {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            placeMark();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    // Only in the game's own windows: a name typed in a dialog keeps its M.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || (widget->window() != window_ && widget->window() != window_->statisticsWindow()))
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!isSwitchKey(*key))
        return false;
    if (!key->isAutoRepeat())
        toggle();
    return true;
}
