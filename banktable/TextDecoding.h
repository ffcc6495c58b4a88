// Turns a text table's bytes into UTF-8: UTF-8, UTF-16 or code page 1251.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace banktable {

// A byte that is no character of the encoding a text is plainly in.
struct BadByte {
    int line = 0;           // of the file, from 1
    std::size_t inLine = 0; // the byte's place in its line, from 1
    unsigned char value = 0;
};

// A text table's bytes as UTF-8. UTF-8 with or without a byte order mark and
// UTF-16 with one are taken as they are; bytes that are plainly not UTF-8 are
// read as code page 1251, as a Russian spreadsheet saves "CSV". A UTF-8 text
// with a few broken bytes is neither: those bytes are named instead; and so
// are the lines in UTF-8 of a text that is otherwise in code page 1251.
struct DecodedText {
    std::string text;
    std::string fault; // for the teacher, in Russian; empty when decoded
    std::vector<BadByte> badBytes; // the first kListedBadBytes of them
    std::size_t unlistedBadBytes = 0;
    // Lines of a text otherwise in code page 1251 that are whole UTF-8 with
    // letters beyond ASCII: pasted from elsewhere, they would read as «Рђ».
    std::vector<int> utf8Lines;
};

// Broken bytes named at most; the rest are only counted.
inline constexpr std::size_t kListedBadBytes = 100;

DecodedText decodeTableText(std::string_view bytes);

} // namespace banktable
