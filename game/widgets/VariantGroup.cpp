// The three answer variants over their frame, taken as one.
#include "VariantGroup.h"

#include "VariantButton.h"

#include <QMouseEvent>
#include <QWidget>

#include <algorithm>

// Turns left clicks on the frame into clicks on the variant whose column lies under the mouse, and
// holds the captions at one font size. The constructor sets up both: an event filter on the frame,
// which looks the column up with variantAt(), and each variant's fitChanged signal, which runs
// shareSize(). The frame is also the QObject parent, so it deletes the group when it goes.
VariantGroup::VariantGroup(QWidget* frame, std::vector<VariantButton*> variants)
    : QObject(frame)
    , frame_(frame)
    , variants_(std::move(variants))
{
    frame_->installEventFilter(this);
    for (std::size_t i = 0; i + 1 < variants_.size(); ++i)
        variants_[i]->setNextVariant(variants_[i + 1]);
    for (VariantButton* variant : variants_)
        connect(variant, &VariantButton::fitChanged, this, &VariantGroup::shareSize);
    shareSize();
}

VariantButton* VariantGroup::variantAt(QPoint inFrame) const
{
    if (!frame_->rect().contains(inFrame) || variants_.empty())
        return nullptr;
    // The first column takes the frame's edge left of its circle too.
    const int x = frame_->mapToParent(inFrame).x();
    VariantButton* column = variants_.front();
    // The last slot starting at or before x wins, which relies on the left-to-right order. With
    // slots starting at 24, 392 and 712, x = 400 gives the second variant and x = 10 stays with
    // the first.
    for (VariantButton* variant : variants_)
        if (variant->slot().left() <= x)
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
