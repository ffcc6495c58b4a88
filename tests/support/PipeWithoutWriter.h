// A Windows named pipe that no one ever writes to: what a FIFO is to a POSIX test.
#pragma once

#include <windows.h>

#include <atomic>
#include <string>

namespace testprocess {

// The server end of a fresh named pipe; a reader that opens the path and
// waits for data would wait for ever.
class PipeWithoutWriter {
public:
    PipeWithoutWriter()
        : name_(L"\\\\.\\pipe\\tarvella-test-" + std::to_wstring(::GetCurrentProcessId()) + L"-"
                + std::to_wstring(++count()))
        , server_(::CreateNamedPipeW(name_.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT,
                                     PIPE_UNLIMITED_INSTANCES, 4096, 4096, 0, nullptr))
    {
    }
    ~PipeWithoutWriter()
    {
        if (server_ != INVALID_HANDLE_VALUE)
            ::CloseHandle(server_);
    }
    PipeWithoutWriter(const PipeWithoutWriter&) = delete;
    PipeWithoutWriter& operator=(const PipeWithoutWriter&) = delete;

    bool ok() const { return server_ != INVALID_HANDLE_VALUE; }
    // The pipe's path in UTF-8 (it is ASCII).
    std::string path() const { return std::string(name_.begin(), name_.end()); }

private:
    static std::atomic<int>& count()
    {
        static std::atomic<int> made{0};
        return made;
    }

    std::wstring name_;
    HANDLE server_;
};

} // namespace testprocess
