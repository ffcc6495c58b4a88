// What a file's bytes look like when they cannot be a question bank: a text table, a ZIP, a text, a length over 70.
#pragma once

#include "FileError.h"

#include <optional>
#include <string>
#include <string_view>

namespace qb {

// Kinds of file that are taken for a bank by their name alone.
enum class NotABankKind {
    TextTable, // text whose first line has tabs, semicolons or commas (a CSV or TSV table)
    Text,      // other text: UTF-8 or plain ASCII, no record's zero bytes
    Zip,       // a ZIP archive: a spreadsheet (.xlsx, .ods) or anything else packed
    LongText,  // a length byte above 70: no bank the editor writes has one
};

struct NotABankLook {
    NotABankKind kind = NotABankKind::Text;
    int question = 0; // LongText: the question 1..40 whose text it is
};

// Whether the bytes at the start of a file, up to its first 40 records, show
// that it is no bank. Every record a bank writer makes holds zero bytes (the
// high bytes of its right-variant number) and length bytes of 0..70, so a
// bank never looks like text or a ZIP. Says nothing of a file that is merely short.
std::optional<NotABankLook> lookForNonBank(std::string_view bytes);

// Whether this kind of file is a table the editor can take as one.
bool isTableLook(const NotABankLook& look);

// What the file is and what to do with it, in Russian words without a full
// stop: "это таблица, а не банк вопросов: откройте её в редакторе вопросов…".
std::string notABankReason(const NotABankLook& look);

// A file that is no bank by its content; what() is the English message.
class NotABankFile : public FileError {
public:
    // Its own code beside the classic ones: no run-time error means "not this format".
    static constexpr int kCode = 106;

    explicit NotABankFile(NotABankLook look) : FileError(kCode), look_(look) {}

    const char* what() const noexcept override { return "Not a question bank file"; }
    const NotABankLook& look() const noexcept { return look_; }

private:
    NotABankLook look_;
};

} // namespace qb
