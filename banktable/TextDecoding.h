#pragma once

#include <string>
#include <string_view>

namespace banktable {

// A text table's bytes as UTF-8. UTF-8 with or without a byte order mark and
// UTF-16 with one are taken as they are; bytes that are not UTF-8 are read as
// code page 1251, as a Russian spreadsheet saves "CSV".
struct DecodedText {
    std::string text;
    std::string fault; // for the teacher, in Russian; empty when decoded
};

DecodedText decodeTableText(std::string_view bytes);

} // namespace banktable
