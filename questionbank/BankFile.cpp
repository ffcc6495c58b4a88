// Reading and writing the 40 records of a bank file.
#include "BankFile.h"

#include "BankContent.h"
#include "FileError.h"
#include "ReplacementFile.h"
#include "QuestionRecord.h"
#include "WholeFile.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace qb {

QuestionBank readBankFile(const std::string& path)
{
    // By its own size first: a short file, or a /proc file that says 0,
    // is refused before a byte of it is read.
    const WholeFile file = readWholeFile(path, SizeLimit::firstBytes(kFileSize));
    if (file.fault == WholeFile::Fault::TooSmall) {
        // A short plain file with bytes in it is read for what it looks like
        // (a table, a letter); one that says 0 is never read.
        if (file.size > 0) {
            const WholeFile shortFile = readWholeFile(path, SizeLimit::beginning(kFileSize));
            if (shortFile.ok())
                if (const std::optional<NotABankLook> look = lookForNonBank(shortFile.bytes))
                    throw NotABankFile(*look);
        }
        throw ShortBankFile(static_cast<int>(file.size / kRecordSize));
    }
    if (file.fault == WholeFile::Fault::NotAFile)
        throw FileError::notAFile();
    if (!file.ok())
        throw FileError::fromErrno(file.error, path);
    return decodeBankFile(file.bytes);
}

QuestionBank decodeBankFile(std::string_view file)
{
    // A table or a text under a bank's name is told as such, short or not.
    if (const std::optional<NotABankLook> look = lookForNonBank(file))
        throw NotABankFile(*look);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.data());
    const int records = static_cast<int>(std::min<std::size_t>(file.size() / kRecordSize, kQuestionCount));
    if (records < kQuestionCount)
        throw ShortBankFile(records);
    QuestionBank bank; // filled aside, so a short file leaves the caller's bank alone
    for (int n = 1; n <= kQuestionCount; ++n)
        bank[n] = decodeRecord(std::span<const std::uint8_t, kRecordSize>(
            bytes + static_cast<std::size_t>(n - 1) * kRecordSize, kRecordSize));
    return bank;
}

void writeBankFile(const std::string& path, const QuestionBank& bank)
{
    platform::ReplacementFile file(path);
    for (int n = 1; n <= kQuestionCount; ++n)
        file.write(encodeRecord(bank[n]));
    // Reached only after every record was written; an exception in the loop skips it.
    file.commit();
}

} // namespace qb
