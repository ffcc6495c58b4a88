// Runs the converter's commands, checks its input and output, and words its failures.
#include "SbConvert.h"

#include "BankContent.h"
#include "BankFile.h"
#include "BankTable.h"
#include "ErrnoReasons.h"
#include "FileError.h"
#include "ReplacementFile.h"
#include "SystemFiles.h"
#include "QuestionRecord.h"
#include "TableFile.h"
#include "TableRoundTrip.h"
#include "WholeFile.h"
#include "Utf8.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <span>
#include <ostream>
#include <string_view>

namespace sbtable {
namespace {

// Turns a list of command-line words into one conversion, from a table to a question bank or back,
// and returns the exit code. The words are first sorted into a request. The request then has to
// pass the checks on file names and on the output path, before either conversion opens its input
// for reading. That order matters because the file writer replaces an existing target without
// asking, so --force is honoured only by the earlier check. A conversion reads its whole input and
// stops on the first failure, and only then writes. Success goes to the out stream, while failures
// and warnings go to err with file names made printable.
constexpr std::string_view kProgram = "tarvella-sbconvert";

// Goes to out for --help and to err after a mistake in the command line. The numbers in it (40
// rows, 70 characters, questions 1-20 and 21-40) are typed by hand, so a change to kQuestionCount
// or kTextCapacity has to be repeated here.
constexpr std::string_view kUsage =
    "Использование:\n"
    "  tarvella-sbconvert to-sb  [-f] ТАБЛИЦА ВОПРОСЫ.sb     таблица -> файл вопросов для игры\n"
    "  tarvella-sbconvert to-tsv [-f] ВОПРОСЫ.sb ТАБЛИЦА.tsv файл вопросов -> таблица\n"
    "  tarvella-sbconvert --help                            эта справка\n"
    "  tarvella-sbconvert --version                         версия программы\n"
    "\n"
    "  -f, --force   заменить файл результата, если он уже есть\n"
    "\n"
    "Таблица - ровно 40 строк, по строке на вопрос, в пяти столбцах: вопрос,\n"
    "вариант 1, вариант 2, вариант 3 и номер правильного варианта (1, 2 или 3).\n"
    "До пяти строк заголовка над ними (название, имена столбцов - без номера\n"
    "правильного варианта) пропускаются.\n"
    "Каждый текст - не длиннее 70 знаков. Вопросы 1-20 спрятаны на левом поле\n"
    "(на них отвечает игрок 1), вопросы 21-40 - на правом (игрок 2).\n"
    "Подходит книга Excel (.xlsx) или таблица OpenDocument (.ods) - читается\n"
    "первый видимый лист, числа и даты - как их показывает таблица, - а также\n"
    "текст CSV (.csv, .tsv, .txt) с разделителем\n"
    "\"табуляция\", \"точка с запятой\" или \"запятая\" в кодировке UTF-8,\n"
    "UTF-16 (\"Текст в Юникоде\") или Windows-1251.\n"
    "\n"
    "Если в таблице есть ошибки, tarvella-sbconvert называет их со строками\n"
    "(первые 100) и не записывает файл. Файл результата не может быть\n"
    "исходным файлом; уже существующий файл заменяется только с -f.\n";

// A name as the terminal may show it: control characters, direction marks and
// broken bytes written as \xHH or \u{HHHH}, so that a name can neither move
// the cursor nor retitle or recolour the teacher's terminal.
std::string printable(const std::string& name)
{
    std::string out;
    qb::Utf8Reader reader(name);
    char code[16];
    while (!reader.atEnd()) {
        // The position is taken before next() moves on, so start and the new position enclose
        // exactly the bytes of this character.
        const auto start = reader.position();
        const auto c = reader.next();
        if (!c) {
            // One malformed sequence may span several bytes, and each gets its own code: the two
            // bytes E2 80 at the end of a name become \xE2\x80.
            for (auto at = start; at < reader.position(); ++at) {
                // Without the cast a byte above 7F could be a negative char and print as FFFFFFE2
                // instead of E2.
                std::snprintf(code, sizeof code, "\\x%02X", static_cast<unsigned char>(name[at]));
                out += code;
            }
        } else if (*c < 0x20 || *c == 0x7F) {
            std::snprintf(code, sizeof code, "\\x%02X", static_cast<unsigned>(*c));
            out += code;
        } else if ((*c >= 0x80 && *c < 0xA0) || (*c >= 0x200E && *c <= 0x200F) || (*c >= 0x202A && *c <= 0x202E)
                   || (*c >= 0x2066 && *c <= 0x2069)) {
            std::snprintf(code, sizeof code, "\\u{%04X}", static_cast<unsigned>(*c));
            out += code;
        } else {
            // A harmless character is copied as its original bytes, so Cyrillic names come out
            // unchanged.
            out.append(name, start, reader.position() - start);
        }
    }
    return out;
}

std::string quoted(const std::string& path)
{
    return "«" + printable(path) + "»";
}

// 11520 -> "11 520", as numbers are written in Russian texts.
std::string grouped(unsigned long long number)
{
    std::string digits = std::to_string(number);
    // Works from the right end, so an inserted space never shifts a position still to be visited.
    // For 1234567, at is 7 and a space goes in at 4, then at is 4 and one goes in at 1, giving "1
    // 234 567". Three digits or fewer stay as they are.
    for (auto at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, " ");
    return digits;
}

// Why a short file is no bank: its size against the one a bank has.
std::string notABank(const std::string& path)
{
    // The size is asked for anew, because the read error does not carry it. If that fails, the
    // message falls back to one without numbers.
    const qb::sys::PathInfo info = qb::sys::pathInfo(path);
    if (info.error != 0)
        return "это не банк вопросов: в нём меньше 40 вопросов";
    return "это не банк вопросов: размер " + grouped(info.size)
        + " байт, а нужно " + grouped(qb::kFileSize);
}

// One run as the user asked for it. By the time the checks and conversions see it, command is
// either "to-sb" or "to-tsv", so they test for one and take the other for granted.
struct Request {
    std::string command;
    std::string input;
    std::string output;
    bool force = false;
};

bool isBankFileName(const std::string& path)
{
    // Guards the subtraction below: for a shorter name size() - 3 would wrap round to a huge
    // offset and substr would throw.
    if (path.size() < 3)
        return false;
    std::string end = path.substr(path.size() - 3);
    // The cast keeps tolower defined for bytes above 7F, which Cyrillic names are full of.
    // "BANK.SB" counts as a bank name just like "bank.sb".
    for (char& c : end)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return end == ".sb";
}

// A file given to the wrong command, named by what it is.
bool inputFitsTheCommand(const Request& r, std::ostream& err)
{
    const bool toBank = r.command == "to-sb";
    // Only a name that clearly belongs to the opposite command is refused. A name with neither
    // kind of ending passes, and the reader decides from the content.
    if (toBank ? !isBankFileName(r.input) : !banktable::isTableFileName(r.input))
        return true;
    err << kProgram << ": " << quoted(r.input)
        << (toBank ? " — это банк вопросов, а не таблица; таблицу из него делает команда to-tsv\n"
                   : " — это таблица, а не банк вопросов; банк из неё делает команда to-sb\n");
    return false;
}

// The checks on the output made before anything is read: a refused run
// touches no file.
bool outputMayBeWritten(const Request& r, std::ostream& err)
{
    // Returns false so that each check can word its refusal and leave the function in one
    // statement.
    const auto refuse = [&](const std::string& why) {
        err << kProgram << ": не удаётся записать " << quoted(r.output) << ": " << why << "\n";
        return false;
    };
    // Comes before the --force check, so that not even -f lets the result replace its own source.
    if (qb::sys::sameFile(r.input, r.output))
        return refuse("это тот же файл, что и исходный " + quoted(r.input)
                      + "; результат нужно записать в другой файл");
    // A name says what the file is: the game would take a table named .sb
    // for a bank, and a spreadsheet program a bank named .tsv for a table.
    if (r.command == "to-tsv" && isBankFileName(r.output))
        return refuse("это имя банка вопросов (.sb), а записывается таблица; дайте ей имя .tsv");
    if (r.command == "to-sb" && banktable::isTableFileName(r.output))
        return refuse("это имя таблицы, а записывается банк вопросов; дайте ему имя .sb");
    // A free name needs no further checks. A missing folder in the path is not reported here but
    // when the write fails.
    if (!qb::sys::nameExists(r.output))
        return true;
    // If this query fails, the checks on the kind of file are passed over, but the name is still
    // taken and --force is still required. Folders and devices are refused ahead of the --force
    // check, so nobody is advised to add an option that would not help.
    const qb::sys::PathInfo info = qb::sys::pathInfo(r.output);
    if (info.error == 0 && info.kind == qb::sys::Kind::Folder)
        return refuse("это папка, а не файл");
    // A pipe or a device is no file to replace, with --force or without.
    if (info.error == 0 && info.kind == qb::sys::Kind::Other)
        return refuse(qb::notAFileReason(qb::Language::Russian));
    if (!r.force)
        return refuse("такой файл уже есть; чтобы заменить его, добавьте --force (-f)");
    // The writer refuses it too, but could only say "no access".
    if (info.error == 0 && info.kind == qb::sys::Kind::Plain && info.readOnly)
        return refuse("файл только для чтения");
    return true;
}

// Banks and tables alike go through the bank library's replacement file.
template <typename Write>
bool writeOutput(const std::string& path, Write write, std::ostream& err)
{
    // Only a FileError becomes a message and a false result; any other exception passes on to the
    // caller.
    try {
        write();
        return true;
    } catch (const qb::FileError& e) {
        err << kProgram << ": не удаётся записать " << quoted(path) << ": " << e.russianReason() << "\n";
        return false;
    }
}

int tableToBank(const Request& r, std::ostream& out, std::ostream& err)
{
    const banktable::TableFileRead read = banktable::readTableFile(r.input);
    if (!read.failure.empty()) {
        err << kProgram << ": не удаётся прочитать " << quoted(r.input) << ": " << read.failure << "\n";
        return kFailed;
    }
    const banktable::ParsedTable& table = read.table;
    // A single problem stops the whole conversion: the problems are listed and no partly filled
    // bank is written.
    if (!table.ok()) {
        err << kProgram << ": ошибки в таблице " << quoted(r.input) << ":\n";
        for (const std::string& line : banktable::problemLines(table))
            err << "  " << line << "\n";
        err << "Файл " << quoted(r.output) << " не записан.\n";
        return kFailed;
    }
    if (!writeOutput(r.output, [&] { qb::writeBankFile(r.output, table.bank); }, err))
        return kFailed;
    out << "Записан " << quoted(r.output) << ": 40 вопросов. Правильные варианты"
        << " (вопросы 1-20 / 21-40): " << banktable::rightVariantSummary(table.bank) << ".\n";
    // A note does not make the run fail; it is printed after the success line.
    if (!table.note.empty())
        out << "Таблица " << quoted(r.input) << ": " << table.note << ".\n";
    return kDone;
}

int bankToTable(const Request& r, std::ostream& out, std::ostream& err)
{
    qb::QuestionBank bank;
    try {
        bank = qb::readBankFile(r.input);
    } catch (const qb::NotABankFile& e) {
        err << kProgram << ": не удаётся прочитать " << quoted(r.input) << ": " << qb::notABankReason(e.look()) << "\n";
        return kFailed;
    } catch (const qb::FileError& e) {
        // A bank that ends too early is explained by its size rather than by the read error. A
        // file of 20 records, for instance, is reported as "5 760" bytes where "11 520" are
        // needed.
        err << kProgram << ": не удаётся прочитать " << quoted(r.input) << ": "
            << (e.code() == qb::FileError::ReadBeyondEnd ? notABank(r.input) : e.russianReason()) << "\n";
        return kFailed;
    }
    // The table is built completely in memory before the output is touched, so a failure while
    // formatting leaves an existing file as it was.
    const std::string text = banktable::formatBankTable(bank);
    if (!writeOutput(r.output, [&] { qb::platform::replaceWholeFile(r.output, text); }, err))
        return kFailed;
    out << "Записана таблица " << quoted(r.output) << ": 40 вопросов.\n";
    // The same bytes back through to-sb, or which questions would not come back.
    const qb::WholeFile file = qb::readWholeFile(r.input, qb::SizeLimit::beginning(qb::kFileSize));
    // The round trip is judged on the raw record bytes, since bank holds only the decoded texts.
    // The span borrows from file.bytes, so file has to outlive the call.
    const auto* records = reinterpret_cast<const std::uint8_t*>(file.bytes.data());
    const auto losses = banktable::tableRoundTripLosses(std::span<const std::uint8_t>(records, file.bytes.size()));
    // Losses are a warning: the table is already written, and the run still ends with kDone. A
    // loss whose question number is 0 is printed without a number.
    if (!losses.empty()) {
        err << kProgram << ": эти вопросы " << quoted(r.input) << " команда to-sb не вернёт из таблицы такими же,"
            << " пока их не исправить:\n";
        for (const banktable::RoundTripLoss& loss : losses)
            err << "  " << (loss.question > 0 ? "вопрос " + std::to_string(loss.question) + ", " : "") << loss.reason << "\n";
    }
    return kDone;
}

} // namespace

// Returns kBadUsage, with the usage text, when the words make no valid command, and kFailed when
// the command is understood but a check or the conversion refuses it.
int runSbconvert(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    // Help and version are recognised only as the sole word. Next to other words, "--help" is
    // rejected below as an unknown option.
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out << kUsage;
        return kDone;
    }
    if (args.size() == 1 && args[0] == "--version") {
        out << kProgram << " " << TARVELLA_VERSION << "\n";
        return kDone;
    }

