// A fresh folder of a test's own, removed with all it holds when the test is done.
#pragma once

#include "TestPaths.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace testpaths {

class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& prefix) : path_(freshTemporaryFolder(prefix)) {}
    ~ScratchFolder()
    {
        namespace fs = std::filesystem;
        // Every entry gets its owner's bits back first, or a test's read-only
        // file or folder would keep remove_all from its work.
        std::error_code ignored;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
        for (auto entry = fs::recursive_directory_iterator(path_, ignored);
             entry != fs::recursive_directory_iterator(); entry.increment(ignored))
            if (!entry->is_symlink(ignored)) // a link's own bits do not matter, and it may dangle
                fs::permissions(entry->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // A path in the folder, for a name in UTF-8.
    std::filesystem::path at(const std::string& name) const { return path_ / fromUtf8(name); }

    // The same path in UTF-8, as the programs take it.
    std::string inFolder(const std::string& name) const { return utf8(at(name)); }

    // Writes exactly these bytes to the file; its path in UTF-8.
    std::string write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(at(name), std::ios::binary) << bytes;
        return inFolder(name);
    }

private:
    std::filesystem::path path_;
};

} // namespace testpaths
