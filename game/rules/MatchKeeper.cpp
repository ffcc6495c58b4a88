// The kept file of the running match: written whole, removed, read back and its bank compared.
#include "MatchKeeper.h"

#include "FileError.h"
#include "QuestionRecord.h"
#include "ReplacementFile.h"
#include "SystemFiles.h"
#include "WholeFile.h"

#include <cerrno>
#include <utility>

namespace tarvella {

std::optional<std::uint64_t> bankChecksum(const std::string& path)
{
    const qb::WholeFile file = qb::readWholeFile(path, qb::SizeLimit::beginning(qb::kFileSize));
    if (!file.ok() || file.bytes.size() < qb::kFileSize)
        return std::nullopt;
    return checksum64(file.bytes);
}

MatchKeeper::MatchKeeper(std::string file) : file_(std::move(file)) {}

void MatchKeeper::keep(const KeptMatch& match)
{
    if (!keeps())
        return;
    if (!worthKeeping(match)) {
        forget();
        return;
    }
    std::string bytes = encodeKeptMatch(match);
    if (bytes == written_)
        return;
    mayExist_ = true;
    qb::platform::replaceWholeFile(file_, bytes);
    written_ = std::move(bytes);
}

void MatchKeeper::forget()
{
    if (!keeps() || !mayExist_)
        return;
    written_.clear();
    const int error = qb::sys::removeFile(file_);
    if (error != 0 && error != ENOENT)
        throw qb::FileError::fromErrno(error, file_);
    mayExist_ = false;
}

KeptMatchLook MatchKeeper::look(const BankChecksum& checksumOf) const
{
    KeptMatchLook look;
    if (!keeps())
        return look;
    const qb::WholeFile file = qb::readWholeFile(file_, qb::SizeLimit::atMost(kKeptMatchMaxBytes));
    if (file.fault == qb::WholeFile::Fault::SystemError && file.error == ENOENT)
        return look;
    if (!file.ok()) {
        look.found = KeptMatchLook::Found::Refused;
        look.fault = KeptMatchFault::NotKeptMatch;
        return look;
    }
    KeptMatchReading reading = decodeKeptMatch(file.bytes);
    if (!reading.ok()) {
        look.found = KeptMatchLook::Found::Refused;
        look.fault = reading.fault;
        return look;
    }
    look.match = std::move(reading.match);
    const auto checksum = checksumOf(look.match.bank.path);
    if (!checksum)
        look.found = KeptMatchLook::Found::BankGone;
    else if (*checksum != look.match.bank.checksum)
        look.found = KeptMatchLook::Found::BankChanged;
    else
        look.found = KeptMatchLook::Found::Match;
    return look;
}

} // namespace tarvella
