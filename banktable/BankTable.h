// A question bank as a five-column table: checking its rows, reading and writing it as text.
#pragma once

#include "QuestionBank.h"
#include "TableRows.h"

#include <string>
#include <string_view>
#include <vector>

// A question bank as a table, as teachers keep it in a spreadsheet: one row
// per question, five columns — the question, variants 1, 2 and 3, and the
// number of the right variant.
namespace banktable {

enum class Fault {
    Unreadable,    // not a table that can be read at all (encoding, damaged file)
    Encoding,      // a broken character in a text that is otherwise UTF-8
    ColumnCount,   // not five columns
    EmptyText,     // a question or a variant left empty
    NotInCp1251,   // a character that code page 1251 cannot hold
    Control,       // a control character other than tab and line breaks
    Formula,       // a formula saved without its result
    NumberFormat,  // a number in a format that cannot be shown exactly as the spreadsheet shows it
    Duplicate,     // a cell given twice in a sheet
    TooLong,       // more than 70 bytes in code page 1251
    RightVariant,  // the right variant is not 1, 2 or 3
    QuestionCount, // not exactly 40 questions
    CellCut,       // a cell of thousands of characters, kept only in part by the reader
};

struct Problem {
    int line = 0; // row of the table, from 1; 0 when it is about the whole table
    Fault fault = Fault::ColumnCount;
    std::string message; // for the teacher, in Russian, naming the line
};

// Faults listed at most; a longer list is read by nobody, and a file of
// broken bytes would make it megabytes long.
inline constexpr std::size_t kListedProblems = 100;

struct ParsedTable {
    qb::QuestionBank bank;
    // The first kListedProblems faults found, in the order of the lines, and
    // how many more there are.
    std::vector<Problem> problems;
    std::size_t unlistedProblems = 0;
    bool unlistedOfOtherKinds = false; // some of those are unlike any listed
    // Rows above the questions taken for a title or column names and skipped
    // (the first one's line, 0 when none, and how many), and a word on them
    // for the teacher.
    int headerLine = 0;
    int headerRows = 0;
    std::string note;

    bool ok() const { return problems.empty(); }
    // Lists the problem, or only counts it once the list is full.
    void addProblem(Problem problem);
};

// Whether every problem is one the editor takes the table with all the same:
// a text over 70 characters (kept whole, cut only by a save) or a character
// code page 1251 lacks (offered a stand-in, else saved as "?").
bool onlyTextsToMend(const ParsedTable& table);

// The problems one a line, as the teacher reads them: those listed, then
// «… и ещё N ошибок того же рода» for the rest.
std::vector<std::string> problemLines(const ParsedTable& table);

// Checks the rows of a table and makes the bank of them. Blank rows are
// skipped, and empty cells right of the fifth are not columns. Up to five
// rows before the first question whose fifth cell holds no number (a merged
// title, column names) are a header and skipped too, where that leaves 40
// questions or there are more than 40 rows; so is, of 41 rows, a first one
// whose right variant is not 1, 2 or 3.
ParsedTable checkTableRows(const TableRows& rows);

// Reads a whole text table (see decodeTableText and splitDelimitedText).
// The bank is usable only when ok().
ParsedTable parseBankTable(std::string_view bytes);

// Writes a bank as such a table, quoting fields that hold quotes, tabs or
// line breaks, so that parseBankTable gives the same texts back. A text a
// spreadsheet would take for a formula (one starting with =, +, -, @, a tab
// or a carriage return, after any apostrophes) gets an apostrophe in front;
// checkTableRows takes exactly that one away again.
std::string formatBankTable(const qb::QuestionBank& bank);

// "1 — 7/7, 2 — 7/6, 3 — 6/7": how many questions of 1..20 and of 21..40
// have each right variant, as the editor's counters show it.
std::string rightVariantSummary(const qb::QuestionBank& bank);

} // namespace banktable
