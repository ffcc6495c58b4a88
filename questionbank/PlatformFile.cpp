// The system calls of a replacement file written beside its target and renamed over it.
#include "PlatformFile.h"

#include "FileError.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace qb::platform {
namespace {

[[noreturn]] void fail(int err, const std::string& path)
{
    throw FileError::fromErrno(err, path);
}

std::string folderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string randomName()
{
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 engine{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kAlphabet - 2);
    std::string suffix(8, 'x');
    for (char& c : suffix)
        c = kAlphabet[pick(engine)];
    // A name of fixed length: a long target name must not make it too long.
    return ".tarvella-" + suffix + ".tmp";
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
        path = link.starts_with('/') ? link : folderOf(path) + "/" + link;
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

    for (int attempt = 0; fd_ < 0; ++attempt) {
        // O_EXCL: a link or file already at the name is never written through.
        tempPath_ = folderOf(target_) + "/" + (names ? names() : randomName());
        fd_ = ::open(tempPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        const int err = errno;
        if (fd_ < 0 && (err != EEXIST || attempt >= 100)) {
            tempPath_.clear();
            fail(err, target_);
        }
    }
    // Best effort: only root may give a file away, and a changed owner is
    // no reason to lose the save.
    if (replacing && ::fchown(fd_, old.st_uid, old.st_gid) != 0) {
        // the copy stays the saver's own
    }
    if (replacing && ::fchmod(fd_, old.st_mode & 07777) != 0) {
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
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

void ReplacementFile::write(std::span<const std::uint8_t> bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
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
    if (::fsync(fd_) != 0)
        fail(errno, target_);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
        fail(errno, target_);
    if (::rename(tempPath_.c_str(), target_.c_str()) != 0)
        fail(errno, target_);
    committed_ = true;
    syncFolder(folderOf(target_));
}

void replaceWholeFile(const std::string& target, std::string_view bytes, const TemporaryNames& names)
{
    ReplacementFile file(target, names);
    file.write({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    file.commit();
}

} // namespace qb::platform
