// A replacement file on Windows: created new beside the target, flushed, moved over it in one step.
#include "ReplacementFile.h"

#include "FileError.h"
#include "SystemFiles.h"
#include "WindowsPaths.h"

#include <windows.h>

#include <cerrno>

namespace qb::platform {
namespace {

[[noreturn]] void fail(int err, const std::string& path)
{
    throw FileError::fromErrno(err, path);
}

HANDLE handleOf(std::intptr_t value)
{
    return reinterpret_cast<HANDLE>(value);
}

// Whether another program holds the file: open without sharing, or a range
// of it locked (LockFileEx). Either would make the final move fail or take
// the file from under that program. 0, or the errno to refuse with.
int heldByAnother(const std::wstring& target)
{
    const HANDLE probe = ::CreateFileW(target.c_str(), GENERIC_WRITE,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (probe == INVALID_HANDLE_VALUE)
        return sys::lastErrno();
    int err = 0;
    if (::GetFileType(probe) != FILE_TYPE_DISK) {
        err = EINVAL;
    } else {
        OVERLAPPED whole{};
        if (::LockFileEx(probe, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &whole))
            ::UnlockFileEx(probe, 0, MAXDWORD, MAXDWORD, &whole);
        else
            err = sys::lastErrno();
    }
    ::CloseHandle(probe);
    return err;
}

} // namespace

void ReplacementFile::create(const TemporaryNames& names)
{
    const std::wstring wideTarget = sys::widePath(target_);
    WIN32_FILE_ATTRIBUTE_DATA old{};
    const bool replacing = ::GetFileAttributesExW(wideTarget.c_str(), GetFileExInfoStandard, &old) != 0;

    // A link or other reparse point here came after the path was resolved,
    // or is not to be followed at all.
    if (replacing && (old.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
        throw FileError(FileError::ReplacedDuringSave);
    // Moving over a folder would not write a bank file.
    if (replacing && (old.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        fail(EISDIR, target_);
    // The move would replace a read-only file without asking; refuse as
    // writing into it would.
    if (replacing && (old.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0)
        fail(EACCES, target_);
    if (replacing) {
        // Whoever may not write the file, or a program that holds it open
        // without sharing or locked, would make the final move fail or lose
        // its file: better now.
        const int held = heldByAnother(wideTarget);
        if (held == EINVAL)
            throw FileError::notAFile();
        if (held != 0)
            fail(held, target_);
    }

    for (int attempt = 0; handle_ == -1; ++attempt) {
        // CREATE_NEW: a file or link already at the name is never written through.
        tempName_ = temporaryName(names);
        const HANDLE file = ::CreateFileW(sys::widePath(folder_->pathOf(tempName_)).c_str(), GENERIC_WRITE, 0,
                                          nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT,
                                          nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            handle_ = reinterpret_cast<std::intptr_t>(file);
            break;
        }
        const DWORD code = ::GetLastError();
        if ((code != ERROR_FILE_EXISTS && code != ERROR_ALREADY_EXISTS) || attempt >= 100) {
            tempName_.clear();
            fail(sys::errnoFromWindows(code), target_);
        }
    }
}

ReplacementFile::~ReplacementFile()
{
    closeFile();
    if (!committed_ && !tempName_.empty())
        ::DeleteFileW(sys::widePath(folder_->pathOf(tempName_)).c_str());
}

void ReplacementFile::closeFile()
{
    if (handle_ != -1)
        ::CloseHandle(handleOf(handle_));
    handle_ = -1;
}

void ReplacementFile::write(std::span<const std::uint8_t> bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const std::size_t left = bytes.size() - done;
        const DWORD want = left > 0x40000000u ? 0x40000000u : static_cast<DWORD>(left);
        DWORD n = 0;
        if (!::WriteFile(handleOf(handle_), bytes.data() + done, want, &n, nullptr))
            fail(sys::lastErrno(), target_);
        if (n == 0)
            throw FileError(FileError::DiskFull);
        done += n;
    }
}

void ReplacementFile::commit()
{
    if (!::FlushFileBuffers(handleOf(handle_)))
        fail(sys::lastErrno(), target_);
    const HANDLE file = handleOf(handle_);
    handle_ = -1;
    if (!::CloseHandle(file))
        fail(sys::lastErrno(), target_);
    // The folder held is the one the path still names, and no link took
    // the target's name meanwhile.
    const DWORD now = ::GetFileAttributesW(sys::widePath(target_).c_str());
    if (!folder_->stillAtItsPath()
        || (now != INVALID_FILE_ATTRIBUTES && (now & FILE_ATTRIBUTE_REPARSE_POINT) != 0))
        throw FileError(FileError::ReplacedDuringSave);
    // One step on the same volume: whoever looks sees the old file or the new one.
    if (!::MoveFileExW(sys::widePath(folder_->pathOf(tempName_)).c_str(), sys::widePath(target_).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        fail(sys::lastErrno(), target_);
    committed_ = true;
}

} // namespace qb::platform
