// The file calls on POSIX systems: stat, open without waiting, pread.
#include "SystemFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qb::sys {
namespace {

PathInfo infoOf(const struct stat& status)
{
    PathInfo info;
    info.kind = S_ISREG(status.st_mode) ? Kind::Plain : S_ISDIR(status.st_mode) ? Kind::Folder : Kind::Other;
    info.readOnly = (status.st_mode & 0222) == 0;
    info.size = status.st_size > 0 ? static_cast<std::uint64_t>(status.st_size) : 0;
    return info;
}

PathInfo failed(int err)
{
    PathInfo info;
    info.error = err != 0 ? err : EIO;
    return info;
}

} // namespace

PathInfo pathInfo(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return failed(errno);
    return infoOf(status);
}

std::string folderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool nameExists(const std::string& path)
{
    struct stat status {};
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
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev
        && first.st_ino == second.st_ino;
}

void OpenFile::close()
{
    if (handle_ != kClosed)
        ::close(static_cast<int>(handle_));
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
        const ssize_t r = ::pread(static_cast<int>(handle_), into, n, static_cast<off_t>(offset));
        if (r >= 0) {
            got = static_cast<std::size_t>(r);
            return 0;
        }
        if (errno != EINTR)
            return errno != 0 ? errno : EIO;
    }
}

std::string systemEnglish(int err)
{
    // No locale, no shared buffer: safe from any thread.
    if (const char* words = strerrordesc_np(err))
        return words;
    return "Unknown error " + std::to_string(err);
}

} // namespace qb::sys
