// The small mark on the game window that says its sound is off.
#pragma once

#include <QWidget>

// A loudspeaker crossed out, drawn to its own size: the sound is off. It
// takes no clicks; a screen reader reads its name, a mouse shows its hint.
class SoundOffMark : public QWidget {
    Q_OBJECT
public:
    static const QColor kSpeakerColour;
    static const QColor kCrossColour;

    explicit SoundOffMark(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
