// Reads a plain file into memory in steps, bounded by a size limit, and tells why it could not.
#include "WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// A plain file is read; a folder is an error of its own, anything else is no file.
bool isReadable(const struct stat& status, WholeFile& refused)
{
    if (S_ISDIR(status.st_mode)) {
        refused = failure(WholeFile::Fault::SystemError, EISDIR);
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        refused = failure(WholeFile::Fault::NotAFile);
        return false;
    }
    return true;
}

// Reads at positions, so the file's own position does not matter, in steps up
// to one byte past the limit whatever size the file claims; the first step
// tells which limit holds.
WholeFile readFrom(int fd, const struct stat& status, const SizeLimit& limit)
{
    WholeFile file;
    std::string& bytes = file.bytes;
    std::size_t most = limit.bytes;
    const auto fileSize = static_cast<std::size_t>(std::max<off_t>(status.st_size, 0));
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
        const ssize_t got = ::pread(fd, bytes.data() + had, want, static_cast<off_t>(had));
        if (got < 0) {
            if (errno == EINTR) {
                bytes.resize(had);
                continue;
            }
            return failure(WholeFile::Fault::SystemError, errno != 0 ? errno : EIO);
        }
        bytes.resize(had + static_cast<std::size_t>(got));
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
    return fault == Fault::NotAFile ? notAFileReason(language) : reasonForErrno(error, language);
}

WholeFile readWholeFile(const std::string& path, const SizeLimit& limit)
{
    // The check before the open spares a device the open; the one after it,
    // on the very file opened, closes the gap between the two. Opening does
    // not wait for a writer.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return failure(WholeFile::Fault::SystemError, errno);
    WholeFile refused;
    if (!isReadable(status, refused))
        return refused;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return failure(WholeFile::Fault::SystemError, errno);
    WholeFile file = readOpenFile(fd, limit);
    ::close(fd);
    return file;
}

WholeFile checkOpenFile(int fd)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return failure(WholeFile::Fault::SystemError, errno);
    WholeFile refused;
    isReadable(status, refused);
    return refused;
}

WholeFile readOpenFile(int fd, const SizeLimit& limit)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return failure(WholeFile::Fault::SystemError, errno);
    WholeFile refused;
    if (!isReadable(status, refused))
        return refused;
    return readFrom(fd, status, limit);
}

} // namespace qb
