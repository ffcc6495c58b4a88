// Reading and writing UTF-8 text one character at a time.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qb {

void appendUtf8(std::string& out, char32_t codePoint);

// Walks UTF-8 text one character at a time. A malformed sequence yields
// nullopt once, consuming its longest valid-looking prefix, so one bad
// character becomes one replacement rather than several.
class Utf8Reader {
public:
    explicit Utf8Reader(std::string_view text) : text_(text) {}

    bool atEnd() const { return pos_ >= text_.size(); }
    std::size_t position() const { return pos_; }
    std::optional<char32_t> next();

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

bool isUtf8(std::string_view text);

} // namespace qb
