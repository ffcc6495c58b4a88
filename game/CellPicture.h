#pragma once

#include <QImage>

#include <string>

namespace tarvella {

// The full path of a bare media file name in the current working folder.
std::string workingFolderPath(const std::string& fileName);

// Reads a BMP picture from the working folder, afresh at every call.
// Throws MediaError: "Cannot open file "<full path>". <reason>" when the file
// cannot be read, "Bitmap image is not valid" when it holds no BMP picture.
QImage loadCellPicture(const std::string& fileName);

} // namespace tarvella
