// A window's controls with their design places and font sizes, laid out at a scale.
#pragma once

#include <QRect>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

// The design's table of a window: each control's place in design pixels and
// its font. The window chooses where each one goes at a scale; the table
// keeps the design values and sets geometry and fonts.
class DesignLayout {
public:
    struct Placement {
        QWidget* widget;
        QRect design;        // in the design's window coordinates
        int fontPixels = 0;  // 0: the control keeps its font
        bool bold = false;
    };

    // Names the control and adds it to the table; returns it for the window's pointer.
    template <typename Widget>
    Widget* add(Widget* widget, const char* name, QRect design, int fontPixels = 0, bool bold = false)
    {
        addPlacement(widget, name, design, fontPixels, bold);
        return widget;
    }

    // The control's place in the design; an empty rect for one not in the table.
    QRect designRect(const QWidget* widget) const;

    // Puts each control where placeOf says and gives it the sans font at the
    // size fontPixelsOf says (controls that keep their font are skipped).
    void apply(const std::function<QRect(const Placement&)>& placeOf,
               const std::function<int(const Placement&)>& fontPixelsOf) const;

private:
    void addPlacement(QWidget* widget, const char* name, QRect design, int fontPixels, bool bold);

    std::vector<Placement> placements_;
};
