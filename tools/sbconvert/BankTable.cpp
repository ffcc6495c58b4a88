/*
 * Reads a tab-separated question table into a bank, words every problem it finds for the user, and
 * writes a bank back as such a table. parseBankTable brings the text to UTF-8, splits it into
 * records and hands each non-blank one to Checker, which fills the question and appends to the
 * problem list of the same ParsedTable. A bad record does not stop the run, so one pass can report
 * many problems, and a caller must look at that list before using the bank. formatBankTable quotes
 * fields in the form that readQuotedField undoes.
 */
#include "BankTable.h"

#include "Cp1251.h"
#include "QuestionRecord.h"
#include "Utf8.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace sbtable {
namespace {

constexpr int kColumnCount = 5;
// In column order, because where() picks the name by the column's index.
constexpr std::array<const char*, kColumnCount> kColumnNames = {
    "вопрос", "вариант 1", "вариант 2", "вариант 3", "номер правильного варианта",
};

struct RawRecord {
    // Counted from 1. It can run ahead of the record count, since a quoted field may span several
    // lines.
    int line = 0; // where the record starts
    std::vector<std::string> fields;
};

bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

// A field written in double quotes, as spreadsheets save a text holding a
// quote, a tab or a line break. Returns nothing when the field at pos is not
// such a field after all (no closing quote, or text after it), so that a
// hand-typed text that merely begins with a quote is read as it stands.
std::optional<std::string> readQuotedField(std::string_view text, std::size_t& pos, int& line)
{
    // `pos` and `line` are written only on success, so after a refusal the caller can read the
    // same field again as plain text.
    std::string value;
    int lineBreaks = 0;
    std::size_t p = pos + 1;
    while (p < text.size()) {
        const char c = text[p];
        if (c == '"') {
            // A doubled quote stands for one quote and does not close the field: "a""b" in quotes
            // reads as a"b.
            if (p + 1 < text.size() && text[p + 1] == '"') {
                value += '"';
                p += 2;
                continue;
            }
            ++p;
            // A carriage return ends the field only as part of a line end or at the end of the
            // text; before anything else it makes the field a plain one.
            const bool endsField = p == text.size() || text[p] == '\t' || text[p] == '\n'
                || (text[p] == '\r' && (p + 1 == text.size() || text[p + 1] == '\n'));
            if (!endsField)
                return std::nullopt;
            // Steps over the carriage return so that `pos` rests on the tab, the line feed or the
            // end, where splitRecords expects it.
            if (p < text.size() && text[p] == '\r')
                ++p;
            pos = p;
            line += lineBreaks;
            return value;
        }
        if (c == '\n')
            ++lineBreaks;
        value += c;
        ++p;
    }
    return std::nullopt;
}

// Reads up to the next tab, line feed or end and leaves the separator for splitRecords. Quotes are
// kept as ordinary characters.
std::string readPlainField(std::string_view text, std::size_t& pos)
{
    std::size_t end = text.find_first_of("\t\n", pos);
    if (end == std::string_view::npos)
        end = text.size();
    std::string value(text.substr(pos, end - pos));
    const bool lastOfLine = end == text.size() || text[end] == '\n';
    // Drops the carriage return of a Windows line end; one that stands before a tab belongs to the
    // text and stays.
    if (lastOfLine && !value.empty() && value.back() == '\r')
        value.pop_back();
    pos = end;
    return value;
}

std::vector<RawRecord> splitRecords(std::string_view text)
{
    std::vector<RawRecord> records;
    std::size_t pos = 0;
    int line = 1;
    while (pos < text.size()) {
        RawRecord record;
        record.line = line;
        while (true) {
            std::optional<std::string> field;
            // `pos` is inside the text here: the outer loop checks it, and the inner one leaves
            // before coming round at the end.
            if (text[pos] == '"')
                field = readQuotedField(text, pos, line);
            if (!field)
                field = readPlainField(text, pos);
            record.fields.push_back(std::move(*field));
            if (pos >= text.size())
                break;
            const char separator = text[pos++];
            if (separator == '\n') {
                // Counts the line feeds between records; those inside quoted fields were added by
                // readQuotedField.
                ++line;
                break;
            }
            if (pos >= text.size()) { // a tab at the very end: one more, empty field
                record.fields.emplace_back();
                break;
            }
        }
        records.push_back(std::move(record));
    }
    return records;
}

// Spaces alone count as blank, and so does a row of nothing but tabs, whose fields are all empty.
bool isBlank(const RawRecord& record)
{
    for (const auto& field : record.fields) {
        if (field.find_first_not_of(' ') != std::string::npos)
            return false;
    }
    return true;
}

struct Unfit {
    std::string character;
    char32_t codePoint;
};

// The first character of valid UTF-8 text that code page 1251 cannot hold.
std::optional<Unfit> firstUnfitCharacter(std::string_view text)
{
    // The reader's position before and after a step cuts out the bytes of one character, to test
    // them and to quote them in the message.
    qb::Utf8Reader reader(text);
    while (!reader.atEnd()) {
        const auto start = reader.position();
        const auto codePoint = reader.next();
        const auto character = text.substr(start, reader.position() - start);
        if (codePoint && !qb::fitsCp1251(character))
            return Unfit{std::string(character), *codePoint};
    }
    return std::nullopt;
}

std::string codePointName(char32_t cp)
{
    char buffer[16];
    // At least four hex digits, more when needed: U+0416, U+1F600. Even eight digits fit the
    // buffer.
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(cp));
    return buffer;
}

