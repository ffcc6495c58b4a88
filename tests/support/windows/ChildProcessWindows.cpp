// Running a program on Windows: CreateProcessW on a quoted command line, its output read through pipes.
#include "ChildProcess.h"

#include <windows.h>

#include <thread>

namespace testprocess {
namespace {

std::wstring wide(const std::string& text)
{
    // MultiByteToWideChar treats a length of 0 as an error, so empty text is answered here.
    if (text.empty())
        return {};
    // The first call only measures. The length is given explicitly, so n counts no terminating
    // null and the result is exactly n characters long.
    const int n = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring result(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), n);
    return result;
}

// One word as CommandLineToArgvW and the C runtime read it back: quotes
// around it, a quote escaped, and backslashes doubled only before a quote.
void appendWord(std::wstring& line, const std::wstring& word)
{
    if (!line.empty())
        line += L' ';
    line += L'"';
    // Backslashes are held back until the next character shows what they mean. One before a letter
    // is written as it is; one before a quote becomes 2 * 1 + 1 = 3, read back as a backslash and
    // a plain quote.
    std::size_t backslashes = 0;
    for (const wchar_t c : word) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        line.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    line.append(2 * backslashes, L'\\');
    line += L'"';
}

// To be called right after the call that failed, as a later Windows call may replace the thread's
// error code.
std::string lastError(const char* what)
{
    return std::string(what) + " failed with Windows error " + std::to_string(::GetLastError());
}

} // namespace

ChildRun runChild(const std::string& program, const std::vector<std::string>& arguments, int timeoutSeconds)
{
    ChildRun run;
    // TRUE makes the handles inheritable, without which the child could not use them as its
    // standard streams.
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE outRead = nullptr;
    HANDLE outWrite = nullptr;
    HANDLE errRead = nullptr;
    HANDLE errWrite = nullptr;
    if (!::CreatePipe(&outRead, &outWrite, &inherited, 0) || !::CreatePipe(&errRead, &errWrite, &inherited, 0))
        return {-1, {}, {}, lastError("CreatePipe")};
    // Only the child's ends are inherited.
    ::SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    ::SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
    const HANDLE nothing = ::CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                                         OPEN_EXISTING, 0, nullptr);

    std::wstring line;
    // The program's name goes first because the child reads the first word of its command line as
    // argv[0].
    appendWord(line, wide(program));
    for (const std::string& argument : arguments)
        appendWord(line, wide(argument));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nothing;
    startup.hStdOutput = outWrite;
    startup.hStdError = errWrite;
    PROCESS_INFORMATION process{};
    const std::wstring wideProgram = wide(program);
    // CreateProcessW may write into the command line, so it gets the string's own buffer and not a
    // constant one.
    const bool started = ::CreateProcessW(wideProgram.c_str(), line.data(), nullptr, nullptr, TRUE,
                                          CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process)
        != 0;
    if (!started)
        run.failure = lastError("CreateProcessW");
    ::CloseHandle(outWrite);
    ::CloseHandle(errWrite);
    if (nothing != INVALID_HANDLE_VALUE)
        ::CloseHandle(nothing);

    // Both pipes are read as they fill, so a child that writes much to one
    // never waits on the other.
    const auto drain = [](HANDLE pipe, std::string& into) {
        char buffer[65536];
        DWORD n = 0;
        // ReadFile fails once the last write end is closed, which ends the loop. That is why the
        // parent closed its own write ends above; it also lets both drains end when no child was
        // started.
        while (::ReadFile(pipe, buffer, sizeof buffer, &n, nullptr) && n > 0)
            into.append(buffer, n);
    };
    // One thread for each pipe, each filling its own string, so no lock is needed. The join makes
    // run.err complete before it is returned.
    std::thread errReader(drain, errRead, std::ref(run.err));
    drain(outRead, run.out);
    errReader.join();
    ::CloseHandle(outRead);
    ::CloseHandle(errRead);
    if (!started)
        return run;

    if (::WaitForSingleObject(process.hProcess, static_cast<DWORD>(timeoutSeconds) * 1000) != WAIT_OBJECT_0) {
        ::TerminateProcess(process.hProcess, 1);
        ::WaitForSingleObject(process.hProcess, INFINITE);
        // exitCode stays -1 here: the 1 handed to TerminateProcess is not the program's own
        // answer.
        run.failure = "ran longer than " + std::to_string(timeoutSeconds) + " s";
    } else {
        DWORD code = 0;
        if (::GetExitCodeProcess(process.hProcess, &code))
            run.exitCode = static_cast<int>(code);
        else
            run.failure = lastError("GetExitCodeProcess");
    }
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return run;
}

} // namespace testprocess
