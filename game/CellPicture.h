#pragma once

#include <QImage>

#include <string>

namespace tarvella {

// Reads a BMP picture from the working folder, afresh at every call.
// Throws MediaError: "Cannot open file "<full path>". <reason>" when the file
// cannot be read, "Bitmap image is not valid" when it holds no BMP picture.
QImage loadCellPicture(const std::string& fileName);

} // namespace tarvella
