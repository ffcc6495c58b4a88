// Encodes code points as UTF-8 and checks and walks UTF-8 text.
#include "Utf8.h"

#include <cstdint>

namespace qb {

// Writes code points as UTF-8 and reads them back strictly. appendUtf8 picks one to four bytes by
// the size of the code point; Utf8Reader::next decodes the character at pos_ and moves past it,
// and isUtf8 calls it until the end or the first malformed sequence.
void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::optional<char32_t> Utf8Reader::next()
{
    const auto byteAt = [this](std::size_t i) { return static_cast<std::uint8_t>(text_[i]); };
    // Reads without checking for the end, so the caller must see atEnd() return false first.
    const auto lead = byteAt(pos_++);
    if (lead < 0x80)
        return lead;

    std::size_t continuation = 0;
    char32_t cp = 0;
    // These bounds hold for the first continuation byte, where some leads allow a narrower range;
    // the loop widens them again for the rest.
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuation = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuation = 2;
        cp = lead & 0x0F;
        if (lead == 0xE0)
            low = 0xA0; // no overlong forms
        if (lead == 0xED)
            high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuation = 3;
        cp = lead & 0x07;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F; // nothing above U+10FFFF
    } else {
        // Bytes 80 to C1 and F5 to FF cannot start a character; just this one byte is consumed.
        return std::nullopt;
    }

    for (std::size_t i = 0; i < continuation; ++i) {
        if (atEnd())
            return std::nullopt;
        const auto byte = byteAt(pos_);
        // The offending byte is left unread, as it may start the next character: E2 82 41 yields
        // nullopt, then "A".
        if (byte < low || byte > high)
            return std::nullopt;
        low = 0x80;
        high = 0xBF;
        // Each byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (byte & 0x3F);
        ++pos_;
    }
    return cp;
}

bool isUtf8(std::string_view text)
{
    Utf8Reader reader(text);
    while (!reader.atEnd()) {
        if (!reader.next())
            return false;
    }
    return true;
}

} // namespace qb
