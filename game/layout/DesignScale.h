// The design-to-screen scale of the game window and the wide-screen answer band.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

// The one place that turns the game's design, made for a 1024 x 768 screen,
// into pixels on the screen in use: every length times one factor, the
// design's 1024-pixel-wide area centred across the screen. Rounding happens
// here and nowhere else.
struct DesignScale {
    static constexpr QSize kReferenceScreen{1024, 768};

    double factor = 1.0;
    int originX = 0; // where the design's left edge lies on the screen
    // The question band (the "Вопрос" label, the question line, the variants'
    // frame and "Стрелять") spans the whole width of a screen wider than the
    // design: its horizontal factor.
    double answerFactor = 1.0;

    // min(width / 1024, height / 768), the design area centred horizontally;
    // the question band width / 1024.
    static DesignScale forScreen(QSize screen);

    // A design rect given in window coordinates, as it lies in the window.
    // The edges are scaled, not the size, so controls that do not overlap in
    // the design never overlap scaled.
    QRect rect(const QRect& design) const;
    // The same relative to a control inside the window whose own design
    // top-left (in window coordinates) is parentAt.
    QRect rectIn(const QRect& design, QPoint parentAt) const;
    // The same without the horizontal centring: for windows of their own.
    QRect rectInOwnWindow(const QRect& design) const;
    // A design rect of the question band: stretched across the screen's width,
    // with the design's margins stretched alike; scaled as rect() vertically.
    QRect answerRect(const QRect& design) const;
    // Side-by-side design slots, left to right, inside a frame of the question
    // band: the frame stretched as answerRect() does, the slots keeping their
    // scaled margins to its edges, scaled as rect() vertically. The width the
    // frame gains goes to the narrowest slots first, each but the last counted
    // less the clearance it keeps before the next, so the smallest room is as
    // wide as it can be.
    std::vector<QRect> answerColumns(const QRect& frame, const std::vector<QRect>& design, int clearance) const;
    // The question line's font, which grows a little with a wider band.
    int answerFontPixels(int design) const;
    int length(int design) const;
    // A font's pixel height; never below one pixel.
    int fontPixels(int design) const;

    bool operator==(const DesignScale&) const = default;

private:
    int x(int design) const;
    int y(int design) const;
};
