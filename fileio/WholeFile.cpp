// Reads a plain file into memory in steps, bounded by a size limit, and tells why it could not.
#include "WholeFile.h"

#include <algorithm>
#include <cerrno>
#include <limits>

namespace qb {
namespace {

constexpr std::size_t kStep = 65536;

WholeFile failure(WholeFile::Fault fault, int error = 0)
{
    WholeFile file;
    file.fault = fault;
    file.error = error;
    return file;
}

// A plain file is read; a folder is an error of its own, anything else is no
// file; a plain file shorter than the limit's least is refused by its size.
bool isReadable(const sys::PathInfo& status, WholeFile& refused, std::uint64_t atLeast = 0)
{
    if (status.error != 0) {
        refused = failure(WholeFile::Fault::SystemError, status.error);
        return false;
    }
    if (status.kind == sys::Kind::Folder) {
        refused = failure(WholeFile::Fault::SystemError, EISDIR);
        return false;
    }
    if (status.kind == sys::Kind::Link) {
        refused = failure(WholeFile::Fault::SystemError, ELOOP);
        return false;
    }
    if (status.kind != sys::Kind::Plain) {
        refused = failure(WholeFile::Fault::NotAFile);
        return false;
    }
    if (status.size < atLeast) {
        refused = failure(WholeFile::Fault::TooSmall);
        refused.size = status.size;
        return false;
    }
    return true;
}

// Reads at positions, so the file's own position does not matter, in steps up
// to one byte past the limit whatever size the file claims; the first step
// tells which limit holds.
WholeFile readFrom(const sys::OpenFile& in, const sys::PathInfo& status, const SizeLimit& limit)
{
    WholeFile file;
    std::string& bytes = file.bytes;
    std::size_t most = limit.bytes;
    const auto fileSize = static_cast<std::size_t>(
        std::min<std::uint64_t>(status.size, std::numeric_limits<std::size_t>::max()));
    bytes.reserve(std::min({fileSize, most, kStep * 256}));
    const auto tooLarge = [&] {
        WholeFile refused = failure(WholeFile::Fault::TooLarge);
        refused.limit = most;
        return refused;
    };
    bool first = true;
    for (;;) {
        std::size_t room = most - bytes.size();
        // One byte past the limit tells a file that is too large.
        if (!limit.keepBeginning && room < std::numeric_limits<std::size_t>::max())
            ++room;
        const std::size_t want = std::min(room, kStep);
        if (want == 0)
            return file;
        const std::size_t had = bytes.size();
        bytes.resize(had + want);
        std::size_t got = 0;
        if (const int error = in.readAt(had, bytes.data() + had, want, got); error != 0)
            return failure(WholeFile::Fault::SystemError, error);
        bytes.resize(had + got);
        if (first && limit.byFirstBytes) {
            most = std::min(most, limit.byFirstBytes(bytes));
            if (limit.keepBeginning && bytes.size() > most)
                bytes.resize(most);
        }
        if (got == 0)
            return file;
        if (!limit.keepBeginning && (bytes.size() > most || (first && fileSize > most)))
            return tooLarge();
        first = false;
    }
}

} // namespace

std::string WholeFile::reason(Language language) const
{
    if (fault == Fault::TooSmall)
        return language == Language::English ? "File too short" : "файл короче, чем нужно";
    return fault == Fault::NotAFile ? notAFileReason(language) : reasonForErrno(error, language);
}

WholeFile readWholeFile(const std::string& path, const SizeLimit& limit)
{
    // The check before the open spares a device the open; the one after it,
    // on the very file opened, closes the gap between the two.
    WholeFile refused;
    if (!isReadable(sys::pathInfo(path), refused, limit.atLeast))
        return refused;
    int error = 0;
    const sys::OpenFile file = sys::OpenFile::open(path, error);
    if (!file.isOpen())
        return failure(WholeFile::Fault::SystemError, error);
    return readOpenFile(file, limit);
}

WholeFile readWholeFile(const sys::Folder& folder, const std::string& name, const SizeLimit& limit)
{
    WholeFile refused;
    if (!isReadable(folder.nameInfo(name), refused, limit.atLeast))
        return refused;
    int error = 0;
    const sys::OpenFile file = folder.openFile(name, error);
    if (!file.isOpen())
        return failure(WholeFile::Fault::SystemError, error);
    return readOpenFile(file, limit);
}

WholeFile checkOpenFile(const sys::OpenFile& file)
{
    WholeFile refused;
    isReadable(file.info(), refused);
    return refused;
}

WholeFile readOpenFile(const sys::OpenFile& file, const SizeLimit& limit)
{
    const sys::PathInfo status = file.info();
    WholeFile refused;
    if (!isReadable(status, refused, limit.atLeast))
        return refused;
    return readFrom(file, status, limit);
}

} // namespace qb
