// The table of stand-ins for characters outside code page 1251 that teachers' tables bring.
#include "Cp1251Substitutes.h"

#include "Utf8.h"

#include <array>
#include <utility>

namespace qb {

namespace {

// Signs of mathematics and typography a word processor puts in; each stand-in
// is itself in code page 1251 («·», «–», «"» are there).
constexpr std::array<std::pair<char32_t, std::string_view>, 30> kSubstitutes{{
    {U'\u2212', "-"},   // minus sign
    {U'\u2010', "-"},   // hyphen
    {U'\u2011', "-"},   // non-breaking hyphen
    {U'\u2012', "–"},   // figure dash
    {U'\u2015', "—"},   // horizontal bar
    {U'\u00D7', "x"},   // multiplication sign
    {U'\u22C5', "·"},   // dot operator
    {U'\u2219', "·"},   // bullet operator
    {U'\u00F7', ":"},   // division sign
    {U'\u2264', "<="},  // less-than or equal to
    {U'\u2265', ">="},  // greater-than or equal to
    {U'\u2260', "<>"},  // not equal to
    {U'\u2248', "~"},   // almost equal to
    {U'\u2032', "'"},   // prime
    {U'\u2033', "\""},  // double prime
    {U'\u00B2', "^2"},  // superscript two
    {U'\u00B3', "^3"},  // superscript three
    {U'\u00BD', "1/2"}, // vulgar fraction one half
    {U'\u00BC', "1/4"}, // one quarter
    {U'\u00BE', "3/4"}, // three quarters
    {U'\u03C0', "пи"},  // Greek pi
    {U'\u221E', "бесконечность"},
    {U'\u2192', "->"},  // rightwards arrow
    {U'\u2190', "<-"},  // leftwards arrow
    {U'\u201F', "\""},  // double high-reversed-9 quotation mark
    {U'\u201B', "'"},   // single high-reversed-9 quotation mark
    {U'\u00E9', "e"},   // é
    {U'\u00E8', "e"},   // è
    {U'\u00E0', "a"},   // à
    {U'\u00F6', "o"},   // ö
}};

} // namespace

std::string_view cp1251Substitute(char32_t character)
{
    for (const auto& [from, to] : kSubstitutes) {
        if (from == character)
            return to;
    }
    return {};
}

std::string withCp1251Substitutes(std::string_view utf8)
{
    std::string out;
    Utf8Reader reader(utf8);
    while (!reader.atEnd()) {
        const std::size_t start = reader.position();
        const auto character = reader.next();
        const std::string_view substitute = character ? cp1251Substitute(*character) : std::string_view();
        if (substitute.empty())
            out.append(utf8.substr(start, reader.position() - start));
        else
            out.append(substitute);
    }
    return out;
}

} // namespace qb
