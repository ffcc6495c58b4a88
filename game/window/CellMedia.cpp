// Cell pictures put on buttons at the window's scale, and cues played on mp.
#include "CellMedia.h"

#include "SoundPlayer.h"

#include <QToolButton>

namespace tarvella {

void CellMedia::showPicture(QToolButton* button, const std::string& fileName)
{
    const CellPictureCache::Picture& picture = pictures_.picture(fileName, factor_);
    button->setIcon(picture.icon);
    button->setIconSize(picture.size);
}

void CellMedia::playCue(const std::string& fileName)
{
    mp_.open(fileName);
    mp_.play();
}

void CellMedia::setScale(double factor, const std::vector<ShownPicture>& shown)
{
    factor_ = factor;
    for (const ShownPicture& cell : shown) {
        if (const CellPictureCache::Picture* picture = pictures_.rescaled(cell.fileName, factor)) {
            cell.button->setIcon(picture->icon);
            cell.button->setIconSize(picture->size);
        }
    }
}

} // namespace tarvella
