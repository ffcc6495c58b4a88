// The game's colours and font, and helpers that set a widget's text colour and a notice's look.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace tarvella::look {

// The game's colours by their classic names.
inline const QColor SkyBlue{166, 202, 240};
inline const QColor Navy{0, 0, 128};
inline const QColor Fuchsia{255, 0, 255};
inline const QColor Yellow{255, 255, 0};
inline const QColor Aqua{0, 255, 255};
inline const QColor Green{0, 128, 0};
// The last seconds of an answer's time.
inline const QColor Red{200, 0, 0};
// The desktop colour behind the title banner: a calm dark blue.
inline const QColor Desktop{28, 52, 98};

// Liberation Sans is metric-compatible with Arial and stands in for the
// classic sans-serif screen font too; sizes are pixel heights. Hinted only
// up and down, as Linux hints it by default: full hinting rounds every
// letter's advance to whole pixels, and a text that fits the design by a
// pixel or two would come a size smaller (Qt's GDI engine on Windows hints
// fully whatever is asked; DirectWrite and FreeType do as asked).
inline QFont sansFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

inline void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

// The colour while the control is enabled; disabled, its text turns grey as
// the platform draws disabled text, so a taken answer looks taken.
inline void setActiveTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, colour);
        palette.setColor(group, QPalette::Text, colour);
    }
    widget->setPalette(palette);
}

// A short word over the game, yellow on navy, that clicks pass through; it
// starts hidden.
inline void setNoticeLook(QLabel* label)
{
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setAutoFillBackground(true);
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, Navy);
    colours.setColor(QPalette::WindowText, Yellow);
    label->setPalette(colours);
    label->hide();
}

} // namespace tarvella::look
