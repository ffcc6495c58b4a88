/*
 * Converts a question bank between a table and the game's .sb file, and turns each handled outcome
 * into a Russian message and an exit status. runSbconvert picks the direction from the argument
 * count and first word, then hands the two paths and both streams to tableToBank or bankToTable.
 * Each of these reads its whole input before it touches the output, so unreadable input leaves an
 * existing output file as it was. Success is reported to out and failure to err. No state is kept
 * between calls.
 */
#include "SbConvert.h"

#include "BankFile.h"
#include "BankTable.h"
#include "FileError.h"
#include "TableFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string_view>

namespace sbtable {
namespace {

constexpr std::string_view kProgram = "tarvella-sbconvert";
// Caps the listing for a badly broken table: with 35 problems, 30 are printed and the closing line
// counts the other 5; with exactly 30 there is no closing line.
constexpr std::size_t kProblemsShown = 30;

// The program name and the limits are spelled out in this text rather than built from constants,
// so a change to kProgram or to the table format has to be repeated here by hand.
constexpr std::string_view kUsage =
    "Использование:\n"
    "  tarvella-sbconvert to-sb  ТАБЛИЦА ВОПРОСЫ.sb       таблица -> файл вопросов для игры\n"
    "  tarvella-sbconvert to-tsv ВОПРОСЫ.sb ТАБЛИЦА.tsv   файл вопросов -> таблица\n"
    "  tarvella-sbconvert --help                          эта справка\n"
    "\n"
    "Таблица - ровно 40 строк, по строке на вопрос, в пяти столбцах: вопрос,\n"
    "вариант 1, вариант 2, вариант 3 и номер правильного варианта (1, 2 или 3).\n"
    "Каждый текст - не длиннее 70 знаков. Вопросы 1-20 спрятаны на левом поле\n"
    "(на них отвечает игрок 1), вопросы 21-40 - на правом (игрок 2).\n"
    "Подходит книга Excel (.xlsx) или таблица OpenDocument (.ods) - читается\n"
    "первый лист, - а также текст CSV (.csv, .tsv, .txt) с разделителем\n"
    "\"табуляция\", \"точка с запятой\" или \"запятая\" в кодировке UTF-8,\n"
    "UTF-16 (\"Текст в Юникоде\") или Windows-1251.\n"
    "\n"
    "Если в таблице есть ошибки, tarvella-sbconvert называет строку и ошибку\n"
    "и не записывает файл.\n";

std::string quoted(const std::string& path)
{
    return "«" + path + "»";
}

std::string reasonForErrno(int err)
{
    switch (err) {
    case ENOENT: return "нет такого файла или папки";
    case EACCES:
    case EPERM: return "нет доступа";
    case EISDIR: return "это папка, а не файл";
    case ENOSPC: return "на диске нет места";
    default: return std::strerror(err);
    }
}

// Serves both reading and writing of banks; codes without a wording here fall back to the
// exception's own text.
std::string reasonForFileError(const qb::FileError& e)
{
    switch (e.code()) {
    case qb::FileError::FileNotFound: return "нет такого файла";
    case qb::FileError::PathNotFound: return "нет такой папки";
    case qb::FileError::AccessDenied: return "нет доступа";
    case qb::FileError::ReadBeyondEnd: return "файл короче 40 вопросов (11520 байт)";
    case qb::FileError::DiskFull: return "на диске нет места";
    default: return e.what();
    }
}

// Writes beside the target and renames over it, so a failure leaves no
// half-written table behind.
bool writeWholeFile(const std::string& path, const std::string& content, std::string& reason)
{
    // Staying in the target's folder keeps the rename within one file system. Mode "wb" truncates
    // a leftover of the same name and writes line ends unchanged.
    const std::string temporary = path + ".sbconvert-tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) {
        reason = reasonForErrno(errno);
        return false;
    }
    bool ok = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    // Saved at once because later calls may overwrite errno. The value matters only if the write
    // came up short; otherwise a failing fclose or rename replaces it.
    int err = errno;
    // Buffered bytes may reach the disk only here, so a full disk can first show up at this point.
    // The ok test keeps an earlier write error from being replaced by a later one.
    if (std::fclose(file) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        std::remove(temporary.c_str());
        reason = reasonForErrno(err);
    }
    return ok;
}

int tableToBank(const std::string& tablePath, const std::string& bankPath,
                std::ostream& out, std::ostream& err)
{
    const banktable::TableFileRead read = banktable::readTableFile(tablePath);
    // A non-empty failure means the file could not be read as a table at all; mistakes in its rows
    // arrive separately, in problems.
    if (!read.failure.empty()) {
        err << kProgram << ": не удаётся прочитать " << quoted(tablePath) << ": " << read.failure << "\n";
        return kFailed;
    }
    const banktable::ParsedTable& table = read.table;
    if (!table.ok()) {
        err << kProgram << ": ошибки в таблице " << quoted(tablePath) << ":\n";
        for (std::size_t i = 0; i < table.problems.size() && i < kProblemsShown; ++i)
            err << "  " << table.problems[i].message << "\n";
        if (table.problems.size() > kProblemsShown)
            err << "  ... и ещё " << table.problems.size() - kProblemsShown << "\n";
        err << "Файл " << quoted(bankPath) << " не записан.\n";
        return kFailed;
    }
    try {
        // Reached only when the table has no problems, so a partly parsed bank is never written.
        qb::writeBankFile(bankPath, table.bank);
    } catch (const qb::FileError& e) {
        err << kProgram << ": не удаётся записать " << quoted(bankPath) << ": "
            << reasonForFileError(e) << "\n";
        return kFailed;
    }
    out << "Записан " << quoted(bankPath) << ": 40 вопросов. Правильные варианты"
        << " (вопросы 1-20 / 21-40): " << banktable::rightVariantSummary(table.bank) << ".\n";
    return kDone;
}

int bankToTable(const std::string& bankPath, const std::string& tablePath,
                std::ostream& out, std::ostream& err)
{
    // Declared outside the try block because the bank is still needed after it, for formatting.
    qb::QuestionBank bank;
    try {
        bank = qb::readBankFile(bankPath);
    } catch (const qb::FileError& e) {
        err << kProgram << ": не удаётся прочитать " << quoted(bankPath) << ": "
            << reasonForFileError(e) << "\n";
        return kFailed;
    }
    std::string reason;
    if (!writeWholeFile(tablePath, banktable::formatBankTable(bank), reason)) {
        err << kProgram << ": не удаётся записать " << quoted(tablePath) << ": " << reason << "\n";
        return kFailed;
    }
    out << "Записана таблица " << quoted(tablePath) << ": 40 вопросов.\n";
    return kDone;
}

} // namespace

// Arguments are matched by exact count, so "to-sb" with one path, or "--help" followed by another
// word, ends in the usage text on err and kBadUsage. Requested help goes to out and counts as
// success. Exceptions other than qb::FileError, such as std::bad_alloc, pass through to the
// caller.
int runSbconvert(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out << kUsage;
        return kDone;
    }
    if (args.size() == 3 && args[0] == "to-sb")
        return tableToBank(args[1], args[2], out, err);
    if (args.size() == 3 && args[0] == "to-tsv")
        return bankToTable(args[1], args[2], out, err);
    err << kUsage;
    return kBadUsage;
}

} // namespace sbtable
