// Checks a table's rows into a bank, naming each fault by line and column; writes a bank as a table.
#include "BankTable.h"

#include "Cp1251.h"
#include "Cp1251Substitutes.h"
#include "DelimitedText.h"
#include "QuestionRecord.h"
#include "TextDecoding.h"
#include "Utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>

namespace banktable {
namespace {

// Turns the rows of a table into a question bank and a bank back into text. Text input is decoded
// and split first; checkTableRows then drops blank rows, sets header rows aside and hands the
// rest, one by one, to Checker. A faulty cell does not end the check: its fault goes through
// addProblem into the ParsedTable, and the following rows are still read. Decoding faults, by
// contrast, return before any row is looked at. formatBankTable goes the other way, and its
// protecting and quoting must stay the exact reverse of what reading undoes.
constexpr std::size_t kColumnCount = 5;
constexpr std::array<const char*, kColumnCount> kColumnNames = {
    "вопрос", "вариант 1", "вариант 2", "вариант 3", "номер правильного варианта",
};

bool isBlank(const std::string& cell)
{
    // Only spaces count as blank; an empty cell gives npos as well. A cell holding a tab or a line
    // break is not blank.
    return cell.find_first_not_of(' ') == std::string::npos;
}

bool isBlank(const TableRow& row)
{
    for (const auto& cell : row.cells) {
        if (!isBlank(cell))
            return false;
    }
    // A row with nothing but a valueless formula still counts as filled, so that checkMarks can
    // report the formula instead of the row vanishing as blank.
    for (const auto& [column, mark] : row.marks) {
        if (mark == CellMark::FormulaWithoutValue)
            return false;
    }
    return true;
}

std::string trimmed(const std::string& field)
{
    const auto first = field.find_first_not_of(' ');
    // The all-blank case is split off because substr throws when it starts at npos. For " 2 " both
    // searches find index 1, which gives length 1 and "2".
    return first == std::string::npos ? std::string()
                                       : field.substr(first, field.find_last_not_of(' ') - first + 1);
}

// One digit, the number of a variant: no sign, blanks or leading zeros.
bool isRightVariant(const std::string& value)
{
    // The size test comes first, so value[0] exists when it is read.
    return value.size() == 1 && qb::isRightVariant(value[0] - '0');
}

// A cell's value to quote in a message: its start, no control characters.
std::string shown(const std::string& value)
{
    constexpr std::size_t kShown = 20;
    std::string out;
    qb::Utf8Reader reader(value);
    std::size_t characters = 0;
    // The limit counts characters, not bytes: twenty Cyrillic letters are shown whole although
    // they take forty bytes. A value of exactly twenty ends the loop at its end and gets no
    // ellipsis.
    while (!reader.atEnd() && characters < kShown) {
        const auto start = reader.position();
        const auto codePoint = reader.next();
        if (!codePoint || *codePoint < 0x20 || (*codePoint >= 0x7F && *codePoint < 0xA0))
            out += '?';
        else
            out.append(value, start, reader.position() - start);
        ++characters;
    }
    return reader.atEnd() ? out : out + "…";
}

// The first control character of a text: C0 but tab, line feed and carriage
// return (a spreadsheet's line break), DEL and C1. A bank text is shown as
// it stands; such a character is at best an invisible box on the board.
std::optional<char32_t> firstControlCharacter(std::string_view text)
{
    qb::Utf8Reader reader(text);
    while (!reader.atEnd()) {
        const auto codePoint = reader.next();
        if (!codePoint)
            continue;
        const char32_t c = *codePoint;
        if ((c < 0x20 && c != U'\t' && c != U'\n' && c != U'\r') || (c >= 0x7F && c < 0xA0))
            return c;
    }
    return std::nullopt;
}

struct Unfit {
    std::string character;
    char32_t codePoint;
};

// Each character of valid UTF-8 text that code page 1251 cannot hold, once, in order.
std::vector<Unfit> unfitCharacters(std::string_view text)
{
    // Characters already found are compared by code point, so a text with the same arrow ten times
    // yields one entry and later one problem.
    std::vector<Unfit> unfit;
    qb::Utf8Reader reader(text);
    while (!reader.atEnd()) {
        const auto start = reader.position();
        const auto codePoint = reader.next();
        const auto character = text.substr(start, reader.position() - start);
        if (codePoint && !qb::fitsCp1251(character)
            && std::none_of(unfit.begin(), unfit.end(), [&](const Unfit& u) { return u.codePoint == *codePoint; }))
            unfit.push_back(Unfit{std::string(character), *codePoint});
    }
    return unfit;
}

std::string codePointName(char32_t cp)
{
    // Sixteen bytes are enough: "U+", at most eight hex digits and the closing zero. Short values
    // are padded to four digits, so a 0x7F reads U+007F.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(cp));
    return buffer;
}

std::string where(int line, int column)
{
    return "строка " + std::to_string(line) + ", " + kColumnNames[static_cast<std::size_t>(column)];
}

// A text a spreadsheet would take for a formula (=, +, -, @) or whose
// first character it would drop (tab, carriage return) gets an apostrophe in
// front, which spreadsheets take as "text as typed". So does one that
// already starts with apostrophes before such a character, so that reading
// takes exactly one away and every text comes back as it was.
bool needsProtection(std::string_view text)
{
    // Leading apostrophes are looked past, so the answer is the same before and after one is
    // added. A text made only of apostrophes needs no protection.
    const auto first = text.find_first_not_of('\'');
    return first != std::string_view::npos && std::string_view("=+-@\t\r").find(text[first]) != std::string_view::npos;
}

std::string protectedText(const std::string& text)
{
    // "=1" becomes "'=1" and "'=1" becomes "''=1", while "'abc" stays as it is.
    return needsProtection(text) ? "'" + text : text;
}

// The text of a cell, its protecting apostrophe taken away.
std::string unprotectedText(const std::string& cell)
{
    // The same test as in writing decides here, so an apostrophe that was never added is kept:
    // "'=1" gives "=1", but "'abc" remains "'abc".
    return cell.starts_with('\'') && needsProtection(cell) ? cell.substr(1) : cell;
}

// Checks question rows one at a time and records faults in the table it refers to. That table must
// outlive the checker, which keeps only a reference.
class Checker {
public:
    explicit Checker(ParsedTable& table) : table_(table) {}

