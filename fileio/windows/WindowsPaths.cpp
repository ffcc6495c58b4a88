// Converting UTF-8 paths for Windows' wide calls, and mapping its error codes onto errno values.
#include "WindowsPaths.h"

#include <windows.h>

#include <array>
#include <cerrno>

namespace qb::sys {
namespace {

// Not in MinGW's headers.
constexpr DWORD kDiskQuotaExceeded = 1295;

struct CodeErrno {
    DWORD code;
    int err;
};

// The errors file calls return, after the C library's own mapping, with the
// network and quota errors Windows has and errno lacks.
constexpr std::array kCodes{
    CodeErrno{ERROR_FILE_NOT_FOUND, ENOENT},
    // The folder decides between "no file" and "no folder", as on POSIX.
    CodeErrno{ERROR_PATH_NOT_FOUND, ENOENT},
    CodeErrno{ERROR_INVALID_DRIVE, ENOENT},
    CodeErrno{ERROR_BAD_PATHNAME, ENOENT},
    CodeErrno{ERROR_INVALID_NAME, ENOENT},
    CodeErrno{ERROR_DIRECTORY, ENOTDIR},
    CodeErrno{ERROR_ACCESS_DENIED, EACCES},
    CodeErrno{ERROR_NETWORK_ACCESS_DENIED, EACCES},
    CodeErrno{ERROR_PRIVILEGE_NOT_HELD, EPERM},
    CodeErrno{ERROR_SHARING_VIOLATION, EBUSY},
    CodeErrno{ERROR_LOCK_VIOLATION, EBUSY},
    CodeErrno{ERROR_USER_MAPPED_FILE, EBUSY},
    // Every instance of a named pipe is taken.
    CodeErrno{ERROR_PIPE_BUSY, EBUSY},
    CodeErrno{ERROR_WRITE_PROTECT, EROFS},
    CodeErrno{ERROR_NOT_READY, ENODEV},
    CodeErrno{ERROR_DEV_NOT_EXIST, ENODEV},
    CodeErrno{ERROR_CRC, EIO},
    CodeErrno{ERROR_READ_FAULT, EIO},
    CodeErrno{ERROR_WRITE_FAULT, EIO},
    CodeErrno{ERROR_GEN_FAILURE, EIO},
    CodeErrno{ERROR_IO_DEVICE, EIO},
    CodeErrno{ERROR_DISK_FULL, ENOSPC},
    CodeErrno{ERROR_HANDLE_DISK_FULL, ENOSPC},
    CodeErrno{kDiskQuotaExceeded, ENOSPC},
    CodeErrno{ERROR_FILE_TOO_LARGE, EFBIG},
    CodeErrno{ERROR_TOO_MANY_OPEN_FILES, EMFILE},
    CodeErrno{ERROR_NOT_ENOUGH_MEMORY, ENOMEM},
    CodeErrno{ERROR_OUTOFMEMORY, ENOMEM},
    CodeErrno{ERROR_FILENAME_EXCED_RANGE, ENAMETOOLONG},
    CodeErrno{ERROR_CANT_RESOLVE_FILENAME, ELOOP},
    CodeErrno{ERROR_BAD_NETPATH, ENOTCONN},
    CodeErrno{ERROR_BAD_NET_NAME, ENOTCONN},
    CodeErrno{ERROR_NETNAME_DELETED, ENOTCONN},
    CodeErrno{ERROR_UNEXP_NET_ERR, ENOTCONN},
    CodeErrno{ERROR_REM_NOT_LIST, ENOTCONN},
    CodeErrno{ERROR_NETWORK_UNREACHABLE, ENOTCONN},
    CodeErrno{ERROR_SEM_TIMEOUT, ETIMEDOUT},
    CodeErrno{ERROR_FILE_EXISTS, EEXIST},
    CodeErrno{ERROR_ALREADY_EXISTS, EEXIST},
    CodeErrno{ERROR_NOT_SAME_DEVICE, EXDEV},
};

} // namespace

std::wstring widePath(const std::string& path)
{
    if (path.empty())
        return {};
    const int n = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), static_cast<int>(path.size()),
                                        nullptr, 0);
    if (n <= 0)
        return {};
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), static_cast<int>(path.size()), wide.data(), n);
    return wide;
}

std::string utf8Text(const std::wstring& text)
{
    if (text.empty())
        return {};
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                        nullptr);
    if (n <= 0)
        return {};
    std::string utf8(static_cast<std::size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), n, nullptr, nullptr);
    return utf8;
}

int errnoFromWindows(unsigned long code)
{
    for (const CodeErrno& row : kCodes) {
        if (row.code == code)
            return row.err;
    }
    // Kept by its own number, so that the box names it and nothing else.
    return code == 0 || code > 0x7fffffffUL ? EIO : -static_cast<int>(code);
}

int lastErrno()
{
    return errnoFromWindows(::GetLastError());
}

} // namespace qb::sys
