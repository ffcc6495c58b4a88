// Stand-ins for characters code page 1251 lacks where one is obvious: − for -, × for x, π for «пи».
#pragma once

#include <string>
#include <string_view>

namespace qb {

// The text that stands for this character in code page 1251 ("-" for U+2212
// minus); empty where none is obvious (a letter of another alphabet, an emoji).
std::string_view cp1251Substitute(char32_t character);

// The UTF-8 text with every character that has a stand-in replaced by it;
// characters without one stay as they are.
std::string withCp1251Substitutes(std::string_view utf8);

} // namespace qb
