// Reading and writing the 40 records of a bank file.
#include "BankFile.h"

#include "FileError.h"
#include "PlatformFile.h"
#include "QuestionRecord.h"

namespace qb {

QuestionBank readBankFile(const std::string& path)
{
    platform::InputFile file(path);
    QuestionBank bank; // filled aside, so a short file leaves the caller's bank alone
    QuestionRecord record{};
    for (int n = 1; n <= kQuestionCount; ++n) {
        if (file.read(record) < kRecordSize)
            throw ShortBankFile(n - 1);
        bank[n] = decodeRecord(record);
    }
    return bank;
}

void writeBankFile(const std::string& path, const QuestionBank& bank)
{
    platform::ReplacementFile file(path);
    for (int n = 1; n <= kQuestionCount; ++n)
        file.write(encodeRecord(bank[n]));
    file.commit();
}

} // namespace qb
