// The kept file of the running match: written whole, removed, read back and its bank compared, in a folder held open.
#include "MatchKeeper.h"

#include "FileError.h"
#include "QuestionRecord.h"
#include "ReplacementFile.h"
#include "SystemFiles.h"
#include "WholeFile.h"

#include <cerrno>
#include <map>
#include <mutex>
#include <utility>

namespace tarvella {

std::optional<std::uint64_t> bankChecksum(const std::string& path)
{
    // A plain file with all 40 records by its own size, looked at before it
    // is opened: a pipe, a device or a /proc file is never opened or read.
    const qb::WholeFile file = qb::readWholeFile(path, qb::SizeLimit::firstBytes(qb::kFileSize));
    if (!file.ok() || file.bytes.size() < qb::kFileSize)
        return std::nullopt;
    return checksum64(file.bytes);
}

struct MatchKeeper::Place {
    qb::sys::Folder folder;
    qb::sys::FileLock lock;
};

namespace {

std::string nameOf(const std::string& path)
{
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The folder and its lock, once per process: a second keeper of the same
// game (a test's, a window made anew) is no other copy.
std::shared_ptr<MatchKeeper::Place> placeOf(const std::string& folder, const std::string& lockName, int& error,
                                            bool& otherCopy)
{
    static std::mutex guard;
    static std::map<std::string, std::weak_ptr<MatchKeeper::Place>> places;
    const std::lock_guard<std::mutex> held(guard);
    const std::string key = folder + '\n' + lockName;
    if (auto place = places[key].lock())
        return place;
    auto place = std::make_shared<MatchKeeper::Place>();
    place->folder = qb::sys::Folder::open(folder, qb::sys::Folder::LastName::NotFollowed, error);
    if (!place->folder.isOpen())
        return nullptr;
    int lockError = 0;
    place->lock = qb::sys::FileLock::take(place->folder, lockName, lockError);
    // A lock that cannot be made (a read-only folder) keeps nothing from
    // this copy: its saves fail on their own.
    otherCopy = lockError == EBUSY;
    if (otherCopy)
        return nullptr;
    places[key] = place;
    return place;
}

} // namespace

MatchKeeper::MatchKeeper(std::string file)
    : file_(std::move(file))
{
    if (file_.empty())
        return;
    name_ = nameOf(file_);
    place_ = placeOf(qb::sys::folderOf(file_), name_ + ".lock", folderError_, otherCopy_);
}

bool MatchKeeper::keeps() const
{
    // A folder gone missing is told at the first keep, as any failed save.
    return !file_.empty() && !otherCopy_ && (place_ || folderError_ == ENOENT);
}

MatchKeeper::Kept MatchKeeper::keep(const KeptMatch& match)
{
    if (!keeps())
        return Kept::Unchanged;
    if (!worthKeeping(match)) {
        forget();
        return Kept::Forgotten;
    }
    std::string bytes = encodeKeptMatch(match);
    if (bytes == written_)
        return Kept::Unchanged;
    if (!place_)
        throw qb::FileError::fromErrno(folderError_, file_);
    mayExist_ = true;
    const qb::sys::Folder& folder = place_->folder;
    // A link put at the name is taken away, never written through.
    Kept kept = Kept::Written;
    if (folder.nameInfo(name_).kind == qb::sys::Kind::Link) {
        if (const int error = folder.remove(name_); error != 0 && error != ENOENT)
            throw qb::FileError::fromErrno(error, file_);
        kept = Kept::LinkRemoved;
    }
    qb::platform::replaceWholeFile(folder, name_, bytes);
    written_ = std::move(bytes);
    leaveInPlace_ = false;
    return kept;
}

void MatchKeeper::forget()
{
    if (!keeps() || !mayExist_ || !place_)
        return;
    written_.clear();
    const qb::sys::PathInfo info = place_->folder.nameInfo(name_);
    // What could not be read may still be somebody's; a folder or a device
    // is no kept file at all.
    if (leaveInPlace_ || (info.error == 0 && info.kind != qb::sys::Kind::Plain && info.kind != qb::sys::Kind::Link))
        return;
    const int error = info.error != 0 ? info.error : place_->folder.remove(name_);
    if (error != 0 && error != ENOENT)
        throw qb::FileError::fromErrno(error, file_);
    mayExist_ = false;
}

KeptMatchLook MatchKeeper::look(const BankChecksum& checksumOf) const
{
    KeptMatchLook look;
    if (file_.empty())
        return look;
    if (otherCopy_) {
        look.found = KeptMatchLook::Found::OtherCopy;
        return look;
    }
    if (!place_) {
        if (folderError_ != ENOENT) {
            look.found = KeptMatchLook::Found::NoFolder;
            look.error = folderError_;
        }
        return look;
    }
    const qb::sys::Folder& folder = place_->folder;
    const qb::sys::PathInfo info = folder.nameInfo(name_);
    if (info.error == ENOENT)
        return look;
    if (info.error == 0 && info.kind == qb::sys::Kind::Link) {
        // Nothing is read through it, and nothing will be written through it.
        if (folder.remove(name_) == 0) {
            look.found = KeptMatchLook::Found::LinkRemoved;
            return look;
        }
    }
    if (info.error == 0 && info.kind != qb::sys::Kind::Plain) {
        leaveInPlace_ = true;
        look.found = KeptMatchLook::Found::NotAFile;
        return look;
    }
    const qb::WholeFile file = qb::readWholeFile(folder, name_, qb::SizeLimit::atMost(kKeptMatchMaxBytes));
    if (file.fault == qb::WholeFile::Fault::SystemError && file.error == ENOENT)
        return look;
    if (info.error != 0 || file.fault == qb::WholeFile::Fault::SystemError) {
        leaveInPlace_ = true;
        look.found = KeptMatchLook::Found::Unreadable;
        look.error = info.error != 0 ? info.error : file.error;
        return look;
    }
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
