// UTF-8 paths as the wide strings Windows' file calls take, and its error codes as errno values.
#pragma once

#include <string>

namespace qb::sys {

// The UTF-8 path as UTF-16; a path that is not UTF-8 gives "".
std::wstring widePath(const std::string& path);

// The UTF-16 text as UTF-8.
std::string utf8Text(const std::wstring& text);

// The errno value for a Windows error code (GetLastError), so that one table
// of reasons words both systems' failures. A code the table does not know is
// kept as its negative ("ошибка Windows № N").
int errnoFromWindows(unsigned long code);

// The same for the calling thread's last error.
int lastErrno();

} // namespace qb::sys
