// Where the running match is kept between two runs, and what a start finds kept there.
#pragma once

#include "KeptMatch.h"

#include <cstdint>
#include <functional>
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
    };
    Found found = Found::Nothing;
    // The match for Match; its bank's path for BankGone and BankChanged.
    KeptMatch match;
    KeptMatchFault fault = KeptMatchFault::None; // for Refused
};

// The checksum of the bytes of a bank the game reads (its 40 records), or
// nothing when the file cannot be read.
std::optional<std::uint64_t> bankChecksum(const std::string& path);

// The one file, in the user's state folder, that holds the running match.
// Written as a bank is saved: a new file renamed over the old.
class MatchKeeper {
public:
    // An empty file name keeps nothing.
    explicit MatchKeeper(std::string file = {});

    bool keeps() const { return !file_.empty(); }
    const std::string& file() const { return file_; }

    // Writes the match when it is worth keeping and differs from what was
    // written last; forgets the kept one when it is not. Throws qb::FileError.
    void keep(const KeptMatch& match);
    // Removes the kept file. Throws qb::FileError, never for a file not there.
    void forget();
    // How a bank's checksum is found: bankChecksum, or one that also knows
    // banks that are no files.
    using BankChecksum = std::function<std::optional<std::uint64_t>(const std::string& path)>;
    // Reads the kept file and checks its bank.
    KeptMatchLook look(const BankChecksum& checksumOf = bankChecksum) const;

private:
    std::string file_;
    std::string written_;
    bool mayExist_ = true;
};

} // namespace tarvella
