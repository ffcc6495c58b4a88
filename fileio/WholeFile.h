// Reads a whole file, or its beginning, into memory: only a plain file, and only up to a limit.
#pragma once

#include "ErrnoReasons.h"
#include "SystemFiles.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

namespace qb {

struct SizeLimit {
    // The most bytes read.
    std::size_t bytes = std::numeric_limits<std::size_t>::max();
    // A longer file is refused (TooLarge), or, when set, read only this far.
    bool keepBeginning = false;
    // When set, a smaller limit told by the file's first bytes (up to 64 KiB),
    // for a caller whose kinds of file differ in size.
    std::function<std::size_t(std::string_view firstBytes)> byFirstBytes;
    // A file smaller than this by its own size (a /proc file says 0) is
    // refused (TooSmall) before it is opened and again before its first byte.
    std::uint64_t atLeast = 0;

    // A file larger than bytes is refused.
    static SizeLimit atMost(std::size_t bytes) { return {bytes, false, {}, 0}; }
    // Only the first bytes are read, whatever follows them.
    static SizeLimit beginning(std::size_t bytes) { return {bytes, true, {}, 0}; }
    // Exactly the first bytes, from a plain file that has them all.
    static SizeLimit firstBytes(std::size_t bytes) { return {bytes, true, {}, bytes}; }
};

struct WholeFile {
    enum class Fault { None, SystemError, NotAFile, TooLarge, TooSmall };

    Fault fault = Fault::None;
    // The errno of a SystemError; a folder gives EISDIR.
    int error = 0;
    // The limit a TooLarge file passed.
    std::size_t limit = 0;
    // The size a TooSmall file has.
    std::uint64_t size = 0;
    // The file's bytes when it was read.
    std::string bytes;

    bool ok() const { return fault == Fault::None; }

    // Why the file was not read, for a SystemError, a NotAFile or a TooSmall.
    std::string reason(Language language) const;
};

// Reads the file at path. A pipe, a device or a socket is refused before it
// is opened (NotAFile), so nothing waits for a writer or reads forever; a
// file larger than the limit is refused without reading all of it.
WholeFile readWholeFile(const std::string& path, const SizeLimit& limit = {});

// The same for a name in a folder held open, never through a link (ELOOP).
WholeFile readWholeFile(const sys::Folder& folder, const std::string& name, const SizeLimit& limit = {});

// The same for a file already open, read from its start; it is left open.
WholeFile readOpenFile(const sys::OpenFile& file, const SizeLimit& limit = {});

// Whether the open file is a plain file that can be read: no fault and no
// bytes when it is, the folder's or the device's refusal when not.
WholeFile checkOpenFile(const sys::OpenFile& file);

} // namespace qb
