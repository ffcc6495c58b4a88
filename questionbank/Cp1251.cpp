// The Windows-1251 table and the conversions to and from UTF-8.
#include "Cp1251.h"

#include "Utf8.h"

#include <array>
#include <cstdint>
#include <optional>

namespace qb {
namespace {

constexpr char kUnmappable = '?';

// Byte 0x98 has no character in code page 1251. It reads as the C1 control
// of the same number, which writes back as 0x98, so an untouched bank saves
// byte for byte as it was.
constexpr char32_t kUndefined = 0x0098;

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
    for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
        if (kUpperHalf[i] == cp)
            return static_cast<std::uint8_t>(0x80 + i);
    }
    return std::nullopt;
}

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
