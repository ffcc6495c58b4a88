// Splits a path into its folder and file name at either kind of slash.
#pragma once

#include <string>
#include <string_view>

namespace editor {

// Both split at the last slash or backslash. Separators are single bytes, so
// UTF-8 paths split correctly byte by byte.
std::string PathFileName(std::string_view path); // after it; all when none
std::string PathFolder(std::string_view path);   // before it; empty when none

} // namespace editor
