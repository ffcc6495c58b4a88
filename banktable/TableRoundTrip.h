// Whether a bank file comes back byte for byte through its table, and which questions do not.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace banktable {

// A question whose record would not come back the same through a table
// written by formatBankTable and read by parseBankTable, and why, in Russian.
struct RoundTripLoss {
    int question = 0; // 1..40
    std::string reason;
};

// The questions of the 40 records of a bank file (its first 11520 bytes)
// that a table cannot carry back to the same bytes: a text the table check
// refuses (empty, a control character, the byte 0x98 that has no character),
// a right variant other than 1–3, a length byte over 70, bytes left after a
// text. Empty when the whole table reads back to the same 40 records.
std::vector<RoundTripLoss> tableRoundTripLosses(std::span<const std::uint8_t> bankFile);

} // namespace banktable
