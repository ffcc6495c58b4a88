// A replacement file on POSIX systems: created with O_EXCL beside the target, synced, renamed over it.
#include "ReplacementFile.h"

#include "FileError.h"
#include "SystemFiles.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qb::platform {
namespace {

[[noreturn]] void fail(int err, const std::string& path)
{
    throw FileError::fromErrno(err, path);
}

// Best effort: makes the rename itself survive a power cut. The new file is
// already on disk, so a failure here is not worth failing the save.
void syncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Saving through a symbolic link writes the file it points to, which stays
// where the link says; the link itself is left as it is.
std::string throughLinks(std::string path)
{
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        std::string link(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
        if (n < 0)
            fail(errno, path);
        link.resize(static_cast<std::size_t>(n));
        path = link.starts_with('/') ? link : sys::folderOf(path) + "/" + link;
    }
    fail(ELOOP, path);
}

} // namespace

ReplacementFile::ReplacementFile(const std::string& target, const TemporaryNames& names)
    : target_(throughLinks(target))
{
    // A new file gets the usual mode (0666 less the umask); a replaced one
    // keeps its own.
    struct stat old {};
    const bool replacing = ::stat(target_.c_str(), &old) == 0;

    // Renaming over a folder, a FIFO or a device would not write a bank file.
    if (replacing && !S_ISREG(old.st_mode))
        throw FileError(FileError::AccessDenied);

    // The rename would replace a read-only file without asking; refuse as
    // writing into it would. No write bit at all counts even for root.
    if (replacing && (old.st_mode & 0222) == 0)
        fail(EACCES, target_);
    if (replacing && ::access(target_.c_str(), W_OK) != 0)
        fail(errno, target_);

    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        // O_EXCL: a link or file already at the name is never written through.
        tempPath_ = sys::folderOf(target_) + "/" + temporaryName(names);
        fd = ::open(tempPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        const int err = errno;
        if (fd < 0 && (err != EEXIST || attempt >= 100)) {
            tempPath_.clear();
            fail(err, target_);
        }
    }
    // Best effort: only root may give a file away, and a changed owner is
    // no reason to lose the save.
    handle_ = fd;
    if (replacing && ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        // the copy stays the saver's own
    }
    if (replacing && ::fchmod(fd, old.st_mode & 07777) != 0) {
        const int err = errno;
        closeFile();
        ::unlink(tempPath_.c_str());
        fail(err, target_);
    }
}

ReplacementFile::~ReplacementFile()
{
    closeFile();
    if (!committed_ && !tempPath_.empty())
        ::unlink(tempPath_.c_str());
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
    if (::rename(tempPath_.c_str(), target_.c_str()) != 0)
        fail(errno, target_);
    committed_ = true;
    syncFolder(sys::folderOf(target_));
}

} // namespace qb::platform
