// Files of the source tree for the media tests: where they lie, and their bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace media_test {

// A file of the source tree, by its path from the top folder.
std::filesystem::path sourceFile(const std::string& relative);

std::vector<std::uint8_t> readBytes(const std::filesystem::path& path);

} // namespace media_test
