#include "SbConvert.h"

#include "BankFile.h"
#include "BankTable.h"
#include "FileError.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string_view>

namespace sbtable {
namespace {

constexpr std::size_t kProblemsShown = 30;

constexpr std::string_view kUsage =
    "Использование:\n"
    "  sbconvert to-sb  ТАБЛИЦА.tsv ВОПРОСЫ.sb   таблица -> файл вопросов для игры\n"
    "  sbconvert to-tsv ВОПРОСЫ.sb ТАБЛИЦА.tsv   файл вопросов -> таблица\n"
    "  sbconvert --help                          эта справка\n"
    "\n"
    "Таблица - текст в кодировке UTF-8: ровно 40 строк, по строке на вопрос.\n"
    "В строке пять столбцов через табуляцию: вопрос, вариант 1, вариант 2,\n"
    "вариант 3 и номер правильного варианта (1, 2 или 3). Каждый текст - не\n"
    "длиннее 70 знаков. Вопросы 1-20 спрятаны на левом поле (на них отвечает\n"
    "игрок 1), вопросы 21-40 - на правом (игрок 2).\n"
    "Такую таблицу сохраняет любая программа электронных таблиц: формат\n"
    "\"Текст CSV\" с разделителем \"табуляция\" и кодировкой UTF-8, или\n"
    "\"Текст в Юникоде\". Можно и скопировать 40 строк таблицы в Блокнот\n"
    "и сохранить их в кодировке UTF-8.\n"
    "\n"
    "Если в таблице есть ошибки, sbconvert называет строку и ошибку\n"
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

bool readWholeFile(const std::string& path, std::string& content, std::string& reason)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        reason = reasonForErrno(errno);
        return false;
    }
    content.clear();
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        content.append(buffer, got);
    const bool failed = std::ferror(file) != 0;
    const int err = errno;
    std::fclose(file);
    if (failed)
        reason = reasonForErrno(err);
    return !failed;
}

// Writes beside the target and renames over it, so a failure leaves no
// half-written table behind.
bool writeWholeFile(const std::string& path, const std::string& content, std::string& reason)
{
    const std::string temporary = path + ".sbconvert-tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) {
        reason = reasonForErrno(errno);
        return false;
    }
    bool ok = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    int err = errno;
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
    std::string text;
    std::string reason;
    if (!readWholeFile(tablePath, text, reason)) {
        err << "sbconvert: не удаётся прочитать " << quoted(tablePath) << ": " << reason << "\n";
        return kFailed;
    }
    const ParsedTable table = parseBankTable(text);
    if (!table.ok()) {
        err << "sbconvert: ошибки в таблице " << quoted(tablePath) << ":\n";
        for (std::size_t i = 0; i < table.problems.size() && i < kProblemsShown; ++i)
            err << "  " << table.problems[i].message << "\n";
        if (table.problems.size() > kProblemsShown)
            err << "  ... и ещё " << table.problems.size() - kProblemsShown << "\n";
        err << "Файл " << quoted(bankPath) << " не записан.\n";
        return kFailed;
    }
    try {
        qb::writeBankFile(bankPath, table.bank);
    } catch (const qb::FileError& e) {
        err << "sbconvert: не удаётся записать " << quoted(bankPath) << ": "
            << reasonForFileError(e) << "\n";
        return kFailed;
    }
    out << "Записан " << quoted(bankPath) << ": 40 вопросов. Правильные варианты"
        << " (вопросы 1-20 / 21-40): " << rightVariantSummary(table.bank) << ".\n";
    return kDone;
}

int bankToTable(const std::string& bankPath, const std::string& tablePath,
                std::ostream& out, std::ostream& err)
{
    qb::QuestionBank bank;
    try {
        bank = qb::readBankFile(bankPath);
    } catch (const qb::FileError& e) {
        err << "sbconvert: не удаётся прочитать " << quoted(bankPath) << ": "
            << reasonForFileError(e) << "\n";
        return kFailed;
    }
    std::string reason;
    if (!writeWholeFile(tablePath, formatBankTable(bank), reason)) {
        err << "sbconvert: не удаётся записать " << quoted(tablePath) << ": " << reason << "\n";
        return kFailed;
    }
    out << "Записана таблица " << quoted(tablePath) << ": 40 вопросов.\n";
    return kDone;
}

} // namespace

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