std::string where(int line, int column)
{
    return "строка " + std::to_string(line) + ", " + kColumnNames[static_cast<std::size_t>(column)];
}

// Holds a reference to the caller's list, which must outlive it.
class Checker {
public:
    explicit Checker(std::vector<Problem>& problems) : problems_(problems) {}

    // Checks one record; fills the question when its fields can be read.
    void check(const RawRecord& record, qb::Question& question)
    {
        const int line = record.line;
        for (const auto& field : record.fields) {
            // Comes before all other checks, because they read the text as characters and quote it
            // in messages. On this fault, as on a wrong column count, the question is left
            // untouched.
            if (!qb::isUtf8(field)) {
                add(line, Fault::NotUtf8, "строка " + std::to_string(line)
                    + ": текст не в кодировке UTF-8 (сохраните таблицу как текст в UTF-8)");
                return;
            }
        }
        const int columns = static_cast<int>(record.fields.size());
        if (columns != kColumnCount) {
            add(line, Fault::ColumnCount, "строка " + std::to_string(line) + ": столбцов "
                + std::to_string(columns) + ", а нужно 5 — вопрос, три варианта ответа"
                " и номер правильного варианта, через табуляцию");
            return;
        }
        std::array<std::string*, 4> texts = {
            &question.QuestionText, &question.Variant1, &question.Variant2, &question.Variant3,
        };
        for (int column = 0; column < 4; ++column) {
            const auto& text = record.fields[static_cast<std::size_t>(column)];
            // The text is copied into the question even when a problem was reported for it.
            checkText(line, column, text);
            *texts[static_cast<std::size_t>(column)] = text;
        }
        question.RightVariant = rightVariant(line, record.fields[4]);
    }

private:
    void checkText(int line, int column, const std::string& text)
    {
        if (text.find_first_not_of(' ') == std::string::npos) {
            add(line, Fault::EmptyText, where(line, column) + ": пусто, а нужен текст");
            return;
        }
        if (const auto unfit = firstUnfitCharacter(text)) {
            add(line, Fault::NotInCp1251, where(line, column) + ": знак «" + unfit->character
                + "» (" + codePointName(unfit->codePoint)
                + ") нельзя записать в кодировке Windows-1251");
        }
        // Code page 1251 uses one byte for a character, so this length is also the number of
        // characters the message gives. A text of exactly kTextCapacity passes.
        const std::size_t bytes = qb::encodeCp1251(text).size();
        if (bytes > qb::kTextCapacity) {
            add(line, Fault::TooLong, where(line, column) + ": знаков " + std::to_string(bytes)
                + ", а помещается не больше " + std::to_string(qb::kTextCapacity));
        }
    }

    std::int32_t rightVariant(int line, const std::string& field)
    {
        const auto first = field.find_first_not_of(' ');
        const std::string value = first == std::string::npos
            ? std::string()
            : field.substr(first, field.find_last_not_of(' ') - first + 1);
        // Only a single digit passes once outer spaces are cut: " 2 " gives 2, while "02" and
        // "2.0" are reported.
        if (value == "1" || value == "2" || value == "3")
            return value[0] - '0';
        const std::string what = value.empty() ? "не указан" : "«" + value + "»";
        add(line, Fault::RightVariant, "строка " + std::to_string(line)
            + ": номер правильного варианта " + what + ", а нужен 1, 2 или 3");
        // Lies outside 1 to 3, so rightVariantSummary does not count such a question.
        return 0;
    }

    void add(int line, Fault fault, std::string message)
    {
        problems_.push_back(Problem{line, fault, std::move(message)});
    }

