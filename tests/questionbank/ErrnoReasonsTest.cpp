// The errno reasons table: the C library's English, our Russian, and numbers without a row.
#include "ErrnoReasons.h"
#include "FileError.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <set>
#include <string>

namespace {

using qb::Language;

TEST(ErrnoReasons, EveryRowHasANumberOfItsOwnAndWordsInBothLanguages)
{
    std::set<int> numbers;
    for (const qb::ErrnoReason& row : qb::errnoReasons()) {
        SCOPED_TRACE(row.number);
        EXPECT_TRUE(numbers.insert(row.number).second) << "a second row";
        EXPECT_FALSE(row.english.empty());
        EXPECT_FALSE(row.russian.empty());
        EXPECT_EQ(qb::reasonForErrno(row.number, Language::English), row.english);
        EXPECT_EQ(qb::reasonForErrno(row.number, Language::Russian), row.russian);
    }
}

TEST(ErrnoReasons, TheTextsUsersSeeInBothLanguages)
{
    const struct {
        int err;
        const char* english;
        const char* russian;
    } cases[] = {
        {ENOENT, "No such file or directory", "нет такого файла или папки"},
        {EISDIR, "Is a directory", "это папка, а не файл"},
        {EACCES, "Permission denied", "нет доступа"},
        {EIO, "Input/output error", "ошибка чтения или записи на диске (носитель повреждён или отключён)"},
        {ELOOP, "Too many levels of symbolic links", "символические ссылки замкнуты в круг или их слишком много подряд"},
        // Numbers without a row: the system's English words, the number in Russian.
        {EINVAL, "Invalid argument", "системная ошибка № 22"},
        {9999, "Unknown error 9999", "системная ошибка № 9999"},
#ifndef _WIN32
        // The C library's own word for no error; Windows' differs.
        {0, "Success", "системная ошибка № 0"},
#endif
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.err);
        EXPECT_EQ(qb::reasonForErrno(c.err, Language::English), c.english);
        EXPECT_EQ(qb::reasonForErrno(c.err, Language::Russian), c.russian);
    }
    EXPECT_EQ(qb::notAFileReason(Language::English), "Not a regular file");
    EXPECT_EQ(qb::notAFileReason(Language::Russian), "это не обычный файл (канал или устройство)");
}

// The converter's words for a bank file failure: by our code, or by the errno
// the code keeps, even where that number equals one of our codes.
TEST(ErrnoReasons, BankFileFailuresAreWordedByCodeOrByTheErrnoKept)
{
    const struct {
        qb::FileError error;
        const char* russian;
    } cases[] = {
        {qb::FileError::fromErrno(ENOENT, "bank.sb"), "нет такого файла"},
        {qb::FileError::fromErrno(ENOTDIR, "bank.sb"), "нет такой папки"},
        {qb::FileError::fromErrno(EMFILE, "bank.sb"), "открыто слишком много файлов"},
        // Denied access all three, each by what denies it.
        {qb::FileError::fromErrno(EROFS, "bank.sb"), "диск только для чтения"},
        {qb::FileError::fromErrno(EISDIR, "bank.sb"), "это папка, а не файл"},
        {qb::FileError::notAFile(), "это не обычный файл (канал или устройство)"},
        {qb::FileError::fromErrno(EACCES, "bank.sb"), "нет доступа"},
#ifdef EDQUOT
        {qb::FileError::fromErrno(EDQUOT, "bank.sb"), "на диске нет места"},
#endif
        {qb::FileError(qb::FileError::AccessDenied), "нет доступа"},
        {qb::FileError::fromErrno(EIO, "bank.sb"), "ошибка чтения или записи на диске (носитель повреждён или отключён)"},
        {qb::FileError::fromErrno(ELOOP, "bank.sb"), "символические ссылки замкнуты в круг или их слишком много подряд"},
        {qb::FileError::fromErrno(EINVAL, "bank.sb"), "системная ошибка № 22"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error.what());
        EXPECT_EQ(c.error.russianReason(), c.russian);
    }
}

} // namespace
