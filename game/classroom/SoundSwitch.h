// Sound on and off for the whole game, by key, remembered between runs, with its mark on the window.
#pragma once

#include "SoundOffMark.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QKeyEvent;
class QSettings;
class TForm1;

namespace tarvella {
class SoundPlayer;
}

// The game's sound on or off: the M key (Ь in the Russian layout, the same
// key) turns it over, in the main window and the statistics window alike;
// the choice is remembered in the settings; while it is off a small mark
// stands above «Счёт». With the sound on nothing of it shows.
//
// The switch itself is the window's sound player (SoundPlayer::setMuted):
// whoever turns it, this key or a dialog, the mark and the settings follow.
class SoundSwitch : public QObject {
    Q_OBJECT
public:
    static const QString kSettingsKey; // "sound": false once turned off

    // settings may be null: then nothing is remembered. Without a remembered
    // choice the sound is on.
    SoundSwitch(TForm1* window, QSettings* settings);

    bool soundOn() const;
    void setSoundOn(bool on);
    void toggle();

    SoundOffMark* mark() const { return mark_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isSwitchKey(const QKeyEvent& event) const;
    void follow(bool muted);
    void placeMark();

    TForm1* window_;
    QSettings* settings_;
    tarvella::SoundPlayer& player_;
    QPointer<SoundOffMark> mark_;
};
