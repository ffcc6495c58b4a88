// A file nobody may read while the guard lives, the test's own process included.
#pragma once

#include <filesystem>

namespace testprocess {

// Takes every read right of the file at path; a process of the superuser
// also gives up, for the time being, its power to read past them. All of it
// comes back when the guard goes.
class UnreadableFile {
public:
    explicit UnreadableFile(std::filesystem::path path);
    ~UnreadableFile();
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;

    // False where the system cannot refuse the file to this process.
    bool refused() const { return refused_; }

private:
    std::filesystem::path path_;
    bool refused_ = false;
    bool rightsDropped_ = false;
};

} // namespace testprocess