    // Checks one record; fills the question when its fields can be read.
    void check(const TableRow& row, qb::Question& question)
    {
        const int line = row.line;
        std::size_t used = row.cells.size();
        // Only blank cells past the fifth are dropped, from the right: seven cells with the last
        // two blank count as five. A blank sixth before a filled seventh still counts, and a row
        // of four is never padded.
        while (used > kColumnCount && isBlank(row.cells[used - 1]))
            --used;
        if (used != kColumnCount) {
            add(line, Fault::ColumnCount, "строка " + std::to_string(line) + ": столбцов "
                + std::to_string(used) + ", а нужно 5 — вопрос, три варианта ответа"
                " и номер правильного варианта");
            // Leaving here keeps the question untouched and guarantees that cells 0 to 4 exist for
            // the indexing below.
            return;
        }
        // The order follows the columns of the table, since the loop uses one index for both.
        std::array<std::string*, 4> texts = {
            &question.QuestionText, &question.Variant1, &question.Variant2, &question.Variant3,
        };
        for (int column = 0; column < 4; ++column) {
            // The apostrophe goes before the checks, so it does not count towards the length
            // limit.
            const std::string text = unprotectedText(row.cells[static_cast<std::size_t>(column)]);
            // A cell with a reported mark skips the text checks, which would only add follow-on
            // faults. Its text is stored either way, so an overlong or unfit text reaches the bank
            // whole.
            if (checkMarks(row, column))
                checkText(line, column, text);
            *texts[static_cast<std::size_t>(column)] = text;
        }
        // Zero stands for a right variant that could not be read; the fault is recorded by then.
        question.RightVariant = checkMarks(row, 4) ? rightVariant(line, row.cells[4]) : 0;
    }

private:
    // What a sheet reader knew of the cell; false when that is its fault.
    bool checkMarks(const TableRow& row, int column)
    {
        const auto at = static_cast<std::size_t>(column);
        // The marks are tried in turn and the first match returns, so a cell with several marks
        // yields one problem.
        if (row.marked(at, CellMark::FormulaWithoutValue)) {
            add(row.line, Fault::Formula, where(row.line, column) + ": в ячейке формула без сохранённого"
                " значения: откройте файл в табличном редакторе и сохраните его");
            return false;
        }
        if (row.marked(at, CellMark::UnshownNumber)) {
            add(row.line, Fault::NumberFormat, where(row.line, column) + ": число «" + shown(row.cells[at])
                + "» в формате, который не удаётся показать точно так, как его показывает табличный"
                  " редактор: задайте ячейке формат «Общий» или «Текстовый» и наберите значение, как оно"
                  " должно выглядеть");
            return false;
        }
        if (row.marked(at, CellMark::LoneSurrogate)) {
            add(row.line, Fault::Encoding, where(row.line, column) + ": в тексте половина суррогатной пары"
                " (_xD800_…_xDFFF_ без пары) — это не знак: исправьте текст");
            return false;
        }
        if (row.marked(at, CellMark::Cut)) {
            add(row.line, Fault::CellCut, where(row.line, column) + ": текст длиннее "
                + std::to_string(kMaxCellBytes) + " байт, а помещается не больше "
                + std::to_string(qb::kTextCapacity) + " знаков");
            return false;
        }
        return true;
    }

