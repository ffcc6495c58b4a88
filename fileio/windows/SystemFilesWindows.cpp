// The file calls on Windows: wide paths, handles shared with other programs, reads at an offset.
#include "SystemFiles.h"

#include "WindowsPaths.h"

#include <windows.h>

#include <cerrno>
#include <cstring>

namespace qb::sys {
namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

PathInfo failed(int err)
{
    PathInfo info;
    info.error = err != 0 ? err : EIO;
    return info;
}

HANDLE handleOf(std::intptr_t value)
{
    return reinterpret_cast<HANDLE>(value);
}

PathInfo infoOf(HANDLE handle)
{
    // Pipes and devices have no file information of their own.
    if (::GetFileType(handle) != FILE_TYPE_DISK)
        return PathInfo{};
    BY_HANDLE_FILE_INFORMATION file{};
    if (!::GetFileInformationByHandle(handle, &file))
        return failed(lastErrno());
    PathInfo info;
    info.kind = (file.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? Kind::Folder : Kind::Plain;
    info.readOnly = (file.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
    info.size = (std::uint64_t(file.nFileSizeHigh) << 32) | file.nFileSizeLow;
    return info;
}

// A named pipe is no file, and opening one, even for its attributes,
// connects to the program serving it and takes one of its few instances.
bool namesAPipe(const std::string& path)
{
    std::string start = path.substr(0, 9);
    for (char& c : start)
        c = c == '/' ? '\\' : static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return start == "\\\\.\\pipe\\" || start == "\\\\?\\pipe\\";
}

// Opens only what the file says of itself: folders and links too, never
// waiting on a pipe's writer.
HANDLE openAttributes(const std::string& path)
{
    return ::CreateFileW(widePath(path).c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                         FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

} // namespace

PathInfo pathInfo(const std::string& path)
{
    if (namesAPipe(path))
        return PathInfo{};
    const HANDLE handle = openAttributes(path);
    if (handle == INVALID_HANDLE_VALUE)
        return failed(lastErrno());
    const PathInfo info = infoOf(handle);
    ::CloseHandle(handle);
    return info;
}

std::string folderOf(const std::string& path)
{
    const auto slash = path.find_last_of("/\\");
    if (slash == std::string::npos)
        return path.size() >= 2 && path[1] == ':' ? path.substr(0, 2) : ".";
    // The root of a drive ("C:\") or of the current one ("\").
    if (slash == 0 || (slash == 2 && path[1] == ':'))
        return path.substr(0, slash + 1);
    return path.substr(0, slash);
}

bool nameExists(const std::string& path)
{
    // Attributes of the name itself: a link to nothing still exists.
    return ::GetFileAttributesW(widePath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

int removeFile(const std::string& path)
{
    return ::DeleteFileW(widePath(path).c_str()) ? 0 : lastErrno();
}

bool sameFile(const std::string& a, const std::string& b)
{
    if (namesAPipe(a) || namesAPipe(b))
        return false;
    const auto identity = [](const std::string& path, BY_HANDLE_FILE_INFORMATION& file) {
        const HANDLE handle = openAttributes(path);
        if (handle == INVALID_HANDLE_VALUE)
            return false;
        const bool known = ::GetFileInformationByHandle(handle, &file) != 0;
        ::CloseHandle(handle);
        return known;
    };
    BY_HANDLE_FILE_INFORMATION first{};
    BY_HANDLE_FILE_INFORMATION second{};
    return identity(a, first) && identity(b, second) && first.dwVolumeSerialNumber == second.dwVolumeSerialNumber
        && first.nFileIndexHigh == second.nFileIndexHigh && first.nFileIndexLow == second.nFileIndexLow;
}

void OpenFile::close()
{
    if (handle_ != kClosed)
        ::CloseHandle(handleOf(handle_));
    handle_ = kClosed;
}

OpenFile OpenFile::open(const std::string& path, int& error)
{
    // Other programs may go on reading, writing or renaming the file, as on
    // POSIX; a folder opens too, to be told as one.
    const HANDLE handle = ::CreateFileW(widePath(path).c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        error = lastErrno();
        return OpenFile();
    }
    error = 0;
    return OpenFile(reinterpret_cast<std::intptr_t>(handle));
}

PathInfo OpenFile::info() const
{
    return infoOf(handleOf(handle_));
}

int OpenFile::readAt(std::uint64_t offset, char* into, std::size_t n, std::size_t& got) const
{
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset & 0xffffffffu);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD read = 0;
    const DWORD want = n > 0x40000000u ? 0x40000000u : static_cast<DWORD>(n);
    if (!::ReadFile(handleOf(handle_), into, want, &read, &at)) {
        const DWORD code = ::GetLastError();
        // A folder opens, but reading it is an "incorrect function": say
        // what POSIX says of it.
        if (code != ERROR_HANDLE_EOF)
            return info().kind == Kind::Folder ? EISDIR : errnoFromWindows(code);
        read = 0;
    }
    got = read;
    return 0;
}

std::string systemEnglish(int err)
{
    // The C library's words are English whatever the system's language. A
    // number it does not know it words without the number, which is all
    // that would tell one such failure from another.
    char words[256] = {};
    if (::strerror_s(words, sizeof words, err) == 0 && words[0] != '\0' && std::strcmp(words, "Unknown error") != 0)
        return words;
    return "Unknown error " + std::to_string(err);
}

} // namespace qb::sys
