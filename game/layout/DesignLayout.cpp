// Names controls, keeps their design places and lays them out at a scale.
#include "DesignLayout.h"

#include "GameLook.h"

#include <QWidget>

// Keeps a window's controls in the order they were added and later sets their geometry and fonts
// in one pass, with the caller's two functions turning design values into pixels. The table holds
// plain pointers without owning the widgets, so each control must outlive the last apply.
void DesignLayout::addPlacement(QWidget* widget, const char* name, QRect design, int fontPixels, bool bold)
{
    widget->setObjectName(QString::fromLatin1(name));
    placements_.push_back({widget, design, fontPixels, bold});
}

QRect DesignLayout::designRect(const QWidget* widget) const
{
    for (const Placement& placement : placements_)
        if (placement.widget == widget)
            return placement.design;
    return {};
}

void DesignLayout::apply(const std::function<QRect(const Placement&)>& placeOf,
                         const std::function<int(const Placement&)>& fontPixelsOf) const
{
    for (const Placement& control : placements_) {
        control.widget->setGeometry(placeOf(control));
        if (control.fontPixels > 0)
            control.widget->setFont(tarvella::look::sansFont(fontPixelsOf(control), control.bold));
    }
}
