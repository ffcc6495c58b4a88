// Fitting a text into a room: font size and lines.
#pragma once

#include <QFont>
#include <QSize>
#include <QStringList>

class QPainter;
class QRect;

namespace tarvella {

// A text fitted into a room: the font's pixel size and the text's lines.
struct FittedText {
    int pixelSize = 0;
    QStringList lines;
    bool fits = false; // false: even the smallest size overflows the room

    QFont font(QFont base) const
    {
        base.setPixelSize(pixelSize);
        return base;
    }
};

// The largest size at which the text fits the room. A text that is too wide
// shrinks on one line, down to about 60 % of the base size, or wraps into up
// to maxLines lines, again from the base size down to that floor, whichever
// keeps it larger (one line at the same size); only a text that fits no other
// way goes below the floor, down to a last size that is still legible. A word
// longer than a line is broken.
FittedText fitText(const QFont& base, const QString& text, const QSize& room, int maxLines);

// The text at exactly this size: on one line where it fits, else wrapped.
FittedText fitTextAtSize(const QFont& base, const QString& text, const QSize& room, int maxLines, int pixelSize);

// The base size: it stays exactly as designed when the text fits at it on one line.
bool fitsAsDesigned(const QFont& base, const FittedText& fitted);

int floorPixelSize(const QFont& base);

// The largest size, up to the base size, whose lines are no taller than the
// height; never below the last legible size.
int pixelSizeForHeight(const QFont& base, int height);

// Draws the lines in the room, the block centred vertically, each line
// aligned as asked horizontally.
void drawFittedText(QPainter& painter, const QRect& room, const QFont& base, const FittedText& fitted,
                    Qt::Alignment horizontal);

} // namespace tarvella
