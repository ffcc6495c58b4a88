// The converter's command line on Windows: the wide command line as UTF-8, a UTF-8 console.
#include "ProgramArguments.h"

#include <windows.h>

#include <shellapi.h>

namespace sbtable {

namespace {

std::string utf8(const wchar_t* text)
{
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1)
        return {};
    std::string bytes(static_cast<std::size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), n, nullptr, nullptr);
    bytes.pop_back();
    return bytes;
}

} // namespace

std::vector<std::string> programArguments(int, char**)
{
    // The narrow argv is in the ANSI code page: «История.sb» would not survive it.
    ::SetConsoleOutputCP(CP_UTF8);
    int count = 0;
    wchar_t** words = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; words != nullptr && i < count; ++i)
        arguments.push_back(utf8(words[i]));
    ::LocalFree(words);
    return arguments;
}

} // namespace sbtable
