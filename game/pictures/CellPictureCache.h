// The cell pictures as scaled icons, decoded anew only when a file or the scale changes.
#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QSize>

#include <map>
#include <string>

namespace tarvella {

// The cell pictures as the buttons draw them. A file is read from the working
// folder at every use, so a changed file shows at once, but it is decoded and
// scaled only when its bytes or the scale changed: "Снова" puts the same
// picture on 200 cells, and one shared icon also keeps Qt from caching a new
// pixmap for every cell at every new match.
class CellPictureCache {
public:
    struct Picture {
        QIcon icon;  // the same picture enabled and disabled
        QSize size;  // the picture's size on screen
    };

    // Throws MediaError as readCellPictureFile and decodeCellPicture do.
    const Picture& picture(const std::string& fileName, double factor);
    // The picture last read from that file, drawn at another scale; no file
    // is read. Null when the file was never read.
    const Picture* rescaled(const std::string& fileName, double factor);

private:
    struct Entry {
        QByteArray bytes;
        QImage image;
        double factor = 0;
        Picture picture;
    };
    static void scale(Entry& entry, double factor);

    std::map<std::string, Entry> entries_;
};

} // namespace tarvella
