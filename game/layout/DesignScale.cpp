// The design-to-screen scale: rects, lengths and fonts, rounded once.
#include "DesignScale.h"

#include <algorithm>
#include <cmath>

// Fits the 1024 x 768 design to a screen and maps its lengths, rects and fonts to pixels.
// forScreen() fixes the two factors and the left offset once, and the const methods read them.
// Ordinary rects go through x() and y(), while the question band uses its own horizontal factor
// but shares the vertical one. answerColumns() builds on both mappings.
DesignScale DesignScale::forScreen(QSize screen)
{
    DesignScale scale;
    // An empty size keeps factor 1, so answerFontPixels() never divides by zero.
    if (screen.isEmpty())
        return scale;
    scale.factor = std::min(double(screen.width()) / kReferenceScreen.width(),
                            double(screen.height()) / kReferenceScreen.height());
    // On 1920 x 1080 the factor is min(1.875, 1.40625) = 1.40625, the design is 1440 wide and
    // originX is 240; answerFactor becomes 1.875.
    scale.originX = int(std::lround((screen.width() - kReferenceScreen.width() * scale.factor) / 2));
    scale.answerFactor = scale.originX > 0 ? double(screen.width()) / kReferenceScreen.width() : scale.factor;
    return scale;
}

int DesignScale::length(int design) const
{
    return int(std::lround(design * factor));
}

int DesignScale::x(int design) const
{
    return originX + length(design);
}

int DesignScale::y(int design) const
{
    return length(design);
}

QRect DesignScale::rect(const QRect& design) const
{
    const QPoint topLeft(x(design.left()), y(design.top()));
    // left + width is the edge just past the rect; QRect::right() would fall one pixel short.
    const QPoint end(x(design.left() + design.width()), y(design.top() + design.height()));
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

QRect DesignScale::rectIn(const QRect& design, QPoint parentAt) const
{
    // Both terms contain originX, so the centring cancels out.
    return rect(design).translated(-x(parentAt.x()), -y(parentAt.y()));
}

QRect DesignScale::rectInOwnWindow(const QRect& design) const
{
    DesignScale unshifted = *this;
    unshifted.originX = 0;
    return unshifted.rect(design);
}

QRect DesignScale::answerRect(const QRect& design) const
{
    const auto x = [this](int length) { return int(std::lround(length * answerFactor)); };
    const QPoint topLeft(x(design.left()), y(design.top()));
    const QPoint end(x(design.left() + design.width()), y(design.top() + design.height()));
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

std::vector<QRect> DesignScale::answerColumns(const QRect& frame, const std::vector<QRect>& design,
                                              int clearance) const
{
    std::vector<QRect> columns;
    for (const QRect& slot : design)
        columns.push_back(rect(slot));
    if (columns.empty())
        return columns;
    const QRect scaled = rect(frame);
    const QRect stretched = answerRect(frame);
    const int left = stretched.left() + columns.front().left() - scaled.left();
    const int end = stretched.right() - (scaled.right() - columns.back().right()) + 1;
    // Zero when the band is not stretched, and then the slots stay as rect() placed them.
    const int spare = end - left - (columns.back().right() + 1 - columns.front().left());
    // A slot's room ends where the next one begins, less the clearance.
    const auto room = [&](std::size_t i, int gained) {
        if (i + 1 == columns.size())
            return columns[i].width() + gained;
        return columns[i + 1].left() - columns[i].left() + gained - length(clearance);
    };
    std::vector<int> gained(columns.size(), 0);
    // Pixels are handed out singly because each one can change which slot is narrowest; a tie goes
    // to the leftmost.
    for (int pixel = 0; pixel < spare; ++pixel) {
        std::size_t narrowest = 0;
        for (std::size_t i = 1; i < columns.size(); ++i)
            if (room(i, gained[i]) < room(narrowest, gained[narrowest]))
                narrowest = i;
        ++gained[narrowest];
    }
    // Each slot also moves by what those before it gained: gains of 3, 0 and 2 move the third by 3
    // more than the first.
    int shift = left - columns.front().left();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        columns[i].translate(shift, 0);
        columns[i].setWidth(columns[i].width() + gained[i]);
        shift += gained[i];
    }
    return columns;
}

int DesignScale::answerFontPixels(int design) const
{
    // No more than the line's height holds on one line.
    constexpr double kMostGrowth = 1.1;
    // At 1920 x 1080 the ratio 1.33 is capped at 1.1, so a 20-pixel font becomes 31 rather than
    // 28.
    const double growth = std::clamp(answerFactor / factor, 1.0, kMostGrowth);
    return std::max(1, int(std::lround(design * factor * growth)));
}

int DesignScale::fontPixels(int design) const
{
    return std::max(1, length(design));
}
