// Reads a cell picture's bytes and decodes them, failing with MediaError.
#include "CellPicture.h"

#include "MediaError.h"
#include "WholeFile.h"
#include "WorkingFolder.h"

#include <QByteArray>

namespace tarvella {

QByteArray readCellPictureFile(const std::string& fileName)
{
    const std::string path = workingFolderPath(fileName);
    const qb::WholeFile file = qb::readWholeFile(path);
    if (!file.ok())
        throw MediaError(file.reason(qb::Language::Russian),
                         "Cannot open file \"" + path + "\". " + file.reason(qb::Language::English));
    return QByteArray(file.bytes.data(), static_cast<qsizetype>(file.bytes.size()));
}

QImage decodeCellPicture(const QByteArray& bytes)
{
    QImage image;
    // The content decides, not the name: anything but a BMP is refused.
    if (!image.loadFromData(bytes, "BMP") || image.isNull())
        throw MediaError("это не рисунок BMP или он повреждён", "Bitmap image is not valid");
    return image;
}

} // namespace tarvella
