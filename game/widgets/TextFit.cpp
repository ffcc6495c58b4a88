// Fitting a text into a room: the largest font on one line or wrapped.
#include "TextFit.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QRect>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace tarvella {

namespace {

constexpr double kFloorRatio = 0.6;
// Below this no class reads anything from a projector.
constexpr int kLastPixelSize = 8;

int basePixelSize(const QFont& base)
{
    return base.pixelSize() > 0 ? base.pixelSize() : QFontInfo(base).pixelSize();
}

QFont sized(QFont font, int pixelSize)
{
    font.setPixelSize(pixelSize);
    return font;
}

// The text as it wraps at this width; the spaces where it breaks are dropped.
QStringList wrapped(const QFont& font, const QString& text, qreal width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        QString part = text.mid(line.textStart(), line.textLength());
        while (part.endsWith(QLatin1Char(' ')))
            part.chop(1);
        lines.append(part);
    }
    layout.endLayout();
    if (lines.isEmpty())
        lines.append(QString());
    return lines;
}

bool fitsRoom(const QFont& font, const QStringList& lines, const QSize& room)
{
    const QFontMetricsF metrics(font);
    // One line stands as the design has it, even where the control is a
    // little lower than the font; several lines must all be inside.
    const qreal height = (lines.size() - 1) * metrics.lineSpacing() + metrics.height();
    // Part of a pixel of the last line's descent may overhang.
    if (lines.size() > 1 && std::floor(height) > room.height())
        return false;
    return std::all_of(lines.begin(), lines.end(),
                       [&](const QString& line) { return metrics.horizontalAdvance(line) <= room.width(); });
}

} // namespace

int floorPixelSize(const QFont& base)
{
    return std::max(kLastPixelSize, static_cast<int>(std::ceil(basePixelSize(base) * kFloorRatio)));
}

int pixelSizeForHeight(const QFont& base, int height)
{
    int size = basePixelSize(base);
    while (size > kLastPixelSize && QFontMetricsF(sized(base, size)).height() > height)
        --size;
    return size;
}

FittedText fitText(const QFont& base, const QString& text, const QSize& room, int maxLines)
{
    const int top = basePixelSize(base);
    const int floor = std::min(top, floorPixelSize(base));

    auto oneLine = [&](int size) -> FittedText {
        const QStringList lines{text};
        return {size, lines, fitsRoom(sized(base, size), lines, room)};
    };
    auto severalLines = [&](int size) -> FittedText {
        const QFont font = sized(base, size);
        const QStringList lines = wrapped(font, text, room.width());
        return {size, lines, lines.size() <= maxLines && fitsRoom(font, lines, room)};
    };

    // The larger of the two: one line, or several lines where the room is
    // tall enough for them to be larger.
    FittedText best;
    for (int size = top; size >= floor && !best.fits; --size)
        best = oneLine(size);
    if (maxLines > 1)
        for (int size = top; size >= floor && size > (best.fits ? best.pixelSize : 0); --size)
            if (FittedText fitted = severalLines(size); fitted.fits)
                return fitted;
    if (best.fits)
        return best;
    for (int size = floor - 1; size >= kLastPixelSize; --size) {
        if (FittedText fitted = oneLine(size); fitted.fits)
            return fitted;
        if (maxLines > 1)
            if (FittedText fitted = severalLines(size); fitted.fits)
                return fitted;
    }
    return maxLines > 1 ? severalLines(std::min(top, kLastPixelSize)) : oneLine(std::min(top, kLastPixelSize));
}

FittedText fitTextAtSize(const QFont& base, const QString& text, const QSize& room, int maxLines, int pixelSize)
{
    const QFont font = sized(base, pixelSize);
    const QStringList oneLine{text};
    const bool oneLineFits = fitsRoom(font, oneLine, room);
    if (oneLineFits || maxLines <= 1)
        return {pixelSize, oneLine, oneLineFits};
    const QStringList lines = wrapped(font, text, room.width());
    return {pixelSize, lines, lines.size() <= maxLines && fitsRoom(font, lines, room)};
}

bool fitsAsDesigned(const QFont& base, const FittedText& fitted)
{
    return fitted.fits && fitted.lines.size() == 1 && fitted.pixelSize == basePixelSize(base);
}

void drawFittedText(QPainter& painter, const QRect& room, const QFont& base, const FittedText& fitted,
                    Qt::Alignment horizontal)
{
    const QFont font = fitted.font(base);
    const QFontMetricsF metrics(font);
    const qreal block = (fitted.lines.size() - 1) * metrics.lineSpacing() + metrics.height();
    qreal top = room.top() + (room.height() - block) / 2;
    painter.save();
    painter.setFont(font);
    for (const QString& line : fitted.lines) {
        const QRectF band(room.left(), top, room.width(), metrics.height());
        painter.drawText(band, static_cast<int>(horizontal | Qt::AlignVCenter | Qt::TextSingleLine), line);
        top += metrics.lineSpacing();
    }
    painter.restore();
}

} // namespace tarvella
