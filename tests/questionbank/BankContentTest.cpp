// Which bytes are no bank by their look: tables, texts, ZIPs, long length bytes; and which banks stay banks.
#include "BankContent.h"
#include "BankFile.h"
#include "QuestionRecord.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Checks how qb::lookForNonBank tells banks from files of other kinds, and the wording built from
// its answer. bankBytes and fullBank make the bytes of genuine banks, and one table runs each
// sample through the look; a sample recognised as something else must also make qb::decodeBankFile
// throw. The second test passes hand-made looks to the reason and table helpers, so it does not
// depend on the detection.
std::string bankBytes(const qb::QuestionBank& bank)
{
    std::string bytes;
    for (int n = 1; n <= qb::kQuestionCount; ++n) {
        const qb::QuestionRecord record = qb::encodeRecord(bank[n]);
        bytes.append(reinterpret_cast<const char*>(record.data()), record.size());
    }
    return bytes;
}

// Every text at the field's full 70 characters, in Cyrillic, Latin or digits and signs.
qb::QuestionBank fullBank(const std::string& letter, std::int32_t right)
{
    qb::QuestionBank bank;
    std::string text;
    // Counts letters, not bytes: 70 times "ж" is 140 bytes in UTF-8.
    for (std::size_t i = 0; i < qb::kTextCapacity; ++i)
        text += letter;
    for (int n = 1; n <= qb::kQuestionCount; ++n)
        bank[n] = {text, text, text, text, right};
    return bank;
}

struct LookCase {
    const char* name;
    std::string bytes;
    std::optional<qb::NotABankKind> kind; // none: may be a bank
    int question = 0;
};

TEST(BankContent, TablesTextsZipsAndLongLengthsAreNoBankWhatEditorWritesIs)
{
    std::string longLength = bankBytes(fullBank("ж", 2));
    // Question 8 is record index 7, so it starts at byte 7 * 288 = 2016. The length byte of its
    // second variant becomes 71, one above what a field can hold; nothing else in the bank
    // changes.
    longLength[7 * qb::kRecordSize + qb::kVariant2Offset] = 71;
    const std::string tsv = "Вопрос\tВариант 1\tВариант 2\tВариант 3\tВерный\nСколько?\tодин\tдва\tтри\t2\n";
    // Samples with zero bytes give std::string an explicit length, since a plain literal would end
    // at the first zero. The short bank is 5 * 288 + 17 = 1457 bytes: shortness alone does not
    // make it a non-bank.
    const LookCase cases[] = {
        {"a TSV table", tsv, qb::NotABankKind::TextTable},
        {"a TSV table long enough for 40 records", [&] {
             std::string t;
             // Goes past the 11520 bytes of a bank, so being too short cannot give the table away.
             while (t.size() < qb::kFileSize + 100)
                 t += tsv;
             return t;
         }(), qb::NotABankKind::TextTable},
        {"a CSV with semicolons after a byte order mark", "\xEF\xBB\xBFВопрос;а;б;в;1\r\n", qb::NotABankKind::TextTable},
        {"a CSV in Windows-1251", "\xC2\xEE\xEF\xF0\xEE\xF1;\xE0;\xE1;\xE2;1\r\n", qb::NotABankKind::TextTable},
        {"\"Текст в Юникоде\", UTF-16", std::string("\xFF\xFE\x12\x04\t\0", 6), qb::NotABankKind::TextTable},
        {"a UTF-8 letter", "Дорогие коллеги!\nВопросы пришлю завтра.\n", qb::NotABankKind::Text},
        {"an .xlsx renamed", std::string("PK\x03\x04\x14\0\0\0", 8) + std::string(3000, '\0'), qb::NotABankKind::Zip},
        {"an empty ZIP", std::string("PK\x05\x06", 4) + std::string(18, '\0'), qb::NotABankKind::Zip},
        {"a length byte of 71 in question 8", longLength, qb::NotABankKind::LongText, 8},
        {"an empty file", "", std::nullopt},
        {"an empty bank", bankBytes(qb::QuestionBank{}), std::nullopt},
        {"70 Cyrillic letters in every text", bankBytes(fullBank("ж", 3)), std::nullopt},
        {"70 digits and signs in every text", bankBytes(fullBank("1;", 1)), std::nullopt},
        {"a right variant of 257 kept from a file", bankBytes(fullBank(",", 257)), std::nullopt},
        {"a short bank", bankBytes(fullBank("ё", 1)).substr(0, 5 * qb::kRecordSize + 17), std::nullopt},
    };
    for (const LookCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<qb::NotABankLook> look = qb::lookForNonBank(c.bytes);
        // Stops the test on a mismatch, because the checks below dereference both optionals.
        ASSERT_EQ(look.has_value(), c.kind.has_value());
        // No decoding here: bytes that may be a bank can still fail to load, as an empty file does
        // for being short.
        if (!look)
            continue;
        EXPECT_EQ(look->kind, *c.kind);
        EXPECT_EQ(look->question, c.question);
        EXPECT_THROW(qb::decodeBankFile(c.bytes), qb::NotABankFile);
    }
}

TEST(BankContent, TheReasonSaysWhatTheFileIsAndWhatToDo)
{
    EXPECT_EQ(qb::notABankReason({qb::NotABankKind::TextTable}),
              "это таблица, а не банк вопросов: откройте её в редакторе вопросов (Файл → Открыть) и сохраните банком");
    EXPECT_NE(qb::notABankReason({qb::NotABankKind::Zip}).find("архив ZIP"), std::string::npos);
    EXPECT_NE(qb::notABankReason({qb::NotABankKind::Text}).find("текстовый файл"), std::string::npos);
    EXPECT_NE(qb::notABankReason({qb::NotABankKind::LongText, 8}).find("в вопросе 8 длина больше 70"), std::string::npos);
    // An .xlsx workbook is a ZIP, so a ZIP counts as a table.
    EXPECT_TRUE(qb::isTableLook({qb::NotABankKind::Zip}));
    EXPECT_FALSE(qb::isTableLook({qb::NotABankKind::LongText, 1}));
}

} // namespace
