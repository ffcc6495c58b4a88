// Turns errno values into the bank file's error codes and their messages.
#include "FileError.h"

#include <cerrno>
#include <sys/stat.h>

namespace qb {
namespace {

std::string ioErrorMessage(int code)
{
    return "I/O error " + std::to_string(code);
}

// "banks/a.sb" gives "banks", "a.sb" gives "." and "/a.sb" gives "/", since cutting at the slash
// would leave an empty path.
std::string parentFolder(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

bool isFolder(const std::string& path)
{
    struct stat info {};
    // stat follows symbolic links, so a link to a folder counts as one; a failed stat counts as no
    // folder.
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

FileError::FileError(int code)
    : FileError(code, messageFor(code))
{
}

FileError::FileError(int code, const std::string& message)
    : std::runtime_error(message)
    , code_(code)
{
}

std::string FileError::messageFor(int code)
{
    switch (code) {
    case FileNotFound:
        return "File not found";
    case PathNotFound:
        return "Invalid filename";
    case TooManyOpenFiles:
        return "Too many open files";
    case AccessDenied:
        return "File access denied";
    case ReadBeyondEnd:
        return "Read beyond end of file";
    case DiskFull:
        return "Disk full";
    default:
        return ioErrorMessage(code);
    }
}

FileError FileError::fromErrno(int err, const std::string& path)
{
    switch (err) {
    case ENOENT:
        return FileError(isFolder(parentFolder(path)) ? FileNotFound : PathNotFound);
    case ENOTDIR: // a folder of the path is a file
        return FileError(PathNotFound);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: // a folder where the bank file should be cannot be opened as one
        return FileError(AccessDenied);
    case EMFILE:
    case ENFILE:
        return FileError(TooManyOpenFiles);
    case ENOSPC:
    case EDQUOT:
    case EFBIG: // the file may grow no further: the record was not written whole
        return FileError(DiskFull);
    default:
        return FileError(err, ioErrorMessage(err));
    }
}

} // namespace qb
