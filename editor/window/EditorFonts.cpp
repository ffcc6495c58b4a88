// Builds the editor's fonts at fixed pixel heights and sets text colours.
#include "EditorFonts.h"

#include <QPalette>
#include <QWidget>

namespace editor {

QFont editorFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    // A size in pixels, unlike one in points, is not scaled by the screen's resolution.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Changes a copy of the palette, so its other roles survive. Labels draw with WindowText, edit
// fields with Text and buttons with ButtonText.
void setTextColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
}

void applyFontA(QWidget* widget)
{
    widget->setFont(editorFont(kLargePixelSize, true));
    setTextColor(widget, kNavy);
}

void applyFontB(QWidget* widget)
{
    widget->setFont(editorFont(kLargePixelSize, true));
    setTextColor(widget, kGreen);
}

// Sets no colour, so the widget keeps the one it has.
void applyFontC(QWidget* widget)
{
    widget->setFont(editorFont(kLargePixelSize, false));
}

} // namespace editor
