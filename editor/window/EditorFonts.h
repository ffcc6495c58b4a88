// The editor's fonts and colours, and helpers that put them on widgets.
#pragma once

#include <QColor>
#include <QFont>

class QWidget;

namespace editor {

inline constexpr int kDefaultPixelSize = 11;
inline constexpr int kLargePixelSize = 19;
// The small grey keys beside the controls they work.
inline constexpr int kKeyHintPixelSize = 10;
inline const QColor kNavy{0, 0, 128};
inline const QColor kGreen{0, 128, 0};
inline const QColor kLinkBlue{0, 0, 255};

// Liberation Sans at a pixel height, so the layout does not depend on the
// screen's dots per inch.
QFont editorFont(int pixelSize, bool bold = false);

// The three large fonts of the main window: A bold navy, B bold green,
// C regular in the window-text colour.
void applyFontA(QWidget* widget);
void applyFontB(QWidget* widget);
void applyFontC(QWidget* widget);

// Text colour of a label, an edit field or a button alike.
void setTextColor(QWidget* widget, const QColor& color);

} // namespace editor
