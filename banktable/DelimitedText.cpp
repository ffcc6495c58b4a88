// Splitting CSV and tab-separated text into rows, and choosing its separator.
#include "DelimitedText.h"

#include <optional>
#include <tuple>

namespace banktable {
namespace {

// A field written in double quotes. Returns nothing when the field at pos is
// not such a field after all (no closing quote, or text after it), so that a
// hand-typed text that merely begins with a quote is read as it stands.
std::optional<std::string> readQuotedField(std::string_view text, char separator, std::size_t& pos,
                                           int& line)
{
    std::string value;
    int lineBreaks = 0;
    std::size_t p = pos + 1;
    while (p < text.size()) {
        const char c = text[p];
        if (c == '"') {
            if (p + 1 < text.size() && text[p + 1] == '"') {
                value += '"';
                p += 2;
                continue;
            }
            ++p;
            const bool endsField = p == text.size() || text[p] == separator || text[p] == '\n'
                || (text[p] == '\r' && (p + 1 == text.size() || text[p + 1] == '\n'));
            if (!endsField)
                return std::nullopt;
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

std::string readPlainField(std::string_view text, char separator, std::size_t& pos)
{
    const char ends[] = {separator, '\n', '\0'};
    std::size_t end = text.find_first_of(ends, pos);
    if (end == std::string_view::npos)
        end = text.size();
    std::string value(text.substr(pos, end - pos));
    const bool lastOfLine = end == text.size() || text[end] == '\n';
    if (lastOfLine && !value.empty() && value.back() == '\r')
        value.pop_back();
    pos = end;
    return value;
}

bool isBlank(const std::string& cell)
{
    return cell.find_first_not_of(' ') == std::string::npos;
}

using Score = std::tuple<int, int>;

// How well a separator splits the table: rows of five cells first, then rows
// split at all.
void addToScore(Score& score, const TableRow& row)
{
    std::size_t cells = row.cells.size();
    while (cells > 5 && isBlank(row.cells[cells - 1]))
        --cells;
    std::get<0>(score) += cells == 5 ? 1 : 0;
    std::get<1>(score) += cells > 1 ? 1 : 0;
}

bool isBlank(const TableRow& row)
{
    for (const auto& cell : row.cells) {
        if (!isBlank(cell))
            return false;
    }
    return true;
}

// Blank rows count towards the score but are not kept: a file of empty lines
// costs no memory. One row past the most a table may fill is enough to refuse it.
TableRows split(std::string_view text, char separator, Score& score)
{
    TableRows rows;
    std::size_t pos = 0;
    int line = 1;
    while (pos < text.size() && rows.size() <= kMaxFilledRows) {
        const std::size_t lineBreak = text[pos] == '\r' && pos + 1 < text.size() ? pos + 1 : pos;
        if (text[lineBreak] == '\n') { // an empty line: one empty cell, nothing to score or keep
            pos = lineBreak + 1;
            ++line;
            continue;
        }
        TableRow row;
        row.line = line;
        while (true) {
            std::optional<std::string> field;
            if (text[pos] == '"')
                field = readQuotedField(text, separator, pos, line);
            if (!field)
                field = readPlainField(text, separator, pos);
            if (row.cells.size() < kMaxSheetColumns) {
                row.cells.push_back(std::move(*field));
            } else if (!isBlank(*field) && row.cells.back().size() < kMaxCellBytes) {
                // As in sheets: far-right cells folded into the last one kept.
                row.cells.back() += ' ' + field->substr(0, kMaxCellBytes);
            }
            if (pos >= text.size())
                break;
            const char ending = text[pos++];
            if (ending == '\n') {
                ++line;
                break;
            }
            if (pos >= text.size()) { // a separator at the very end: one more, empty field
                row.cells.emplace_back();
                break;
            }
        }
        addToScore(score, row);
        if (!isBlank(row))
            rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

TableRows splitDelimitedText(std::string_view text)
{
    TableRows best;
    Score bestScore{-1, -1};
    for (const char separator : {'\t', ';', ','}) {
        Score rowsScore{0, 0};
        TableRows rows = split(text, separator, rowsScore);
        if (rowsScore > bestScore) {
            bestScore = rowsScore;
            best = std::move(rows);
        }
    }
    return best;
}

} // namespace banktable
