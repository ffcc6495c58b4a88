#include "Cp1251.h"

#include <array>
#include <cstdint>
#include <optional>

namespace qb {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char kUnmappable = '?';

// Byte 0x98 has no character in code page 1251.
constexpr char32_t kUndefined = kReplacement;

// Code points of bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F in order.
constexpr std::array<char32_t, 64> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    kUndefined, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

constexpr char32_t kCyrillicA = 0x0410;    // byte 0xC0
constexpr char32_t kCyrillicYaSmall = 0x044F; // byte 0xFF

char32_t toUnicode(std::uint8_t byte)
{
    if (byte < 0x80)
        return byte;
    if (byte >= 0xC0)
        return kCyrillicA + (byte - 0xC0);
    return kUpperHalf[byte - 0x80];
}

std::optional<std::uint8_t> toCp1251(char32_t cp)
{
    if (cp < 0x80)
        return static_cast<std::uint8_t>(cp);
    if (cp >= kCyrillicA && cp <= kCyrillicYaSmall)
        return static_cast<std::uint8_t>(0xC0 + (cp - kCyrillicA));
    if (cp == kUndefined)
        return std::nullopt;
    for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
        if (kUpperHalf[i] == cp)
            return static_cast<std::uint8_t>(0x80 + i);
    }
    return std::nullopt;
}

void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        // Everything in the table lies in the Basic Multilingual Plane.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Walks UTF-8 text one character at a time. A malformed sequence yields
// nullopt once, consuming its longest valid-looking prefix, so one bad
// character becomes one replacement rather than several.
class Utf8Reader {
public:
    explicit Utf8Reader(std::string_view text) : text_(text) {}

    bool atEnd() const { return pos_ >= text_.size(); }

    std::optional<char32_t> next()
    {
        const auto lead = byteAt(pos_++);
        if (lead < 0x80)
            return lead;

        std::size_t continuation = 0;
        char32_t cp = 0;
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
            return std::nullopt;
        }

        for (std::size_t i = 0; i < continuation; ++i) {
            if (atEnd())
                return std::nullopt;
            const auto byte = byteAt(pos_);
            if (byte < low || byte > high)
                return std::nullopt;
            low = 0x80;
            high = 0xBF;
            cp = (cp << 6) | (byte & 0x3F);
            ++pos_;
        }
        return cp;
    }

private:
    std::uint8_t byteAt(std::size_t i) const { return static_cast<std::uint8_t>(text_[i]); }

    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace

std::string encodeCp1251(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    Utf8Reader reader(utf8);
    while (!reader.atEnd()) {
        const auto cp = reader.next();
        const auto byte = cp ? toCp1251(*cp) : std::nullopt;
        out += byte ? static_cast<char>(*byte) : kUnmappable;
    }
    return out;
}

std::string decodeCp1251(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes)
        appendUtf8(out, toUnicode(static_cast<std::uint8_t>(c)));
    return out;
}

bool fitsCp1251(std::string_view utf8)
{
    Utf8Reader reader(utf8);
    while (!reader.atEnd()) {
        const auto cp = reader.next();
        if (!cp || !toCp1251(*cp))
            return false;
    }
    return true;
}

} // namespace qb
