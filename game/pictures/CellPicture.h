// Reads a cell's BMP picture from the working folder and decodes it.
#pragma once

#include <QByteArray>
#include <QImage>

#include <string>

namespace tarvella {

// The bytes of a picture file in the working folder, read afresh at every
// call. Throws MediaError: the reason in Russian, with the details
// "Cannot open file "<full path>". <reason>".
QByteArray readCellPictureFile(const std::string& fileName);

// The BMP picture those bytes hold. Throws MediaError (details "Bitmap image
// is not valid") when they hold none.
QImage decodeCellPicture(const QByteArray& bytes);

} // namespace tarvella
