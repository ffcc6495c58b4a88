// The three answer variants over their frame, taken as one.
#include "VariantGroup.h"

#include "VariantButton.h"

#include <QGroupBox>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <algorithm>

VariantGroup::VariantGroup(QGroupBox* frame, std::vector<VariantButton*> variants)
    : QObject(frame)
    , frame_(frame)
    , variants_(std::move(variants))
    , title_(frame->title())
{
    frame_->installEventFilter(this);
    for (std::size_t i = 0; i + 1 < variants_.size(); ++i)
        variants_[i]->setNextVariant(variants_[i + 1]);
    for (VariantButton* variant : variants_)
        connect(variant, &VariantButton::fitChanged, this, &VariantGroup::arrange);
    arrange();
}

VariantButton* VariantGroup::variantAt(QPoint inFrame) const
{
    if (!frame_->rect().contains(inFrame) || variants_.empty())
        return nullptr;
    const QPoint at = frame_->mapToParent(inFrame);
    // The first column (row) takes the frame's edge left of (above) it too.
    VariantButton* column = variants_.front();
    for (VariantButton* variant : variants_)
        if (inRows_ ? variant->geometry().top() <= at.y() : variant->slot().left() <= at.x())
            column = variant;
    return column;
}

bool VariantGroup::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == frame_ && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            VariantButton* under = variantAt(mouse->position().toPoint());
            if (event->type() == QEvent::MouseButtonPress) {
                pressed_ = under;
            } else {
                // As a button's own click: pressed and released in one column.
                // A disabled variant ignores it.
                if (under && under == pressed_)
                    under->click();
                pressed_ = nullptr;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

QRect VariantGroup::titledInner() const
{
    // As the frame reckons its inner room from its style.
    QStyleOptionGroupBox option;
    option.initFrom(frame_);
    option.text = title_;
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = Qt::Alignment(frame_->alignment());
    option.subControls = QStyle::SC_GroupBoxFrame;
    if (!title_.isEmpty())
        option.subControls |= QStyle::SC_GroupBoxLabel;
    option.features = frame_->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    return frame_->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, frame_);
}

bool VariantGroup::needsRows() const
{
    // Judged as the slots stand under the frame's title, shown or not now.
    const QRect inner = titledInner();
    return std::any_of(variants_.begin(), variants_.end(), [&](const VariantButton* variant) {
        // Not yet placed: nothing to judge by.
        if (variant->slot().isNull())
            return false;
        const tarvella::FittedText fitted = variant->slotFit(inner);
        return !fitted.fits || fitted.lines.size() > 1;
    });
}

std::vector<QRect> VariantGroup::rows() const
{
    std::vector<QRect> rows;
    if (variants_.empty())
        return rows;
    // Inside the frame's line, which without a title runs as close to the
    // top as to the sides.
    const int edge = frame_->contentsRect().left();
    const QRect inner = frame_->geometry().adjusted(edge, edge, -edge, -edge);
    const int left = variants_.front()->slot().left();
    const int right = variants_.back()->slot().right();
    const int count = int(variants_.size());
    for (int i = 0; i < count; ++i) {
        const int top = inner.top() + inner.height() * i / count;
        const int bottom = inner.top() + inner.height() * (i + 1) / count;
        rows.emplace_back(QPoint(left, top), QPoint(right, bottom - 1));
    }
    return rows;
}

void VariantGroup::arrange()
{
    // Each variant placed below reports its new fit: taken in this pass.
    if (arranging_)
        return;
    arranging_ = true;
    // A variant may take a new slot from the layout as it is placed: judged
    // again then, which settles at once.
    for (int pass = 0; pass < 3; ++pass) {
        const bool rowsWanted = needsRows();
        if (pass > 0 && rowsWanted == inRows_)
            break;
        if (rowsWanted != inRows_) {
            inRows_ = rowsWanted;
            // The title's room goes to the rows; back in the slots, the title
            // comes first, as the slots' fit depends on it.
            frame_->setTitle(inRows_ ? QString() : title_);
        }
        const std::vector<QRect> places = inRows_ ? rows() : std::vector<QRect>(variants_.size());
        for (std::size_t i = 0; i < variants_.size(); ++i)
            variants_[i]->setRow(places[i]);
    }
    shareSize();
    arranging_ = false;
}

void VariantGroup::shareSize()
{
    int shared = 0;
    for (const VariantButton* variant : variants_) {
        const int own = variant->ownFit().pixelSize;
        // Zero means no size taken yet, so own sizes of 24, 18 and 20 pixels go 0, 24, 18, 18.
        shared = shared == 0 ? own : std::min(shared, own);
    }
    for (VariantButton* variant : variants_)
        variant->setSharedPixelSize(shared);
}
