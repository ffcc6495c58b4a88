// The file calls on POSIX systems: stat, open without waiting, pread, folders held open, flock.
#include "SystemFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

namespace qb::sys {
namespace {

// Wraps POSIX calls so that callers get plain values and errno numbers, with 0 for success. Path
// functions look a name up afresh on each call, while OpenFile, Folder and FileLock keep a
// descriptor in handle_ and go on using it. A Folder is opened first; its nameInfo, openFile and
// remove, and FileLock::take, then work relative to its descriptor, so they stay in that folder
// even if its path is renamed. stillAtItsPath tells whether the path still leads there. Both stat
// results and failures come back as a PathInfo, through infoOf and failed.
PathInfo infoOf(const struct stat& status)
{
    PathInfo info;
    info.kind = S_ISREG(status.st_mode)   ? Kind::Plain
                : S_ISDIR(status.st_mode) ? Kind::Folder
                : S_ISLNK(status.st_mode) ? Kind::Link
                                          : Kind::Other;
    // Read-only means that no write bit is set for owner, group or others: mode 0444 is, 0464 is
    // not. It does not say whether this process may write.
    info.readOnly = (status.st_mode & 0222) == 0;
    info.size = status.st_size > 0 ? static_cast<std::uint64_t>(status.st_size) : 0;
    return info;
}

PathInfo failed(int err)
{
    PathInfo info;
    // A zero errno becomes EIO, so a failure always carries a nonzero error.
    info.error = err != 0 ? err : EIO;
    return info;
}

} // namespace

PathInfo pathInfo(const std::string& path)
{
    struct stat status {};
    // stat follows links, so this describes the target, and a dangling link fails. Kind::Link can
    // come only from Folder::nameInfo, which does not follow.
    if (::stat(path.c_str(), &status) != 0)
        return failed(errno);
    return infoOf(status);
}

FileStamp stampOf(const std::string& path)
{
    struct stat status {};
    // Any failure, not just a missing file, gives the default stamp, and the errno is dropped.
    if (::stat(path.c_str(), &status) != 0)
        return {};
    FileStamp stamp;
    stamp.exists = true;
    stamp.device = static_cast<std::uint64_t>(status.st_dev);
    stamp.file = static_cast<std::uint64_t>(status.st_ino);
    stamp.size = status.st_size > 0 ? static_cast<std::uint64_t>(status.st_size) : 0;
    // Nanoseconds since 1970: 2 s and 5 ns give 2000000005.
    stamp.modified = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    return stamp;
}

std::string folderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    // The root keeps its slash: "/a" gives "/", "/a/b" gives "/a", and a bare "a" gives "." above.
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string fileNameOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

int followLinks(std::string& path)
{
    // Each pass resolves one link, and the pass that finds no link counts too: 39 links in a row
    // resolve, 40 give ELOOP. path is rewritten as it goes, so after an error it may name a link
    // midway.
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info {};
        // A name that cannot be examined also ends the walk with 0, so a link to a file not yet
        // created yields that file's path.
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return 0;
        std::string link(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
        if (n < 0)
            return errno;
        // readlink writes no terminator, so its count sets the length.
        link.resize(static_cast<std::size_t>(n));
        // A relative target counts from the link's own folder: "/a/b" pointing to "c" becomes
        // "/a/c".
        path = link.starts_with('/') ? link : folderOf(path) + "/" + link;
    }
    return ELOOP;
}

bool nameExists(const std::string& path)
{
    struct stat status {};
    // lstat looks at the name itself, so a dangling link counts as existing.
    return ::lstat(path.c_str(), &status) == 0;
}

int removeFile(const std::string& path)
{
    return ::unlink(path.c_str()) == 0 ? 0 : errno;
}

bool sameFile(const std::string& a, const std::string& b)
{
    struct stat first {};
    struct stat second {};
    // Device and inode must both match, since inode numbers repeat across devices. Links are
    // followed, and if either path fails the answer is false.
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev
        && first.st_ino == second.st_ino;
}

void OpenFile::close()
{
    if (handle_ != kClosed)
        ::close(static_cast<int>(handle_));
    // Marking it closed makes a second call harmless; otherwise it could close a reused descriptor
    // number.
    handle_ = kClosed;
}

OpenFile OpenFile::open(const std::string& path, int& error)
{
    // Opening does not wait for a writer, nor makes a terminal ours.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    error = fd < 0 ? errno : 0;
    return fd < 0 ? OpenFile() : OpenFile(fd);
}

PathInfo OpenFile::info() const
{
    struct stat status {};
    if (::fstat(static_cast<int>(handle_), &status) != 0)
        return failed(errno);
    return infoOf(status);
}

int OpenFile::readAt(std::uint64_t offset, char* into, std::size_t n, std::size_t& got) const
{
    for (;;) {
        // pread leaves the descriptor's own position alone. got may be less than n, and is 0 at
        // the end of the file; on an error it is not set.
        const ssize_t r = ::pread(static_cast<int>(handle_), into, n, static_cast<off_t>(offset));
        if (r >= 0) {
            got = static_cast<std::size_t>(r);
            return 0;
        }
        if (errno != EINTR)
            return errno != 0 ? errno : EIO;
    }
}

void Folder::close()
{
    if (handle_ != kClosed)
        ::close(static_cast<int>(handle_));
    handle_ = kClosed;
}

Folder Folder::open(const std::string& path, LastName last, int& error)
{
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (last == LastName::NotFollowed ? O_NOFOLLOW : 0);
    const int fd = ::open(path.c_str(), flags);
    Folder folder;
    if (fd < 0) {
        // Saved before lstat below, which may overwrite errno.
        error = errno;
        // O_NOFOLLOW on a link to a folder reports ENOTDIR on some systems.
        struct stat own {};
        if (last == LastName::NotFollowed && ::lstat(path.c_str(), &own) == 0 && S_ISLNK(own.st_mode))
            error = ELOOP;
        return folder;
    }
    error = 0;
    folder.handle_ = fd;
    folder.path_ = path;
    return folder;
}

std::string Folder::pathOf(const std::string& name) const
{
    return path_.ends_with('/') ? path_ + name : path_ + "/" + name;
}

PathInfo Folder::nameInfo(const std::string& name) const
{
    struct stat status {};
    // Looked up from the held descriptor, not from path_, and a link is reported as a link.
    if (::fstatat(static_cast<int>(handle_), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return failed(errno);
    return infoOf(status);
}

OpenFile Folder::openFile(const std::string& name, int& error) const
{
    // O_NOFOLLOW refuses a link as the last name, with ELOOP.
    const int fd = ::openat(static_cast<int>(handle_), name.c_str(),
                            O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW);
    error = fd < 0 ? errno : 0;
    return fd < 0 ? OpenFile() : OpenFile(fd);
}

int Folder::remove(const std::string& name) const
{
    // With flags 0 a folder is refused, and a link is removed without touching its target.
    return ::unlinkat(static_cast<int>(handle_), name.c_str(), 0) == 0 ? 0 : errno;
}

bool Folder::stillAtItsPath() const
{
    struct stat held {};
    struct stat named {};
    // path_ is looked up again through links and compared with the held folder; a failed lookup
    // counts as moved.
    return ::fstat(static_cast<int>(handle_), &held) == 0 && ::stat(path_.c_str(), &named) == 0
        && held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

void FileLock::release()
{
    // Closing the only descriptor ends the flock hold.
    if (handle_ != kClosed)
        ::close(static_cast<int>(handle_));
    handle_ = kClosed;
}

FileLock FileLock::take(const Folder& folder, const std::string& name, int& error)
{
    FileLock lock;
    // Creates the lock file if missing, and release leaves it on disk.
    const int fd = ::openat(static_cast<int>(folder.handle()), name.c_str(),
                            O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = errno;
        return lock;
    }
    // flock, not fcntl: a hold of this open file alone, which no other
    // descriptor of the program can lose, ended by the system with the program.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // A hold elsewhere is reported as EBUSY. errno is read before close can change it.
        error = errno == EWOULDBLOCK ? EBUSY : errno;
        ::close(fd);
        return lock;
    }
    error = 0;
    lock.handle_ = fd;
    return lock;
}

std::string systemEnglish(int err)
{
    // No locale, no shared buffer: safe from any thread.
    if (const char* words = strerrordesc_np(err))
        return words;
    return "Unknown error " + std::to_string(err);
}

} // namespace qb::sys
