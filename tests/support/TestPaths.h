// Paths as the UTF-8 text the programs take, and fresh folders for a test's files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

namespace testpaths {

// The path in UTF-8, as every program of the family takes it: path.string()
// would be in the ANSI code page on Windows.
inline std::string utf8(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

// The path that UTF-8 text names; a narrow path would be read in the ANSI
// code page on Windows.
inline std::filesystem::path fromUtf8(std::string_view text)
{
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

// A folder that did not exist before, under the system's temporary folder.
inline std::filesystem::path freshTemporaryFolder(const std::string& prefix)
{
    static std::mt19937_64 engine{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto folder = std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(engine() % 1000000007u));
        if (std::filesystem::create_directory(folder))
            return folder;
    }
    throw std::runtime_error("no fresh folder for " + prefix);
}

} // namespace testpaths
