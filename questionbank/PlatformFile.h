#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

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

// Names for the temporary file, tried until one is free; the default gives
// ".tarvella-" and eight random letters and digits, then ".tmp".
using TemporaryNames = std::function<std::string()>;

// A new file written under a temporary name beside the target (beside the
// file a symbolic link points to, when the target is one). The temporary file
// is created anew, never opened through whatever already has its name. The
// target keeps its mode; a read-only target is refused. commit() flushes the
// file to disk and renames it over the target; until then the target is
// untouched, and an uncommitted file removes itself when the object goes.
class ReplacementFile {
public:
    explicit ReplacementFile(const std::string& target, const TemporaryNames& names = {});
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

// Replaces the whole file at target with bytes through a ReplacementFile:
// the one way every program of the family writes a file.
void replaceWholeFile(const std::string& target, std::string_view bytes, const TemporaryNames& names = {});

} // namespace qb::platform
