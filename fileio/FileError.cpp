// The bank file's error codes with their English messages and Russian words, and errno values made into them.
#include "FileError.h"

#include "ErrnoReasons.h"
#include "SystemFiles.h"

#include <array>
#include <cerrno>
#include <string_view>

namespace qb {
namespace {

struct CodeText {
    int code;
    std::string_view message;
    std::string_view russian;
};

constexpr std::array kCodeTexts{
    CodeText{FileError::FileNotFound, "File not found", "нет такого файла"},
    CodeText{FileError::PathNotFound, "Invalid filename", "нет такой папки"},
    CodeText{FileError::TooManyOpenFiles, "Too many open files", "открыто слишком много файлов"},
    CodeText{FileError::AccessDenied, "File access denied", "нет доступа"},
    CodeText{FileError::ReadBeyondEnd, "Read beyond end of file", "файл кончился раньше, чем ожидалось"},
    CodeText{FileError::DiskFull, "Disk full", "на диске нет места"},
    CodeText{FileError::ReplacedDuringSave, "File replaced during save",
             "файл или его папку подменили во время записи, и он не записан"},
};

const CodeText* findCode(int code)
{
    for (const CodeText& text : kCodeTexts) {
        if (text.code == code)
            return &text;
    }
    return nullptr;
}

std::string ioErrorMessage(int code)
{
    // A negative code is a Windows error without an errno of its own.
    return code < 0 ? "Windows error " + std::to_string(-code) : "I/O error " + std::to_string(code);
}

bool isFolder(const std::string& path)
{
    const sys::PathInfo info = sys::pathInfo(path);
    return info.error == 0 && info.kind == sys::Kind::Folder;
}

} // namespace

FileError::FileError(int code)
    : std::runtime_error(messageFor(code))
    , code_(code)
{
}

FileError::FileError(int err, KeptErrno)
    : std::runtime_error(ioErrorMessage(err))
    , code_(err)
    , keptErrno_(true)
{
}

std::string FileError::messageFor(int code)
{
    const CodeText* text = findCode(code);
    return text ? std::string(text->message) : ioErrorMessage(code);
}

std::string FileError::russianReason() const
{
    // An errno kept as the code may equal one of the codes (EIO is 5, as
    // "access denied"): it is worded as the errno it is.
    if (!russian_.empty())
        return russian_;
    const CodeText* text = keptErrno_ ? nullptr : findCode(code_);
    return text ? std::string(text->russian) : reasonForErrno(code_, Language::Russian);
}

FileError FileError::fromErrno(int err, const std::string& path)
{
    const ErrnoReason* reason = findErrnoReason(err);
    if (!reason || reason->bankCode == 0)
        return FileError(err, KeptErrno{});
    if (reason->bankCode == FileNotFound && !isFolder(sys::folderOf(path)))
        return FileError(PathNotFound);
    FileError error(reason->bankCode);
    // A read-only disk or a folder is denied access too, but says so.
    if (reason->bankCode == AccessDenied && err != EACCES && err != EPERM)
        error.russian_ = reason->russian;
    return error;
}

FileError FileError::notAFile()
{
    FileError error(AccessDenied);
    error.russian_ = notAFileReason(Language::Russian);
    return error;
}

} // namespace qb
