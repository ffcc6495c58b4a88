#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// The few operating-system calls the bank file needs, kept in one place.
// Every failure is thrown as a FileError.
namespace qb::platform {

// A plain file opened for reading only, closed when the object goes. Anything
// else (a folder, a FIFO, a device) is refused at once as access denied.
class InputFile {
public:
    explicit InputFile(const std::string& path);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // Fills buffer; returns fewer bytes only when the file ends first.
    std::size_t read(std::span<std::uint8_t> buffer);

private:
    std::string path_;
    int fd_ = -1;
};

// A new file written under a temporary name beside the target (beside the
// file a symbolic link points to, when the target is one). commit()
// flushes it to disk and renames it over the target; until then the target is
// untouched, and an uncommitted file removes itself when the object goes.
class ReplacementFile {
public:
    explicit ReplacementFile(const std::string& target);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    void write(std::span<const std::uint8_t> bytes);
    void commit();

    const std::string& temporaryPath() const { return tempPath_; }

private:
    void closeFile();

    std::string target_;
    std::string tempPath_;
    int fd_ = -1;
    bool committed_ = false;
};

} // namespace qb::platform
