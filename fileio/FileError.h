// The error of a failed bank file operation, with its classic code and message.
#pragma once

#include <stdexcept>
#include <string>

namespace qb {

// An I/O failure on a bank file: the classic run-time error code and its
// message ("File not found", "Read beyond end of file", ...), without a full stop.
class FileError : public std::runtime_error {
public:
    enum Code : int {
        FileNotFound = 2,
        PathNotFound = 3,
        TooManyOpenFiles = 4,
        AccessDenied = 5,
        ReadBeyondEnd = 100,
        DiskFull = 101,
        // Ours: the file or a folder of its path was renamed or replaced
        // by a link while it was saved, so the save stopped.
        ReplacedDuringSave = 1001,
    };

    explicit FileError(int code);

    int code() const noexcept { return code_; }

    static std::string messageFor(int code);

    // The failure in a few Russian words ("нет такого файла"), for the
    // converter's reports.
    std::string russianReason() const;

    // Our code for an errno, from the table of errno reasons; path decides
    // between "file not found" and "a folder of the path is missing".
    // An errno without a code of its own keeps its number and always reads
    // "I/O error N", even where the number equals one of the codes above.
    static FileError fromErrno(int err, const std::string& path);

    // A pipe, a device or a socket where a file was to be read or written:
    // access denied by its code, "это не обычный файл" in its words.
    static FileError notAFile();

private:
    struct KeptErrno {};
    FileError(int err, KeptErrno);

    int code_;
    bool keptErrno_ = false;
    // Words more exact than the code's own, for a failure that shares its
    // code with others ("диск только для чтения" for an access denied).
    std::string russian_;
};

// "Read beyond end of file" that also tells how many whole records came before it.
class ShortBankFile : public FileError {
public:
    explicit ShortBankFile(int recordsRead) : FileError(ReadBeyondEnd), recordsRead_(recordsRead) {}

    int recordsRead() const noexcept { return recordsRead_; }

private:
    int recordsRead_;
};

} // namespace qb
