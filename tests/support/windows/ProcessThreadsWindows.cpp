// The process's threads on Windows, from a snapshot of the system's threads.
#include "ProcessThreads.h"

#include <windows.h>

#include <tlhelp32.h>

namespace testprocess {

int threadCount()
{
    const HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return -1;
    const DWORD self = ::GetCurrentProcessId();
    int count = 0;
    THREADENTRY32 thread{};
    thread.dwSize = sizeof thread;
    for (BOOL more = ::Thread32First(snapshot, &thread); more; more = ::Thread32Next(snapshot, &thread))
        if (thread.th32OwnerProcessID == self)
            ++count;
    ::CloseHandle(snapshot);
    return count;
}

} // namespace testprocess
