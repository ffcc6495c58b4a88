// Reads cell pictures at every use and decodes and scales them only when needed.
#include "CellPictureCache.h"

#include "CellPicture.h"

#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace tarvella {

const CellPictureCache::Picture& CellPictureCache::picture(const std::string& fileName, double factor)
{
    QByteArray bytes = readCellPictureFile(fileName);
    auto found = entries_.find(fileName);
    if (found != entries_.end() && found->second.bytes == bytes) {
        if (found->second.factor != factor)
            scale(found->second, factor);
        return found->second.picture;
    }
    // A bad file leaves the last good picture of that name cached.
    Entry entry{bytes, decodeCellPicture(bytes), 0, {}};
    scale(entry, factor);
    return entries_.insert_or_assign(fileName, std::move(entry)).first->second.picture;
}

const CellPictureCache::Picture* CellPictureCache::rescaled(const std::string& fileName, double factor)
{
    auto found = entries_.find(fileName);
    if (found == entries_.end())
        return nullptr;
    if (found->second.factor != factor)
        scale(found->second, factor);
    return &found->second.picture;
}

void CellPictureCache::scale(Entry& entry, double factor)
{
    const QSize size(std::max(1, int(std::lround(entry.image.width() * factor))),
                     std::max(1, int(std::lround(entry.image.height() * factor))));
    const QPixmap pixmap = QPixmap::fromImage(
        size == entry.image.size() ? entry.image
                                   : entry.image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    QIcon icon;
    icon.addPixmap(pixmap, QIcon::Normal);
    // The waiting board is disabled but still shows its pictures as they are.
    icon.addPixmap(pixmap, QIcon::Disabled);
    entry.factor = factor;
    entry.picture = {icon, size};
}

} // namespace tarvella
