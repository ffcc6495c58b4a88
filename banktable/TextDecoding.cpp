// Decoding a text table from UTF-8, UTF-16 or code page 1251, naming broken bytes.
#include "TextDecoding.h"

#include "Cp1251.h"
#include "Utf8.h"

#include <cstdint>
#include <optional>

namespace banktable {
namespace {

// Nothing for a broken text (odd length, a lone surrogate).
std::optional<std::string> utf16ToUtf8(std::string_view bytes, bool littleEndian)
{
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    const auto unitAt = [&](std::size_t i) {
        const auto first = static_cast<std::uint8_t>(bytes[i]);
        const auto second = static_cast<std::uint8_t>(bytes[i + 1]);
        return static_cast<char32_t>(littleEndian ? first | (second << 8) : (first << 8) | second);
    };
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        char32_t cp = unitAt(i);
        if (cp >= 0xDC00 && cp <= 0xDFFF)
            return std::nullopt;
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (i + 2 >= bytes.size())
                return std::nullopt;
            const char32_t low = unitAt(i + 2);
            if (low < 0xDC00 || low > 0xDFFF)
                return std::nullopt;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        }
        qb::appendUtf8(out, cp);
    }
    return out;
}

// Tabs, digits and line breaks are ASCII, so UTF-16 text without a byte order
// mark has its zero bytes all on one side of each pair.
bool looksLikeUtf16(std::string_view bytes)
{
    std::size_t zerosAt[2] = {0, 0};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\0')
            ++zerosAt[i % 2];
    }
    return (zerosAt[0] == 0) != (zerosAt[1] == 0);
}

// Malformed sequences of a text that is mostly UTF-8: more characters beyond
// ASCII are whole than broken. Text in code page 1251 is the other way round,
// as its letters seldom happen to form a UTF-8 sequence.
std::vector<BadByte> brokenUtf8(std::string_view bytes, std::size_t offset, bool& mostlyUtf8,
                                std::size_t& unlisted)
{
    std::vector<BadByte> broken;
    std::size_t whole = 0;
    unlisted = 0;
    int line = 1;
    std::size_t lineStart = 0;
    qb::Utf8Reader reader(bytes);
    while (!reader.atEnd()) {
        const std::size_t at = reader.position();
        const auto codePoint = reader.next();
        if (!codePoint && broken.size() == kListedBadBytes) {
            ++unlisted;
        } else if (!codePoint) {
            broken.push_back(BadByte{line, offset + at - lineStart + 1, static_cast<unsigned char>(bytes[at])});
        } else if (*codePoint == U'\n') {
            ++line;
            lineStart = at + 1;
            offset = 0;
        } else if (*codePoint >= 0x80) {
            ++whole;
        }
    }
    mostlyUtf8 = whole > broken.size() + unlisted;
    return broken;
}

// Lines whose bytes beyond ASCII all form whole UTF-8 sequences, at least
// one of them. Text in code page 1251 hardly ever does: its letters are
// bytes of 0xC0 and above, and two of them never make a sequence.
std::vector<int> wholeUtf8Lines(std::string_view bytes)
{
    std::vector<int> lines;
    int line = 1;
    bool wide = false;
    bool broken = false;
    qb::Utf8Reader reader(bytes);
    const auto endLine = [&] {
        if (wide && !broken)
            lines.push_back(line);
        wide = broken = false;
    };
    while (!reader.atEnd()) {
        const auto codePoint = reader.next();
        if (!codePoint) {
            broken = true;
        } else if (*codePoint == U'\n') {
            endLine();
            ++line;
        } else if (*codePoint >= 0x80) {
            wide = true;
        }
    }
    endLine();
    return lines;
}

DecodedText failed(std::string fault)
{
    return DecodedText{{}, std::move(fault), {}, 0, {}};
}

} // namespace

DecodedText decodeTableText(std::string_view bytes)
{
    const bool littleEndian = bytes.starts_with("\xFF\xFE");
    if (littleEndian || bytes.starts_with("\xFE\xFF")) {
        auto utf8 = utf16ToUtf8(bytes.substr(2), littleEndian);
        if (!utf8)
            return failed("таблица в кодировке UTF-16 повреждена (сохраните её как текст в UTF-8)");
        return DecodedText{std::move(*utf8), {}, {}, 0, {}};
    }
    std::size_t offset = 0; // of the first byte kept in its line
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
        offset = 3;
    }
    if (bytes.find('\0') != std::string_view::npos) {
        if (looksLikeUtf16(bytes))
            return failed("таблица в кодировке UTF-16 без метки порядка байтов (BOM): сохраните её"
                          " как текст в UTF-8 или как «Текст в Юникоде»");
        return failed("в файле есть нулевые байты: это не текстовая таблица");
    }
    if (qb::isUtf8(bytes))
        return DecodedText{std::string(bytes), {}, {}, 0, {}};
    bool mostlyUtf8 = false;
    std::size_t unlisted = 0;
    auto broken = brokenUtf8(bytes, offset, mostlyUtf8, unlisted);
    if (mostlyUtf8)
        return DecodedText{{}, {}, std::move(broken), unlisted, {}};
    auto utf8Lines = wholeUtf8Lines(bytes);
    if (!utf8Lines.empty())
        return DecodedText{{}, {}, {}, 0, std::move(utf8Lines)};
    return DecodedText{qb::decodeCp1251(bytes), {}, {}, 0, {}};
}

} // namespace banktable