    void checkText(int line, int column, const std::string& text)
    {
        // A blank text ends the checks here, so it yields this one fault.
        if (isBlank(text)) {
            add(line, Fault::EmptyText, where(line, column) + ": пусто, а нужен текст");
            return;
        }
        // A control character takes the place of the list of unfit characters, so the same
        // character is not reported twice. The length check below still runs, and one cell can
        // have both faults.
        if (const auto control = firstControlCharacter(text)) {
            add(line, Fault::Control, where(line, column) + ": управляющий знак " + codePointName(*control)
                + " — его не видно и в банк его не записать, уберите его");
        } else {
            // Every one named, with what to put instead where that is plain.
            for (const Unfit& unfit : unfitCharacters(text)) {
                const std::string_view substitute = qb::cp1251Substitute(unfit.codePoint);
                add(line, Fault::NotInCp1251, where(line, column) + ": знак «" + unfit.character + "» ("
                    + codePointName(unfit.codePoint) + ") нельзя записать в кодировке Windows-1251"
                    + (substitute.empty() ? std::string()
                                          : " — замените его на «" + std::string(substitute) + "»"));
            }
        }
        // Length is measured after encoding because the capacity is in bytes of code page 1251,
        // where a Cyrillic letter takes one byte against two in UTF-8. A text of exactly
        // kTextCapacity bytes passes.
        const std::size_t bytes = qb::encodeCp1251(text).size();
        if (bytes > qb::kTextCapacity) {
            add(line, Fault::TooLong, where(line, column) + ": знаков " + std::to_string(bytes)
                + ", а помещается не больше " + std::to_string(qb::kTextCapacity));
        }
    }

    std::int32_t rightVariant(int line, const std::string& field)
    {
        // Surrounding spaces are forgiven, so " 2 " is read as 2, but "02" and "2.0" are refused
        // by the one-digit rule.
        const std::string value = trimmed(field);
        if (isRightVariant(value))
            return value[0] - '0';
        const std::string what = value.empty() ? "не указан" : "«" + shown(value) + "»";
        add(line, Fault::RightVariant, "строка " + std::to_string(line)
            + ": номер правильного варианта " + what + ", а нужен 1, 2 или 3");
        return 0;
    }

    void add(int line, Fault fault, std::string message)
    {
        table_.addProblem(Problem{line, fault, std::move(message)});
    }

