// The table of errno values with their English and Russian words and their bank file codes.
#include "ErrnoReasons.h"

#include "FileError.h"
#include "SystemFiles.h"

#include <array>
#include <cerrno>

namespace qb {
namespace {

constexpr int kNoCode = 0;

constexpr std::array kReasons{
    ErrnoReason{ENOENT, "No such file or directory", "нет такого файла или папки", FileError::FileNotFound},
    ErrnoReason{ENOTDIR, "Not a directory", "нет такой папки", FileError::PathNotFound},
    ErrnoReason{EACCES, "Permission denied", "нет доступа", FileError::AccessDenied},
    ErrnoReason{EPERM, "Operation not permitted", "нет доступа", FileError::AccessDenied},
    // A folder where the bank file should be cannot be opened as one.
    ErrnoReason{EISDIR, "Is a directory", "это папка, а не файл", FileError::AccessDenied},
    ErrnoReason{ELOOP, "Too many levels of symbolic links",
                "символические ссылки замкнуты в круг или их слишком много подряд", kNoCode},
    ErrnoReason{ENAMETOOLONG, "File name too long", "слишком длинное имя файла", kNoCode},
    ErrnoReason{EIO, "Input/output error", "ошибка чтения или записи на диске (носитель повреждён или отключён)",
                kNoCode},
    ErrnoReason{EMFILE, "Too many open files", "открыто слишком много файлов", FileError::TooManyOpenFiles},
    ErrnoReason{ENFILE, "Too many open files in system", "открыто слишком много файлов",
                FileError::TooManyOpenFiles},
    ErrnoReason{ENOMEM, "Cannot allocate memory", "не хватает памяти", kNoCode},
    ErrnoReason{ENXIO, "No such device or address", "устройство не найдено", kNoCode},
    ErrnoReason{ENODEV, "No such device", "устройство не найдено", kNoCode},
    ErrnoReason{EOVERFLOW, "Value too large for defined data type", "файл слишком большой", kNoCode},
    // The file may grow no further: the record was not written whole.
    ErrnoReason{EFBIG, "File too large", "файл слишком большой", FileError::DiskFull},
    ErrnoReason{EAGAIN, "Resource temporarily unavailable", "файл занят другой программой", kNoCode},
    ErrnoReason{EBUSY, "Device or resource busy", "файл занят другой программой", kNoCode},
    ErrnoReason{ETXTBSY, "Text file busy", "файл занят другой программой", kNoCode},
    ErrnoReason{EROFS, "Read-only file system", "диск только для чтения", FileError::AccessDenied},
    ErrnoReason{ENOSPC, "No space left on device", "на диске нет места", FileError::DiskFull},
    ErrnoReason{ENOTCONN, "Transport endpoint is not connected", "сетевая папка недоступна", kNoCode},
    // Windows has no numbers of these: its quota and network errors become
    // ENOSPC and ENOTCONN.
#ifdef EDQUOT
    ErrnoReason{EDQUOT, "Disk quota exceeded", "на диске нет места", FileError::DiskFull},
#endif
#ifdef ESTALE
    ErrnoReason{ESTALE, "Stale file handle", "сетевая папка недоступна", kNoCode},
#endif
#ifdef EHOSTDOWN
    ErrnoReason{EHOSTDOWN, "Host is down", "сетевая папка недоступна", kNoCode},
#endif
    ErrnoReason{ETIMEDOUT, "Connection timed out", "сетевая папка недоступна", kNoCode},
};

} // namespace

std::span<const ErrnoReason> errnoReasons()
{
    return kReasons;
}

const ErrnoReason* findErrnoReason(int err)
{
    for (const ErrnoReason& reason : kReasons) {
        if (reason.number == err)
            return &reason;
    }
    return nullptr;
}

std::string reasonForErrno(int err, Language language)
{
    if (const ErrnoReason* reason = findErrnoReason(err))
        return std::string(language == Language::English ? reason->english : reason->russian);
    // A Windows code without an errno of its own keeps its number, negated.
    if (err < 0)
        return (language == Language::Russian ? "ошибка Windows № " : "Windows error ") + std::to_string(-err);
    if (language == Language::Russian)
        return "системная ошибка № " + std::to_string(err);
    return sys::systemEnglish(err);
}

std::string notAFileReason(Language language)
{
    return language == Language::English ? "Not a regular file" : "это не обычный файл (канал или устройство)";
}

} // namespace qb
