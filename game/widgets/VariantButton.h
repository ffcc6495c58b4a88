// An answer variant whose whole slot takes the click and whose caption fits.
#pragma once

#include "DesignScale.h"
#include "TextFit.h"

#include <QRadioButton>

class ScaledIndicatorStyle;

// An answer variant whose whole slot takes the click, and whose caption is
// always shown whole: a caption too wide for its slot gets a smaller font or
// more lines, whichever keeps it larger, and for more lines the button grows
// to the height of its frame.
// The caption ends a clear gap before the next variant's circle. Its circle grows with the game's scale. It never
// checks or unchecks itself.
class VariantButton : public QRadioButton {
    Q_OBJECT
public:
    static constexpr int kMaxLines = 4;
    // The design's space between a caption and the next variant's circle.
    static constexpr int kCaptionGap = 8;

    VariantButton(const QString& caption, QWidget* parent);

    // The frame drawn behind the variants; a long caption may use its height.
    void setFrame(QWidget* frame);
    // The variant to the right, whose circle the caption keeps clear of.
    void setNextVariant(VariantButton* next);
    void setCaption(const QString& caption);
    // The circle and its gap to the caption at this scale; the caption is
    // fitted again into the room they leave.
    void setIndicatorScale(const DesignScale& scale);
    // A row of the frame to stand in, in the parent's coordinates, instead of
    // the slot; an empty rect puts the button back in its slot.
    void setRow(const QRect& row);
    bool inRow() const { return !row_.isNull(); }
    // The caption as it fits the slot, whether or not the button stands in a
    // row now; frameInner is the frame's inner room, in the frame's own
    // coordinates, that a long caption may grow into.
    tarvella::FittedText slotFit(const QRect& frameInner) const;

    // The place the layout gave the button, whatever it grew to since.
    QRect slot() const { return slot_; }
    // Where the caption is drawn, in the button's coordinates, and how.
    QRect captionRoom() const;
    tarvella::FittedText fittedCaption() const;
    // The caption as it would fit alone, and a size it must not exceed so
    // that it matches the other variants (0: none).
    tarvella::FittedText ownFit() const;
    void setSharedPixelSize(int pixelSize);
    // Where the circle is drawn, in the button's coordinates.
    QRect indicatorRect() const;

signals:
    // The caption, the font or the room changed: ownFit() may differ.
    void fitChanged();

protected:
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refit();
    void layoutMovedMe();
    QRect captionRoomIn(const QRect& geometry) const;
    // The room the caption is fitted into: the caption's room, in its slot
    // up to a gap before the next variant's circle.
    QSize fittingRoomIn(const QRect& geometry, bool inSlot) const;
    // Where the button stands in its slot: the slot, or the slot grown to the
    // frame's inner height when more lines keep the caption larger.
    QRect slotPlace(const QRect& frameInner) const;
    // The font the caption is fitted from: in a row, no taller than the row.
    QFont fittingFont() const;
    int maxLines() const { return inRow() ? 1 : kMaxLines; }

    ScaledIndicatorStyle* indicatorStyle_ = nullptr;
    QWidget* frame_ = nullptr;
    VariantButton* next_ = nullptr;
    QRect slot_;
    QRect row_;
    QRect applied_; // the geometry refit() gave it last
    bool refitting_ = false;
    int sharedPixelSize_ = 0;
};