    ParsedTable& table_;
};

std::string quoteIfNeeded(const std::string& text)
{
    if (text.find_first_of("\"\t\r\n") == std::string::npos)
        return text;
    std::string out = "\"";
    for (const char c : text) {
        // A quote inside the field is doubled, which readQuotedField folds back into one: a"b is
        // written as "a""b".
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::string fifthCell(const TableRow& row)
{
    // Header rows may have fewer than five cells; a missing fifth reads as empty, hence as no
    // number.
    return row.cells.size() > 4 ? trimmed(row.cells[4]) : std::string();
}

// A right-variant cell that holds a number, right or wrong: a question's row.
bool holdsANumber(const std::string& value)
{
    // The empty value is excluded by hand, because all_of is true for an empty range. A wrong
    // number such as 7 still marks a question's row, so that its fault is reported and the row is
    // not skipped as a header.
    return !value.empty() && std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The cap keeps a table without right variants from being swallowed whole as a header.
constexpr std::size_t kMaxHeaderRows = 5;

// How many rows above the questions are a title or column names.
std::size_t headerRowCount(const std::vector<const TableRow*>& filled)
{
    std::size_t count = 0;
    while (count < filled.size() && count < kMaxHeaderRows && !holdsANumber(fifthCell(*filled[count])))
        ++count;
    const std::size_t left = filled.size() - count;
    // The size test guards the index: when no row holds a number, count may equal filled.size().
    const bool questionsFollow = count < filled.size() && isRightVariant(fifthCell(*filled[count]));
    // Rows are skipped only where that fits the expected total. Two titles above 40 questions
    // leave 40, so both go. Two above 39 make 41 rows, and both go too, leaving a wrong count to
    // report. Two above 38 make 40 rows, so nothing is skipped and the titles are checked as
    // questions.
    if (count > 0 && questionsFollow
        && (left == static_cast<std::size_t>(qb::kQuestionCount) || filled.size() > qb::kQuestionCount))
        return count;
    // One row too many, the first without a right variant: a header of any kind.
    if (filled.size() == qb::kQuestionCount + 1 && !isRightVariant(fifthCell(*filled[0])))
        return 1;
    return 0;
}

std::string headerNote(const std::vector<const TableRow*>& filled, std::size_t count)
{
    if (count == 1)
        return "строка " + std::to_string(filled[0]->line)
            + " — заголовок таблицы (в ней нет номера правильного варианта), она пропущена";
    std::string lines;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0)
            lines += i + 1 == count ? " и " : ", ";
        lines += std::to_string(filled[i]->line);
    }
    return "строки " + lines + " — заголовок таблицы (в них нет номера правильного варианта), они пропущены";
}

} // namespace

bool onlyTextsToMend(const ParsedTable& table)
{
    // A table without problems gives false, as there is nothing to mend. With unlistedOfOtherKinds
    // false, every uncounted kind also appears in the list, so testing the listed problems is
    // enough.
    if (table.problems.empty() || table.unlistedOfOtherKinds)
        return false;
    return std::all_of(table.problems.begin(), table.problems.end(), [](const Problem& problem) {
        return problem.fault == Fault::TooLong || problem.fault == Fault::NotInCp1251;
    });
}

void ParsedTable::addProblem(Problem problem)
{
    if (problems.size() < kListedProblems) {
        problems.push_back(std::move(problem));
        return;
    }
    ++unlistedProblems;
    if (!unlistedOfOtherKinds) {
        // Once the list is full it no longer changes, so the flag needs setting only once and the
        // search stops after the first new kind.
        unlistedOfOtherKinds = std::none_of(problems.begin(), problems.end(),
                                            [&](const Problem& listed) { return listed.fault == problem.fault; });
    }
}

std::vector<std::string> problemLines(const ParsedTable& table)
{
    std::vector<std::string> lines;
    lines.reserve(table.problems.size() + 1);
    for (const Problem& problem : table.problems)
        lines.push_back(problem.message);
    if (table.unlistedProblems == 0)
        return lines;
    const std::size_t n = table.unlistedProblems;
    // Russian picks the noun by the last digit, except that 11 to 14 take «ошибок» and so are
    // tested first: 21 gives «ошибка», 111 «ошибок», 23 «ошибки».
    const std::size_t lastTwo = n % 100;
    const char* noun = lastTwo >= 11 && lastTwo <= 14 ? "ошибок"
        : n % 10 == 1                                  ? "ошибка"
        : n % 10 >= 2 && n % 10 <= 4                   ? "ошибки"
                                                       : "ошибок";
    // Thousands apart, as a Russian reader writes them.
    const std::string digits = std::to_string(n);
    std::string count;
    // A space goes in wherever the digits left are a multiple of three: for 12345 that is at i =
    // 2, giving 12 345.
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            count += ' ';
        count += digits[i];
    }
    lines.push_back("… и ещё " + count + " " + noun
                    + (table.unlistedOfOtherKinds ? "" : " того же рода"));
    return lines;
}

ParsedTable checkTableRows(const TableRows& rows)
{
    ParsedTable table;
    // These point into rows, which must stay unchanged while they are used; no cells are copied.
    std::vector<const TableRow*> filled;
    for (const auto& row : rows) {
        if (isBlank(row))
            continue;
        // The test runs before the push, so exactly kMaxFilledRows rows are accepted and the next
        // one ends the check with an empty result but for this fault.
        if (filled.size() == kMaxFilledRows) {
            table.addProblem(Problem{0, Fault::Unreadable, "в таблице больше "
                + std::to_string(kMaxFilledRows) + " заполненных строк, а вопросов нужно 40"});
            return table;
        }
        filled.push_back(&row);
    }
    auto first = filled.begin();
    const std::size_t headers = headerRowCount(filled);
    if (headers > 0) {
        // This is the row's own line, which is not 1 when blank rows come before the header.
        table.headerLine = filled[0]->line;
        table.headerRows = static_cast<int>(headers);
        table.note = headerNote(filled, headers);
        first += static_cast<std::ptrdiff_t>(headers);
    }
    Checker checker(table);
    int count = 0;
    qb::Question spare; // questions after the 40th are checked all the same
    for (auto row = first; row != filled.end(); ++row) {
        ++count;
        // The bank is indexed from 1, which is why count is raised first. Later rows overwrite the
        // spare question in turn, and only their faults are kept.
        checker.check(**row, count <= qb::kQuestionCount ? table.bank[count] : spare);
    }
    // Added after the rows' own faults, so with a full list it is only counted among the unlisted
    // ones.
    if (count != qb::kQuestionCount) {
        table.addProblem(Problem{0, Fault::QuestionCount,
            "вопросов в таблице: " + std::to_string(count) + ", а нужно ровно "
                + std::to_string(qb::kQuestionCount)});
    }
    return table;
}

ParsedTable parseBankTable(std::string_view bytes)
{
    const DecodedText decoded = decodeTableText(bytes);
    if (!decoded.fault.empty()) {
        ParsedTable table;
        table.addProblem(Problem{0, Fault::Unreadable, decoded.fault});
        return table;
    }
    // With broken bytes the rows are not checked at all, so the teacher sees the encoding faults
    // alone.
    if (!decoded.badBytes.empty()) {
        ParsedTable table;
        for (const BadByte& bad : decoded.badBytes) {
            char value[8];
            std::snprintf(value, sizeof value, "0x%02X", bad.value);
            table.addProblem(Problem{bad.line, Fault::Encoding, "строка " + std::to_string(bad.line)
                + ": байт " + std::to_string(bad.inLine) + " строки (" + value + ") — не знак UTF-8;"
                " таблица сохранена в UTF-8, но этот знак испорчен: исправьте его"});
        }
        // Added rather than assigned, because addProblem may already have counted some past the
        // list's end. All are of the Encoding kind, so unlistedOfOtherKinds rightly stays false.
        table.unlistedProblems += decoded.unlistedBadBytes;
        return table;
    }
    if (!decoded.utf8Lines.empty()) {
        ParsedTable table;
        for (const int line : decoded.utf8Lines) {
            table.addProblem(Problem{line, Fault::Encoding, "строка " + std::to_string(line)
                + ": текст в кодировке UTF-8, а остальная таблица — в Windows-1251, и эта строка"
                  " прочиталась бы как «РџСЂРё»: сохраните всю таблицу в одной кодировке"});
        }
        return table;
    }
    return checkTableRows(splitDelimitedText(decoded.text));
}

std::string formatBankTable(const qb::QuestionBank& bank)
{
    std::string out;
    for (int n = 1; n <= qb::kQuestionCount; ++n) {
        const auto& q = bank[n];
        // Protection comes before quoting because reading unquotes first and then takes the
        // apostrophe away. The text ="a" is written as "'=""a""".
        for (const std::string* text : {&q.QuestionText, &q.Variant1, &q.Variant2, &q.Variant3})
            out += quoteIfNeeded(protectedText(*text)) + '\t';
        out += std::to_string(q.RightVariant) + '\n';
    }
    return out;
}

std::string rightVariantSummary(const qb::QuestionBank& bank)
{
    const qb::RightVariantCounts counts = qb::countRightVariants(bank);
    std::string out;
    // The variant's number is the index plus one; the two counts are printed in the order they are
    // stored.
    for (std::size_t v = 0; v < counts.size(); ++v) {
        if (!out.empty())
            out += ", ";
        out += std::to_string(v + 1) + " — " + std::to_string(counts[v][0]) + "/"
            + std::to_string(counts[v][1]);
    }
    return out;
}

} // namespace banktable
