// Reads a cell picture's bytes and decodes them, failing with MediaError.
#include "CellPicture.h"

#include "MediaError.h"
#include "WorkingFolder.h"

#include <QByteArray>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace tarvella {

namespace {

[[noreturn]] void throwCannotOpen(const std::string& path, int err)
{
    throw MediaError("Cannot open file \"" + path + "\". " + std::strerror(err));
}

QByteArray readWholeFile(const std::string& path)
{
    errno = 0;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file)
        throwCannotOpen(path, errno);

    QByteArray bytes;
    char buffer[16384];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        bytes.append(buffer, static_cast<qsizetype>(got));
    // A folder opens on Linux but cannot be read.
    if (std::ferror(file.get()))
        throwCannotOpen(path, errno != 0 ? errno : EIO);
    return bytes;
}

} // namespace

QByteArray readCellPictureFile(const std::string& fileName)
{
    return readWholeFile(workingFolderPath(fileName));
}

QImage decodeCellPicture(const QByteArray& bytes)
{
    QImage image;
    // The content decides, not the name: anything but a BMP is refused.
    if (!image.loadFromData(bytes, "BMP") || image.isNull())
        throw MediaError("Bitmap image is not valid");
    return image;
}

} // namespace tarvella
