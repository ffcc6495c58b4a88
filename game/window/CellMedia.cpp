// Cell pictures put on buttons at the window's scale, and cues played on mp.
#include "CellMedia.h"

#include "SoundPlayer.h"

#include <QString>
#include <QToolButton>
#include <QVariant>

namespace tarvella {

// Puts cell pictures on buttons at the current scale and plays cues on the player it was given.
// showPicture() leaves the file name on the button as a property, and setScale() reads it back to
// know which buttons have a picture to redraw.
void CellMedia::showPicture(QToolButton* button, const std::string& fileName)
{
    // Fetched before the button is touched: if this throws, the icon, size and stored name all
    // stay as they were.
    const CellPictureCache::Picture& picture = pictures_.picture(fileName, factor_);
    button->setIcon(picture.icon);
    button->setIconSize(picture.size);
    button->setProperty(kCellPictureProperty, QString::fromStdString(fileName));
}

void CellMedia::playCue(const std::string& fileName)
{
    mp_.open(fileName);
    mp_.play();
}

void CellMedia::setScale(double factor, const std::vector<QToolButton*>& buttons)
{
    factor_ = factor;
    for (QToolButton* button : buttons) {
        const QVariant file = button->property(kCellPictureProperty);
        if (!file.isValid())
            continue;
        if (const CellPictureCache::Picture* picture = pictures_.rescaled(file.toString().toStdString(), factor)) {
            button->setIcon(picture->icon);
            button->setIconSize(picture->size);
        }
    }
}

} // namespace tarvella
