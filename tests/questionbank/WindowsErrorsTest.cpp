// Windows' error codes as the errno values the programs word, and the Russian a teacher reads for each.
#include "CaseName.h"
#include "ErrnoReasons.h"
#include "WindowsPaths.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cerrno>
#include <ostream>
#include <string>

namespace {

struct WindowsError {
    const char* name;
    unsigned long code;
    int err;
    const char* russian;
};

void PrintTo(const WindowsError& e, std::ostream* out)
{
    *out << e.name;
}

class WindowsErrors : public testing::TestWithParam<WindowsError> {};

TEST_P(WindowsErrors, ReadInRussianAsTheirErrno)
{
    const WindowsError& e = GetParam();
    const int err = qb::sys::errnoFromWindows(e.code);
    EXPECT_EQ(err, e.err);
    EXPECT_EQ(qb::reasonForErrno(err, qb::Language::Russian), e.russian);
}

const WindowsError kErrors[] = {
    {"FileNotFound", ERROR_FILE_NOT_FOUND, ENOENT, "нет такого файла или папки"},
    // The folder then decides between "no file" and "no folder".
    {"PathNotFound", ERROR_PATH_NOT_FOUND, ENOENT, "нет такого файла или папки"},
    {"AccessDenied", ERROR_ACCESS_DENIED, EACCES, "нет доступа"},
    // Another program holds the file open without sharing it.
    {"SharingViolation", ERROR_SHARING_VIOLATION, EBUSY, "файл занят другой программой"},
    {"LockViolation", ERROR_LOCK_VIOLATION, EBUSY, "файл занят другой программой"},
    {"DiskFull", ERROR_DISK_FULL, ENOSPC, "на диске нет места"},
    {"HandleDiskFull", ERROR_HANDLE_DISK_FULL, ENOSPC, "на диске нет места"},
    {"QuotaExceeded", 1295, ENOSPC, "на диске нет места"},
    // A USB stick with its switch on "lock".
    {"WriteProtect", ERROR_WRITE_PROTECT, EROFS, "диск только для чтения"},
    // The school's server went away while the bank was open.
    {"NetworkNameDeleted", ERROR_NETNAME_DELETED, ENOTCONN, "сетевая папка недоступна"},
    {"BadNetworkPath", ERROR_BAD_NETPATH, ENOTCONN, "сетевая папка недоступна"},
    {"NetworkUnreachable", ERROR_NETWORK_UNREACHABLE, ENOTCONN, "сетевая папка недоступна"},
    {"DriveNotReady", ERROR_NOT_READY, ENODEV, "устройство не найдено"},
    {"NameTooLong", ERROR_FILENAME_EXCED_RANGE, ENAMETOOLONG, "слишком длинное имя файла"},
    // One the table has no errno for is named by its own number, not as a disk fault.
    {"Unknown", 99999, -99999, "ошибка Windows № 99999"},
};

INSTANTIATE_TEST_SUITE_P(Codes, WindowsErrors, testing::ValuesIn(kErrors),
    testcases::ByName());

} // namespace
