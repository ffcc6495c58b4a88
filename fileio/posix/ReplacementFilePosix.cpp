// A replacement file on POSIX systems: created with O_EXCL beside the target, synced, renamed over it.
#include "ReplacementFile.h"

#include "FileError.h"
#include "SystemFiles.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qb::platform {
namespace {

[[noreturn]] void fail(int err, const std::string& path)
{
    throw FileError::fromErrno(err, path);
}

// Whether another program holds the file under an advisory lock, a record
// lock (fcntl, open file description or process) or a whole-file one
// (flock): replacing it would take the file from under that program.
bool lockedByAnother(int folder, const std::string& name)
{
    int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        fd = ::openat(folder, name.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    // A file that cannot be opened at all is refused by the checks of access.
    if (fd < 0)
        return false;
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
#ifdef F_OFD_GETLK
    const int asks = F_OFD_GETLK;
#else
    const int asks = F_GETLK;
#endif
    bool held = ::fcntl(fd, asks, &probe) == 0 && probe.l_type != F_UNLCK;
    if (!held) {
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
            held = errno == EWOULDBLOCK;
        else
            ::flock(fd, LOCK_UN);
    }
    // No record lock of this process is on a file it is about to replace,
    // so closing loses none.
    ::close(fd);
    return held;
}

} // namespace

void ReplacementFile::create(const TemporaryNames& names)
{
    const int dir = static_cast<int>(folder_->handle());
    // A new file gets the usual mode (0666 less the umask); a replaced one
    // keeps its own.
    struct stat old {};
    const bool replacing = ::fstatat(dir, name_.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;

    // A link here was put after the path was resolved, or is not to be
    // followed at all: the rename would replace the link, unasked.
    if (replacing && S_ISLNK(old.st_mode))
        throw FileError(FileError::ReplacedDuringSave);
    // Renaming over a folder, a FIFO or a device would not write a bank file.
    if (replacing && S_ISDIR(old.st_mode))
        fail(EISDIR, target_);
    if (replacing && !S_ISREG(old.st_mode))
        throw FileError::notAFile();

    // The rename would replace a read-only file without asking; refuse as
    // writing into it would. No write bit at all counts even for root.
    if (replacing && (old.st_mode & 0222) == 0)
        fail(EACCES, target_);
    if (replacing && ::faccessat(dir, name_.c_str(), W_OK, 0) != 0)
        fail(errno, target_);
    if (replacing && lockedByAnother(dir, name_))
        fail(EBUSY, target_);

    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        // O_EXCL: a link or file already at the name is never written through.
        tempName_ = temporaryName(names);
        fd = ::openat(dir, tempName_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        const int err = errno;
        if (fd < 0 && (err != EEXIST || attempt >= 100)) {
            tempName_.clear();
            fail(err, target_);
        }
    }
    // Best effort: only root may give a file away, and a changed owner is
    // no reason to lose the save.
    handle_ = fd;
    if (replacing && ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        // the copy stays the saver's own
    }
    // The destructor removes the temporary file of a constructor that throws
    // no more: remove it here.
    if (replacing && ::fchmod(fd, old.st_mode & 07777) != 0) {
        const int err = errno;
        closeFile();
        ::unlinkat(dir, tempName_.c_str(), 0);
        tempName_.clear();
        fail(err, target_);
    }
}

ReplacementFile::~ReplacementFile()
{
    closeFile();
    if (!committed_ && !tempName_.empty())
        ::unlinkat(static_cast<int>(folder_->handle()), tempName_.c_str(), 0);
}

void ReplacementFile::closeFile()
{
    if (handle_ >= 0)
        ::close(static_cast<int>(handle_));
    handle_ = -1;
}

void ReplacementFile::write(std::span<const std::uint8_t> bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(static_cast<int>(handle_), bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(errno, target_);
        }
        if (n == 0)
            throw FileError(FileError::DiskFull);
        done += static_cast<std::size_t>(n);
    }
}

void ReplacementFile::commit()
{
    if (::fsync(static_cast<int>(handle_)) != 0)
        fail(errno, target_);
    const int fd = static_cast<int>(handle_);
    handle_ = -1;
    if (::close(fd) != 0)
        fail(errno, target_);
    // The rename stays in the folder held, whatever its path names now; a
    // folder moved or swapped for a link meanwhile is told, not written in.
    if (!folder_->stillAtItsPath())
        throw FileError(FileError::ReplacedDuringSave);
    const int dir = static_cast<int>(folder_->handle());
    if (::renameat(dir, tempName_.c_str(), dir, name_.c_str()) != 0)
        fail(errno, target_);
    committed_ = true;
    // Best effort: makes the rename itself survive a power cut. The new file
    // is already on disk, so a failure here is not worth failing the save.
    ::fsync(dir);
}

} // namespace qb::platform
