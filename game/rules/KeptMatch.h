// A running match as it is kept between two runs of the game: its file form and its checks.
#pragma once

#include "MatchState.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvella {

// The bank a match is played on: where it is and a checksum of its bytes.
struct KeptBank {
    std::string path; // UTF-8, absolute
    std::uint64_t checksum = 0;
    bool operator==(const KeptBank&) const = default;
};

// A running match, whole, and the bank it is played on.
struct KeptMatch : Match {
    KeptBank bank;

    bool operator==(const KeptMatch&) const = default;
};

// Why a kept file was refused.
enum class KeptMatchFault {
    None,
    NotKeptMatch,  // not this game's file at all
    OtherVersion,  // a kept match of another version of the game
    Malformed,     // cut short, a line missing, extra or out of order
    OutOfRange,    // a value outside its field's range
    Inconsistent,  // values that no match of the rules can reach
    FleetImpossible, // ships the placement never draws: bent, touching, misnumbered
    CellsDisagree,   // cells shown otherwise than the shots and the fleet left them
    MoveDisagrees,   // a question waiting for the other player
    ScoreDisagrees,  // points or hits other than the record of questions asked
    QuestionImpossible, // a question shown that was never hit, or a text no bank holds
    ChecksumWrong, // changed after it was written
};

struct KeptMatchReading {
    KeptMatchFault fault = KeptMatchFault::None;
    KeptMatch match; // valid when fault is None
    bool ok() const { return fault == KeptMatchFault::None; }
};

// Whether a match is worth keeping: one shot at least, and not over (the
// last hit's question may still wait for its answer).
bool worthKeeping(const KeptMatch& match);

// The file's bytes: text lines, the last one a checksum of all before it,
// in the file's newest version.
std::string encodeKeptMatch(const KeptMatch& match);

// Reads a kept file's bytes, trusting none of them: every field is checked
// against its range and against the others before the match is given back.
// Files of the first version (pictures for cells, no record) still read.
KeptMatchReading decodeKeptMatch(std::string_view bytes);

// The most bytes a kept file may have, and one of its texts.
inline constexpr std::size_t kKeptMatchMaxBytes = 32 * 1024;
inline constexpr std::size_t kLongestKeptText = 1024;

// FNV-1a, 64 bits: the checksum of a bank's bytes and of a kept file's lines.
std::uint64_t checksum64(std::string_view bytes);

} // namespace tarvella
