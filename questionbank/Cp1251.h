// Conversion between UTF-8 and the Windows-1251 code page.
#pragma once

#include <string>
#include <string_view>

namespace qb {

// Windows-1251 <-> UTF-8. Characters 1251 cannot hold are encoded as '?';
// malformed UTF-8 sequences likewise.
std::string encodeCp1251(std::string_view utf8);
std::string decodeCp1251(std::string_view bytes);

// True when every character of the UTF-8 text has a place in code page 1251.
bool fitsCp1251(std::string_view utf8);

} // namespace qb
