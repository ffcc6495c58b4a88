// Where the running match is kept between two runs, and what a start finds kept there.
#pragma once

#include "KeptMatch.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tarvella {

// What a start finds in the kept file.
struct KeptMatchLook {
    enum class Found {
        Nothing,     // no file: nothing to offer
        Match,       // a match on the same bank, byte for byte: to offer
        BankGone,    // its bank cannot be read any more
        BankChanged, // its bank's bytes are not those it was played on
        Refused,     // a file not to be trusted
        Unreadable,  // a kept file that could not be read: left where it is
        NotAFile,    // a folder, a pipe or a device has the kept file's name: left alone
        LinkRemoved, // a link had the kept file's name: removed, nothing read through it
        OtherCopy,   // another copy of the game runs on this home and keeps its match here
        NoFolder,    // the kept file's folder is a link or cannot be opened: nothing is kept
    };
    Found found = Found::Nothing;
    // The match for Match; its bank's path for BankGone and BankChanged.
    KeptMatch match;
    KeptMatchFault fault = KeptMatchFault::None; // for Refused
    int error = 0;                               // the errno for Unreadable and NoFolder
};

// The checksum of the bytes of a bank the game reads (its 40 records), or
// nothing when the file cannot be read.
std::optional<std::uint64_t> bankChecksum(const std::string& path);

// The one file, in the user's state folder, that holds the running match.
// Written as a bank is saved: a new file renamed over the old. The folder is
// held open and never followed when it is a link, nor is the file; one
// program at a time keeps a match in a folder (a lock beside the file, which
// the system drops with the program however it ends).
class MatchKeeper {
public:
    // An empty file name keeps nothing.
    explicit MatchKeeper(std::string file = {});

    // False too while another copy of the game keeps its match there, or
    // when the folder is a link or cannot be opened (look() tells which).
    bool keeps() const;
    const std::string& file() const { return file_; }

    enum class Kept { Written, Unchanged, Forgotten, LinkRemoved };
    // Writes the match when it is worth keeping and differs from what was
    // written last; forgets the kept one when it is not. A link found at the
    // file's name is removed, and the match written in its place
    // (LinkRemoved). Throws qb::FileError.
    Kept keep(const KeptMatch& match);
    // Removes the kept file. Throws qb::FileError, never for a file not
    // there; a file that could not be read, a folder or a device at its name
    // is left alone.
    void forget();
    // How a bank's checksum is found: bankChecksum, or one that also knows
    // banks that are no files.
    using BankChecksum = std::function<std::optional<std::uint64_t>(const std::string& path)>;
    // Reads the kept file and checks its bank.
    KeptMatchLook look(const BankChecksum& checksumOf = bankChecksum) const;

    // The folder held and the lock taken in it.
    struct Place;

private:
    std::string file_;
    std::string name_;
    // Shared by the keepers of one process on one folder: the lock is the
    // program's, not one keeper's.
    std::shared_ptr<Place> place_;
    int folderError_ = 0;
    bool otherCopy_ = false;
    std::string written_;
    bool mayExist_ = true;
    // A look found what forget() must not remove.
    mutable bool leaveInPlace_ = false;
};

} // namespace tarvella
