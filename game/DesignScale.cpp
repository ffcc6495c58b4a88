/*
 * Fits the design to a screen with one uniform factor, chosen in forScreen; spare width becomes a
 * centring margin that x adds. The answer band skips that margin and stretches horizontally by its
 * own factor.
 */
#include "DesignScale.h"

#include <algorithm>
#include <cmath>

DesignScale DesignScale::forScreen(QSize screen)
{
    DesignScale scale;
    if (screen.isEmpty())
        return scale;
    // The smaller ratio keeps the whole design on screen in both directions.
    scale.factor = std::min(double(screen.width()) / kReferenceScreen.width(),
                            double(screen.height()) / kReferenceScreen.height());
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
    // Edges are rounded, not sizes, so adjoining controls meet: at factor 1.25 and no margin, left
    // 2 and width 2 give edges 3 and 5; a width rounded alone to 3 would overlap.
    const QPoint topLeft(x(design.left()), y(design.top()));
    const QPoint end(x(design.left() + design.width()), y(design.top() + design.height()));
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

QRect DesignScale::rectIn(const QRect& design, QPoint parentAt) const
{
    // Subtracting the parent's rounded position cancels the margin and keeps window-level
    // rounding.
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
    const auto x = [this](int design) { return int(std::lround(design * answerFactor)); };
    const QPoint topLeft(x(design.left()), y(design.top()));
    const QPoint end(x(design.left() + design.width()), y(design.top() + design.height()));
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

int DesignScale::answerFontPixels(int design) const
{
    // No more than the line's height holds on one line.
    constexpr double kMostGrowth = 1.1;
    // With factor 1 and answerFactor 1.25, growth stops at 1.1, so 29 becomes 32.
    const double growth = std::clamp(answerFactor / factor, 1.0, kMostGrowth);
    return std::max(1, int(std::lround(design * factor * growth)));
}

int DesignScale::fontPixels(int design) const
{
    return std::max(1, length(design));
}
