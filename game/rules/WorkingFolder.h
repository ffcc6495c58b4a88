// The full path of a media file in the working folder.
#pragma once

#include <filesystem>
#include <string>

namespace tarvella {

// The full path of a bare media file name in the process's current working
// folder, where the game looks for its pictures and sounds.
inline std::string workingFolderPath(const std::string& fileName)
{
    return (std::filesystem::current_path() / fileName).string();
}

} // namespace tarvella
