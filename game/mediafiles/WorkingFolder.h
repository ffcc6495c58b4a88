// The full path of a media file in the working folder.
#pragma once

#include <filesystem>
#include <string>

namespace tarvella {

// The full path of a bare media file name in the process's current working
// folder, where the game looks for its pictures and sounds.
// Names and paths are UTF-8 on every system: on Windows a narrow path would
// be read in the ANSI code page.
inline std::string workingFolderPath(const std::string& fileName)
{
    const std::u8string full = (std::filesystem::current_path() / std::u8string(fileName.begin(), fileName.end())).u8string();
    return std::string(full.begin(), full.end());
}

} // namespace tarvella
