// Files of the source tree for the media tests, found by path and read whole.
#include "MediaFiles.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace media_test {

std::filesystem::path sourceFile(const std::string& relative)
{
    // The names are UTF-8 ("море.bmp"); u8path keeps them so on every system.
    return std::filesystem::path(TARVELLA_SOURCE_DIR)
        / std::filesystem::path(std::u8string(relative.begin(), relative.end()));
}

std::vector<std::uint8_t> readBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace media_test
