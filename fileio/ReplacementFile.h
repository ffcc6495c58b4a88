// The operating-system calls of writing a file: a replacement renamed over the target.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

// The few operating-system calls that write a file, kept in one place.
// Every failure is thrown as a FileError.
namespace qb::platform {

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

private:
    void closeFile();

    std::string target_;
    std::string tempPath_;
    // A file descriptor or a Windows handle.
    std::intptr_t handle_ = -1;
    bool committed_ = false;
};

// Replaces the whole file at target with bytes through a ReplacementFile:
// the one way every program of the family writes a file.
void replaceWholeFile(const std::string& target, std::string_view bytes, const TemporaryNames& names = {});

// The next temporary name: from names when given, else the default.
std::string temporaryName(const TemporaryNames& names);

} // namespace qb::platform
