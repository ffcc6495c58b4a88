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
    };

    explicit FileError(int code);

    int code() const noexcept { return code_; }

    static std::string messageFor(int code);

    // The one place where errno values become our codes; path decides
    // between "file not found" and "a folder of the path is missing".
    // An errno without a code of its own keeps its number and always reads
    // "I/O error N", even where the number equals one of the codes above.
    static FileError fromErrno(int err, const std::string& path);

private:
    FileError(int code, const std::string& message);

    int code_;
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
