// An answer variant whose caption is always shown whole.
#include "VariantButton.h"

#include "ScaledIndicatorStyle.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

using namespace tarvella;

// Keeps a radio button's caption whole by shrinking it, wrapping it or growing the button to its
// frame's height. A geometry set by the layout becomes slot_, and refit() works from slot_ rather
// than from the current geometry, so a grown button can return to its slot. Changes of font,
// caption, scale, frame or neighbour lead to refit(), which ends with fitChanged(). A shared pixel
// size can only lower the size that is painted.
VariantButton::VariantButton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent)
    , indicatorStyle_(new ScaledIndicatorStyle)
{
    // A child, so it outlives every use the button makes of it.
    indicatorStyle_->setParent(this);
    setStyle(indicatorStyle_);
}

void VariantButton::setFrame(QWidget* frame)
{
    if (frame_)
        frame_->removeEventFilter(this);
    frame_ = frame;
    if (frame_)
        frame_->installEventFilter(this);
    refit();
}

void VariantButton::setCaption(const QString& caption)
{
    setText(caption);
    refit();
}

void VariantButton::setIndicatorScale(const DesignScale& scale)
{
    if (indicatorStyle_->scale() == scale)
        return;
    indicatorStyle_->setScale(scale);
    updateGeometry();
    refit();
}

bool VariantButton::hitButton(const QPoint& pos) const
{
    // Not only the circle and the caption's letters: the whole slot.
    return rect().contains(pos);
}

// Measures with the size passed in, not the current one, so refit() can try a geometry before
// applying it. The result is relative to that geometry's top left corner.
QRect VariantButton::captionRoomIn(const QRect& geometry) const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = QRect(QPoint(0, 0), geometry.size());
    return style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
}

void VariantButton::setNextVariant(VariantButton* next)
{
    if (next_)
        next_->removeEventFilter(this);
    next_ = next;
    if (next_)
        next_->installEventFilter(this);
    refit();
}

QSize VariantButton::fittingRoomIn(const QRect& geometry, bool inSlot) const
{
    const QRect room = captionRoomIn(geometry);
    if (!next_ || !inSlot)
        return room.size();
    // The slots overlap by a pixel or so; the gap counts from the circle. A
    // circle standing in its row is where its slot would have it.
    const int captionLeft = geometry.left() + room.left();
    const int nextLeft = next_->inRow() ? next_->slot().left() : next_->geometry().left();
    const int circle = nextLeft + next_->indicatorRect().left();
    const int width = std::min(room.width(), circle - indicatorStyle_->scale().length(kCaptionGap) - captionLeft);
    return {std::max(0, width), room.height()};
}

QRect VariantButton::captionRoom() const
{
    return captionRoomIn(geometry());
}

QRect VariantButton::indicatorRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
}

QFont VariantButton::fittingFont() const
{
    if (!inRow())
        return font();
    // Rows lie close together: a line's descent stays out of the next row.
    QFont capped = font();
    capped.setPixelSize(pixelSizeForHeight(font(), captionRoomIn(row_).height()));
    return capped;
}

FittedText VariantButton::ownFit() const
{
    return fitText(fittingFont(), text(), fittingRoomIn(geometry(), !inRow()), maxLines());
}

FittedText VariantButton::fittedCaption() const
{
    const FittedText own = ownFit();
    if (sharedPixelSize_ <= 0 || sharedPixelSize_ >= own.pixelSize)
        return own;
    return fitTextAtSize(font(), text(), fittingRoomIn(geometry(), !inRow()), maxLines(), sharedPixelSize_);
}

void VariantButton::setSharedPixelSize(int pixelSize)
{
    if (pixelSize == sharedPixelSize_)
        return;
    sharedPixelSize_ = pixelSize;
    // Repaints without refit(), so no fitChanged() comes from here and a handler of that signal
    // can call this without a loop.
    update();
}

void VariantButton::setRow(const QRect& row)
{
    if (row == row_)
        return;
    row_ = row;
    refit();
}

QRect VariantButton::slotPlace(const QRect& frameInner) const
{
    const FittedText inSlot = fitText(font(), text(), fittingRoomIn(slot_, true), 1);
    if (!frame_ || fitsAsDesigned(font(), inSlot))
        return slot_;
    // Grown to the frame's inner height, never narrower than the slot,
    // where more lines keep the caption larger than one line in the slot.
    const QRect inner = frameInner.translated(frame_->pos());
    const QRect grown = QRect(slot_.left(), inner.top(), slot_.width(), inner.height()).united(slot_);
    const FittedText inFrame = fitText(font(), text(), fittingRoomIn(grown, true), kMaxLines);
    if (!inSlot.fits || inSlot.pixelSize < floorPixelSize(font()) || inFrame.pixelSize > inSlot.pixelSize)
        return grown;
    return slot_;
}

FittedText VariantButton::slotFit(const QRect& frameInner) const
{
    return fitText(font(), text(), fittingRoomIn(slotPlace(frameInner), true), kMaxLines);
}

void VariantButton::refit()
{
    if (refitting_ || slot_.isNull())
        return;
    // Placed by the layout a moment ago, before this button heard of it (a
    // neighbour's move may come first): that place is the slot.
    if (geometry() != applied_)
        slot_ = geometry();
    const QRect wanted = inRow() ? row_ : slotPlace(frame_ ? frame_->contentsRect() : QRect());
    applied_ = wanted;
    if (wanted != geometry()) {
        refitting_ = true;
        setGeometry(wanted);
        refitting_ = false;
    }
    update();
    emit fitChanged();
}

void VariantButton::layoutMovedMe()
{
    // A geometry this button did not set itself comes from the window's
    // layout: that is the slot from now on.
    if (refitting_ || geometry() == applied_)
        return;
    slot_ = geometry();
    refit();
}

void VariantButton::moveEvent(QMoveEvent* event)
{
    QRadioButton::moveEvent(event);
    layoutMovedMe();
}

void VariantButton::resizeEvent(QResizeEvent* event)
{
    QRadioButton::resizeEvent(event);
    layoutMovedMe();
}

void VariantButton::changeEvent(QEvent* event)
{
    QRadioButton::changeEvent(event);
    // The layout may set the font after the place: refit to the new size.
    if (event->type() == QEvent::FontChange)
        refit();
}

bool VariantButton::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == frame_ || watched == next_) && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        refit();
    return QRadioButton::eventFilter(watched, event);
}

void VariantButton::paintEvent(QPaintEvent* event)
{
    const FittedText fitted = fittedCaption();
    // The base class draws the caption on one line at the font's full size, so it serves only
    // where the fit came to exactly that.
    if (geometry() == slot_ && fitsAsDesigned(font(), fitted)) {
        QRadioButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    QStyleOptionButton indicator = option;
    indicator.rect = indicatorRect();
    style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &indicator, &painter, this);

    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    // The full room, not the narrower fitting room: the lines are left-aligned and already fitted
    // to stop short of the next circle.
    const QRect room = captionRoom();
    drawFittedText(painter, room, font(), fitted, Qt::AlignLeft);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = room;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
