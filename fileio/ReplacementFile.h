// The operating-system calls of writing a file: a replacement renamed over the target.
#pragma once

#include "SystemFiles.h"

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
// file a symbolic link points to, when the target is one). The target's
// folder is opened once, and the temporary file is made, checked and renamed
// within that folder: a folder of the path renamed or replaced by a link
// meanwhile makes the save fail (ReplacedDuringSave), never write elsewhere. The
// temporary file is created anew, never opened through whatever already has
// its name. The target keeps its mode; a read-only target, one that is no
// plain file, and one another program holds locked are refused. commit()
// flushes the file to disk and renames it over the target; until then the
// target is untouched, and an uncommitted file removes itself when the
// object goes, whatever failed.
class ReplacementFile {
public:
    explicit ReplacementFile(const std::string& target, const TemporaryNames& names = {});
    // The same for a name in a folder already held open; a link at the name
    // is refused (ReplacedDuringSave), never followed.
    ReplacementFile(const sys::Folder& folder, const std::string& name, const TemporaryNames& names = {});
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    void write(std::span<const std::uint8_t> bytes);
    void commit();

private:
    void create(const TemporaryNames& names);
    void closeFile();

    sys::Folder ownFolder_;
    const sys::Folder* folder_ = nullptr;
    std::string name_;
    // The target's path, for the messages.
    std::string target_;
    std::string tempName_;
    // A file descriptor or a Windows handle.
    std::intptr_t handle_ = -1;
    bool committed_ = false;
};

// Replaces the whole file at target with bytes through a ReplacementFile:
// the one way every program of the family writes a file.
void replaceWholeFile(const std::string& target, std::string_view bytes, const TemporaryNames& names = {});
void replaceWholeFile(const sys::Folder& folder, const std::string& name, std::string_view bytes);

// The next temporary name: from names when given, else the default.
std::string temporaryName(const TemporaryNames& names);

} // namespace qb::platform
