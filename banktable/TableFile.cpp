// Opens a table file within size limits, tells a text table from a spreadsheet and names why it failed.
#include "TableFile.h"

#include "OdsSheet.h"
#include "XlsxSheet.h"
#include "ZipArchive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <new>
#include <stdexcept>
#include <string>

namespace banktable {

std::string reasonForErrno(int err)
{
    switch (err) {
    case ENOENT: return "нет такого файла или папки";
    case ENOTDIR: return "нет такой папки";
    case EACCES:
    case EPERM: return "нет доступа";
    case EISDIR: return "это папка, а не файл";
    case ELOOP: return "символические ссылки замкнуты в круг или их слишком много подряд";
    case ENAMETOOLONG: return "слишком длинное имя файла";
    case EIO: return "ошибка чтения или записи на диске (носитель повреждён или отключён)";
    case EMFILE:
    case ENFILE: return "открыто слишком много файлов";
    case ENOMEM: return "не хватает памяти";
    case ENXIO:
    case ENODEV: return "устройство не найдено";
    case EOVERFLOW:
    case EFBIG: return "файл слишком большой";
    case EAGAIN:
    case EBUSY:
    case ETXTBSY: return "файл занят другой программой";
    case EROFS: return "диск только для чтения";
    case ENOSPC:
    case EDQUOT: return "на диске нет места";
    case ESTALE:
    case ENOTCONN:
    case EHOSTDOWN:
    case ETIMEDOUT: return "сетевая папка недоступна";
    default: return "системная ошибка № " + std::to_string(err);
    }
}

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

bool isZipContainer(std::string_view bytes)
{
    return bytes.starts_with("PK\x03\x04");
}

// The bytes of a regular file, at most kMaxSpreadsheetBytes for a zip
// container and kMaxTextTableBytes for anything else. Opening does not wait
// for a writer, so a pipe is refused instead of hanging the program.
bool readBounded(const std::string& path, std::string& bytes, std::string& failure)
{
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        failure = reasonForErrno(errno);
        return false;
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        failure = reasonForErrno(errno);
        return false;
    }
    if (S_ISDIR(status.st_mode)) {
        failure = reasonForErrno(EISDIR);
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        failure = "это не обычный файл (канал или устройство)";
        return false;
    }
    // Read in steps up to one byte past the limit, whatever size the file
    // claims; the first step tells which limit holds.
    bytes.clear();
    std::size_t limit = kMaxSpreadsheetBytes;
    char buffer[65536];
    while (bytes.size() <= limit) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            failure = reasonForErrno(errno);
            return false;
        }
        if (got == 0)
            return true;
        const bool first = bytes.empty();
        bytes.append(buffer, static_cast<std::size_t>(got));
        if (first) {
            limit = isZipContainer(bytes) ? kMaxSpreadsheetBytes : kMaxTextTableBytes;
            if (status.st_size > static_cast<off_t>(limit))
                break;
        }
    }
    failure = "файл больше " + std::to_string(limit >> 20) + " МБ: это не таблица вопросов";
    return false;
}

ParsedTable unreadable(std::string message)
{
    ParsedTable table;
    table.problems.push_back(Problem{0, Fault::Unreadable, std::move(message)});
    return table;
}

ParsedTable parseContainer(std::string_view bytes)
{
    const auto archive = ZipArchive::open(bytes);
    if (!archive)
        return unreadable("файл таблицы повреждён: его не удаётся распаковать");
    SheetRead sheet;
    if (archive->contains("xl/workbook.xml") || archive->contains("[Content_Types].xml")) {
        sheet = readXlsxSheet(*archive);
    } else if (archive->read("mimetype", 100).value_or("") == "application/vnd.oasis.opendocument.spreadsheet") {
        sheet = readOdsSheet(*archive);
    } else {
        return unreadable("это не электронная таблица .xlsx или .ods");
    }
    if (!sheet.fault.empty())
        return unreadable(sheet.fault);
    return checkTableRows(sheet.rows);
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
        return TableFileRead{"не хватает памяти, чтобы прочитать таблицу", {}};
    }
}

bool isTableFileName(std::string_view path)
{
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
