// The file calls on Windows: wide paths, handles shared with other programs, reads at an offset, folders held, locks.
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

FileStamp stampOf(const std::string& path)
{
    if (namesAPipe(path))
        return {};
    const HANDLE handle = openAttributes(path);
    if (handle == INVALID_HANDLE_VALUE)
        return {};
    BY_HANDLE_FILE_INFORMATION file{};
    const bool known = ::GetFileType(handle) == FILE_TYPE_DISK && ::GetFileInformationByHandle(handle, &file);
    ::CloseHandle(handle);
    if (!known)
        return {};
    FileStamp stamp;
    stamp.exists = true;
    stamp.device = file.dwVolumeSerialNumber;
    stamp.file = (std::uint64_t(file.nFileIndexHigh) << 32) | file.nFileIndexLow;
    stamp.size = (std::uint64_t(file.nFileSizeHigh) << 32) | file.nFileSizeLow;
    // FILETIME counts 100 ns from 1601.
    constexpr std::int64_t kTicksTo1970 = 116444736000000000LL;
    const auto ticks = static_cast<std::int64_t>((std::uint64_t(file.ftLastWriteTime.dwHighDateTime) << 32)
                                                 | file.ftLastWriteTime.dwLowDateTime);
    stamp.modified = (ticks - kTicksTo1970) * 100;
    return stamp;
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

std::string fileNameOf(const std::string& path)
{
    const auto slash = path.find_last_of("/\\");
    if (slash != std::string::npos)
        return path.substr(slash + 1);
    // "C:bank.sb": the name after the drive.
    return path.size() >= 2 && path[1] == ':' ? path.substr(2) : path;
}

int followLinks(std::string& path)
{
    const DWORD attributes = ::GetFileAttributesW(widePath(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
        return 0;
    const HANDLE handle = ::CreateFileW(widePath(path).c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return lastErrno();
    std::wstring final(32768, L'\0');
    const DWORD n = ::GetFinalPathNameByHandleW(handle, final.data(), static_cast<DWORD>(final.size()),
                                                FILE_NAME_NORMALIZED);
    const int err = lastErrno();
    ::CloseHandle(handle);
    if (n == 0 || n >= final.size())
        return err != 0 ? err : EIO;
    final.resize(n);
    // "\\?\C:\…" and "\\?\UNC\server\…" as the usual spellings.
    if (final.starts_with(L"\\\\?\\UNC\\"))
        final = L"\\\\" + final.substr(8);
    else if (final.starts_with(L"\\\\?\\"))
        final = final.substr(4);
    path = utf8Text(final);
    return 0;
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

void Folder::close()
{
    if (handle_ != kClosed)
        ::CloseHandle(handleOf(handle_));
    handle_ = kClosed;
}

Folder Folder::open(const std::string& path, LastName last, int& error)
{
    Folder folder;
    const DWORD flags = FILE_FLAG_BACKUP_SEMANTICS | (last == LastName::NotFollowed ? FILE_FLAG_OPEN_REPARSE_POINT : 0);
    const std::wstring wide = widePath(path);
    // Without FILE_SHARE_DELETE nobody renames or removes the folder, nor one
    // above it, while it is held. A program that already holds it so leaves
    // the check of its identity at the end.
    HANDLE handle = ::CreateFileW(wide.c_str(), FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, flags, nullptr);
    if (handle == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_SHARING_VIOLATION)
        handle = ::CreateFileW(wide.c_str(), FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES, kShareAll, nullptr,
                               OPEN_EXISTING, flags, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        error = lastErrno();
        return folder;
    }
    BY_HANDLE_FILE_INFORMATION file{};
    if (!::GetFileInformationByHandle(handle, &file))
        error = lastErrno();
    else if (last == LastName::NotFollowed && (file.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
        error = ELOOP;
    else if ((file.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        error = ENOTDIR;
    else
        error = 0;
    if (error != 0) {
        ::CloseHandle(handle);
        return folder;
    }
    folder.handle_ = reinterpret_cast<std::intptr_t>(handle);
    folder.path_ = path;
    return folder;
}

std::string Folder::pathOf(const std::string& name) const
{
    const bool separated = !path_.empty() && (path_.back() == '\\' || path_.back() == '/');
    // "C:" is the drive's current folder: "C:name", not "C:\name".
    const bool drive = path_.size() == 2 && path_[1] == ':';
    return separated || drive ? path_ + name : path_ + "\\" + name;
}

PathInfo Folder::nameInfo(const std::string& name) const
{
    // The attributes of the name itself: a link is not followed.
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(widePath(pathOf(name)).c_str(), GetFileExInfoStandard, &data))
        return failed(lastErrno());
    PathInfo info;
    info.kind = (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 ? Kind::Link
                : (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0  ? Kind::Folder
                                                                            : Kind::Plain;
    info.readOnly = (data.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
    info.size = (std::uint64_t(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    return info;
}

OpenFile Folder::openFile(const std::string& name, int& error) const
{
    const HANDLE handle = ::CreateFileW(widePath(pathOf(name)).c_str(), GENERIC_READ, kShareAll, nullptr,
                                        OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS
                                            | FILE_FLAG_OPEN_REPARSE_POINT,
                                        nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        error = lastErrno();
        return OpenFile();
    }
    BY_HANDLE_FILE_INFORMATION file{};
    if (::GetFileType(handle) == FILE_TYPE_DISK && ::GetFileInformationByHandle(handle, &file)
        && (file.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        ::CloseHandle(handle);
        error = ELOOP;
        return OpenFile();
    }
    error = 0;
    return OpenFile(reinterpret_cast<std::intptr_t>(handle));
}

int Folder::remove(const std::string& name) const
{
    const std::wstring wide = widePath(pathOf(name));
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    // A link to a folder is removed as a folder, the link alone.
    const DWORD linkToFolder = FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY;
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & linkToFolder) == linkToFolder)
        return ::RemoveDirectoryW(wide.c_str()) ? 0 : lastErrno();
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return EISDIR;
    return ::DeleteFileW(wide.c_str()) ? 0 : lastErrno();
}

bool Folder::stillAtItsPath() const
{
    BY_HANDLE_FILE_INFORMATION held{};
    BY_HANDLE_FILE_INFORMATION named{};
    if (!::GetFileInformationByHandle(handleOf(handle_), &held))
        return false;
    const HANDLE now = openAttributes(path_);
    if (now == INVALID_HANDLE_VALUE)
        return false;
    const bool known = ::GetFileInformationByHandle(now, &named) != 0;
    ::CloseHandle(now);
    return known && held.dwVolumeSerialNumber == named.dwVolumeSerialNumber
        && held.nFileIndexHigh == named.nFileIndexHigh && held.nFileIndexLow == named.nFileIndexLow;
}

void FileLock::release()
{
    if (handle_ != kClosed)
        ::CloseHandle(handleOf(handle_));
    handle_ = kClosed;
}

FileLock FileLock::take(const Folder& folder, const std::string& name, int& error)
{
    // Open without sharing: a second program's open is a sharing violation
    // until this handle closes, with the program if it must.
    FileLock lock;
    const HANDLE handle = ::CreateFileW(widePath(folder.pathOf(name)).c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                                        nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT,
                                        nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        error = lastErrno();
        return lock;
    }
    BY_HANDLE_FILE_INFORMATION file{};
    if (::GetFileInformationByHandle(handle, &file) && (file.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        ::CloseHandle(handle);
        error = ELOOP;
        return lock;
    }
    error = 0;
    lock.handle_ = reinterpret_cast<std::intptr_t>(handle);
    return lock;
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
