// Reads a table file within size limits and tells a text table from a spreadsheet.
#include "TableFile.h"

#include "OdsSheet.h"
#include "SheetRows.h"
#include "XlsxSheet.h"
#include "WholeFile.h"
#include "ZipArchive.h"

#include <algorithm>
#include <cctype>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

namespace banktable {

namespace {

bool isZipContainer(std::string_view bytes)
{
    return bytes.starts_with("PK\x03\x04");
}

// The bytes of a regular file, at most kMaxSpreadsheetBytes for a zip
// container and kMaxTextTableBytes for anything else.
bool readBounded(const std::string& path, std::string& bytes, std::string& failure)
{
    // The larger limit holds until the first bytes are known; then anything but a zip container is
    // held to 1 MB.
    qb::SizeLimit limit = qb::SizeLimit::atMost(kMaxSpreadsheetBytes);
    limit.byFirstBytes = [](std::string_view first) {
        return isZipContainer(first) ? kMaxSpreadsheetBytes : kMaxTextTableBytes;
    };
    qb::WholeFile file = qb::readWholeFile(path, limit);
    if (file.fault == qb::WholeFile::Fault::TooLarge) {
        failure = "файл больше " + std::to_string(file.limit >> 20) + " МБ: это не таблица вопросов";
        return false;
    }
    if (!file.ok()) {
        failure = file.reason(qb::Language::Russian);
        return false;
    }
    bytes = std::move(file.bytes);
    return true;
}

ParsedTable unreadable(std::string message)
{
    ParsedTable table;
    table.problems.push_back(Problem{0, Fault::Unreadable, std::move(message)});
    return table;
}

ParsedTable parseContainer(std::string_view bytes)
{
    // Counted before open, which would already hold each member in memory. When no count is found,
    // 0 passes and open decides.
    if (ZipArchive::memberCount(bytes).value_or(0) > kMaxZipMembers)
        return unreadable("в файле таблицы больше " + groupedCount(kMaxZipMembers)
                          + " частей — это не таблица вопросов");
    const auto archive = ZipArchive::open(bytes);
    if (!archive)
        return unreadable("файл таблицы повреждён: его не удаётся распаковать");
    SheetRead sheet;
    // Either name is enough, so another Office package, which also has [Content_Types].xml, goes
    // to the .xlsx reader and gets its answer from there.
    if (archive->contains("xl/workbook.xml") || archive->contains("[Content_Types].xml")) {
        sheet = readXlsxSheet(*archive);
    } else if (archive->read("mimetype", 100).value_or("") == "application/vnd.oasis.opendocument.spreadsheet") {
        sheet = readOdsSheet(*archive);
    } else {
        return unreadable("это не электронная таблица .xlsx или .ods");
    }
    if (!sheet.fault.empty())
        return unreadable(sheet.fault);
    ParsedTable table = checkTableRows(sheet.rows);
    // The sheet note goes first, so that the teacher learns which sheet was read before what was
    // noted in it.
    if (!sheet.note.empty())
        table.note = table.note.empty() ? sheet.note : sheet.note + "; " + table.note;
    return table;
}

TableFileRead readTable(const std::string& path)
{
    TableFileRead result;
    std::string bytes;
    if (!readBounded(path, bytes, result.failure))
        return result;
    if (isZipContainer(bytes)) {
        result.table = parseContainer(bytes);
    } else if (bytes.starts_with("\xD0\xCF\x11\xE0")) {
        // These bytes begin an OLE compound file, which holds both old .xls books and
        // password-protected .xlsx ones, hence one message for the two.
        result.table = unreadable("это книга старого формата Excel (.xls) или файл, защищённый паролем:"
                                  " сохраните её как «Книга Excel (.xlsx)» без пароля или как текст CSV");
    } else {
        result.table = parseBankTable(bytes);
    }
    return result;
}

} // namespace

TableFileRead readTableFile(const std::string& path)
{
    try {
        return readTable(path);
    } catch (const std::bad_alloc&) {
        return TableFileRead{"не хватает памяти, чтобы прочитать таблицу", {}};
    } catch (const std::length_error&) {
        // Strings and vectors throw this instead of bad_alloc when asked for more than their
        // maximum size.
        return TableFileRead{"не хватает памяти, чтобы прочитать таблицу", {}};
    }
}

bool isTableFileName(std::string_view path)
{
    // Finding a separator last means the name itself has no dot: "bank.csv/notes" stops at the
    // slash and is refused.
    const auto dot = path.find_last_of("./\\");
    if (dot == std::string_view::npos || path[dot] != '.')
        return false;
    std::string suffix(path.substr(dot + 1));
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* table : {"csv", "tsv", "txt", "xlsx", "ods", "xls"}) {
        if (suffix == table)
            return true;
    }
    return false;
}

} // namespace banktable