    // Options may stand anywhere; after "--" every word is a file name.
    Request request;
    std::vector<std::string> words;
    bool options = true;
    for (const std::string& arg : args) {
        // Only the first "--" is dropped; a later one is kept as a word. So "to-tsv -- -f t.tsv"
        // takes "-f" as the input file and leaves force off. A lone "-" is also a word, because an
        // option needs more than one character.
        if (options && arg == "--")
            options = false;
        else if (options && (arg == "-f" || arg == "--force"))
            request.force = true;
        else if (options && arg.size() > 1 && arg.starts_with('-')) {
            err << kProgram << ": неизвестный параметр " << quoted(arg) << "\n" << kUsage;
            return kBadUsage;
        } else
            words.push_back(arg);
    }
    // What was wrong first, then how it is used.
    const auto mistake = [&](const std::string& what) {
        err << kProgram << ": " << what << "\n" << kUsage;
        return kBadUsage;
    };
    // The order of these checks keeps the indexing valid: words[0] is read only once the list is
    // known not to be empty, and words[3] only when there are more than three.
    if (words.empty())
        return mistake("не указана команда (to-sb или to-tsv)");
    if (words[0] != "to-sb" && words[0] != "to-tsv")
        return mistake("неизвестная команда " + quoted(words[0]) + ": нужна to-sb или to-tsv");
    if (words.size() < 3)
        return mistake("команде " + words[0] + " нужны два файла: исходный и тот, что записать");
    if (words.size() > 3)
        return mistake("лишнее в команде: " + quoted(words[3]));
    request.command = words[0];
    request.input = words[1];
    request.output = words[2];

    // The input check runs first and a refusal skips the output check, so the user gets one
    // message, not two.
    if (!inputFitsTheCommand(request, err) || !outputMayBeWritten(request, err))
        return kFailed;
    return request.command == "to-sb" ? tableToBank(request, out, err) : bankToTable(request, out, err);
}

} // namespace sbtable
