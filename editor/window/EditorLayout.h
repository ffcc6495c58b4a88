// Where the main window's controls stand at any size of its client area.
#pragma once

#include <QRect>
#include <QSize>

#include <array>

class QWidget;

namespace editor {

inline constexpr QSize kDesignClientSize{604, 230};

// The controls that move or grow; the number line above the group box
// never moves. Rects of Gb's children are within Gb.
struct EditorGeometry {
    QRect Gb;
    QRect EditQuestion;
    std::array<QRect, 3> radios;   // rb1..rb3
    std::array<QRect, 3> variants; // Editv1..Editv3
    std::array<QRect, 3> counters; // lblS1..lblS3
    std::array<QRect, 3> keys;     // lblKey1..lblKey3, the keys that mark each variant
    QRect Button2;
    QRect Button3;
    QRect countersNote; // lblCounters: what the counters count
    // The length of each text against 70: the question, then the variants.
    std::array<QRect, 4> lengths;
    // The lengths sit inside their fields' right ends (the design's rows
    // leave no room) and show only near the limit; otherwise above them.
    bool lengthsInside = true;
};

// At the design size, the design. Wider, the fields take the extra width.
// Tall enough, each variant's field gets a line of its own under its radio
// button and counter, as wide as the question's, and the clear buttons go
// under the variants.
EditorGeometry editorGeometry(QSize client);

// Lays out the controls of the main window's client area (found by their
// names) whenever it is resized, and shows each field's text length.
void keepEditorLayout(QWidget* client);

} // namespace editor
