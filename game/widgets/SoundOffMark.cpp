// A loudspeaker crossed out: the game's sound is off.
#include "SoundOffMark.h"

#include "GameLook.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

const QColor SoundOffMark::kSpeakerColour = tarvella::look::Navy;
const QColor SoundOffMark::kCrossColour{200, 0, 0};

SoundOffMark::SoundOffMark(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SoundOffMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(QStringLiteral("Звук выключен"));
    setToolTip(QStringLiteral("Звук выключен: клавиша M включает его"));
    hide();
}

void SoundOffMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn on a square of 24 units in the middle of the mark.
    const qreal side = std::min(width(), height());
    painter.translate((width() - side) / 2, (height() - side) / 2);
    painter.scale(side / 24, side / 24);

    // The loudspeaker: its box and its cone, on the left half.
    QPainterPath speaker;
    speaker.moveTo(2, 9);
    speaker.lineTo(6, 9);
    speaker.lineTo(12, 3.5);
    speaker.lineTo(12, 20.5);
    speaker.lineTo(6, 15);
    speaker.lineTo(2, 15);
    speaker.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kSpeakerColour);
    painter.drawPath(speaker);

    // The cross where the sound waves would be.
    QPen cross(kCrossColour, 2.6, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(cross);
    painter.drawLine(QPointF(15, 8.5), QPointF(22, 15.5));
    painter.drawLine(QPointF(22, 8.5), QPointF(15, 15.5));
}