    std::vector<Problem>& problems_;
};

// Some spreadsheets save "Unicode text" as UTF-16 with a byte order mark;
// such a table is taken as well. Nothing for a broken one.
std::optional<std::string> utf16ToUtf8(std::string_view bytes, bool littleEndian)
{
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    const auto unitAt = [&](std::size_t i) {
        const auto first = static_cast<std::uint8_t>(bytes[i]);
        const auto second = static_cast<std::uint8_t>(bytes[i + 1]);
        // The bytes 16 04 make 0x0416 in little-endian order and 0x1604 in the other.
        return static_cast<char32_t>(littleEndian ? first | (second << 8) : (first << 8) | second);
    };
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        char32_t cp = unitAt(i);
        // The second half of a surrogate pair with no first half before it.
        if (cp >= 0xDC00 && cp <= 0xDFFF)
            return std::nullopt;
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (i + 2 >= bytes.size())
                return std::nullopt;
            const char32_t low = unitAt(i + 2);
            if (low < 0xDC00 || low > 0xDFFF)
                return std::nullopt;
            // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The
            // extra step below then skips the second half.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        }
        qb::appendUtf8(out, cp);
    }
    return out;
}

std::string quoteIfNeeded(const std::string& text)
{
    // A quote anywhere in the text calls for quoting, so a text that begins with one is not taken
    // for a quoted field when read back.
    if (text.find_first_of("\"\t\r\n") == std::string::npos)
        return text;
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
    return out;
}

} // namespace

ParsedTable parseBankTable(std::string_view text)
{
    ParsedTable table;
    std::string converted;
    const bool littleEndian = startsWith(text, "\xFF\xFE");
    if (littleEndian || startsWith(text, "\xFE\xFF")) {
        const auto utf8 = utf16ToUtf8(text.substr(2), littleEndian);
        if (!utf8) {
            table.problems.push_back(Problem{0, Fault::NotUtf8,
                "таблица в кодировке UTF-16 повреждена (сохраните её как текст в UTF-8)"});
            return table;
        }
        converted = *utf8;
        // `text` is only a view, so the converted string is declared outside this block to live
        // until parsing ends.
        text = converted;
    }
    // Left in place, the mark would become part of the first question's text. This also covers one
    // that came out of the UTF-16 conversion.
    if (startsWith(text, "\xEF\xBB\xBF"))
        text.remove_prefix(3);

    Checker checker(table.problems);
    int count = 0;
    qb::Question spare; // questions after the 40th are checked all the same
    for (const auto& record : splitRecords(text)) {
        if (isBlank(record))
            continue;
        // Blank records take no number, so empty lines between questions do not shift the ones
        // after them.
        ++count;
        checker.check(record, count <= qb::kQuestionCount ? table.bank[count] : spare);
    }
    if (count != qb::kQuestionCount) {
        table.problems.push_back(Problem{0, Fault::QuestionCount,
            "вопросов в таблице: " + std::to_string(count) + ", а нужно ровно "
                + std::to_string(qb::kQuestionCount)});
    }
    return table;
}

std::string formatBankTable(const qb::QuestionBank& bank)
{
    std::string out;
    for (int n = 1; n <= qb::kQuestionCount; ++n) {
        const auto& q = bank[n];
        out += quoteIfNeeded(q.QuestionText) + '\t' + quoteIfNeeded(q.Variant1) + '\t'
            + quoteIfNeeded(q.Variant2) + '\t' + quoteIfNeeded(q.Variant3) + '\t'
            + std::to_string(q.RightVariant) + '\n';
    }
    return out;
}

std::string rightVariantSummary(const qb::QuestionBank& bank)
{
    // Indexed by variant, then by half of the bank: in a bank of 40, a right variant 2 in question
    // 21 adds to counts[1][1]. In the text each variant shows as first half/second half.
    std::array<std::array<int, 2>, 3> counts{};
    for (int n = 1; n <= qb::kQuestionCount; ++n) {
        const auto v = bank[n].RightVariant;
        if (v >= 1 && v <= 3)
            ++counts[static_cast<std::size_t>(v - 1)][n <= qb::kQuestionCount / 2 ? 0 : 1];
    }
    std::string out;
    for (std::size_t v = 0; v < 3; ++v) {
        if (!out.empty())
            out += ", ";
        out += std::to_string(v + 1) + " — " + std::to_string(counts[v][0]) + "/"
            + std::to_string(counts[v][1]);
    }
    return out;
}

} // namespace sbtable
