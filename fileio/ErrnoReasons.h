// The reasons a file operation fails, by errno, in the English and Russian the programs show.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace qb {

enum class Language { English, Russian };

// One system error met on files. The English is the C library's own wording
// (strerror in the C locale), fixed here so that it does not follow the user's
// locale; the Russian is ours.
struct ErrnoReason {
    int number;
    std::string_view english;
    std::string_view russian;
    // The bank file's classic code (a FileError::Code) for this errno; 0 when
    // it has none and the bank keeps the errno as its code.
    int bankCode;
};

// Every errno the programs have words for.
std::span<const ErrnoReason> errnoReasons();

// The row of err, or nullptr.
const ErrnoReason* findErrnoReason(int err);

// The words for err; one without a row reads as the C library words it in
// English ("Unknown error N" for a number it does not know) and "системная
// ошибка № N" in Russian; a negative one, a Windows code, as "Windows error N"
// and "ошибка Windows № N".
std::string reasonForErrno(int err, Language language);

// The words for a path that names a pipe, a device or a socket rather than a file.
std::string notAFileReason(Language language);

} // namespace qb
