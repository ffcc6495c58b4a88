// Reading a table on POSIX systems in a child process held to an address-space or heap limit and a processor-time limit.
#include "LimitedRead.h"

#include "TableFile.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <fstream>
#include <string>

extern "C" {
// Present under the sanitizers; the limit is then kept by counting the heap,
// as they reserve far more address space than an address-space limit allows.
int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                              void (*)(const volatile void*)) __attribute__((weak));
std::size_t __sanitizer_get_allocated_size(const volatile void*) __attribute__((weak));
}

namespace banktable {
namespace {

constexpr std::size_t kMemoryLimit = 256u << 20;
// Processor time, far above what any of these takes even under the
// sanitizers on a busy machine; a reader quadratic on them takes minutes.
constexpr rlim_t kTimeLimitSeconds = 20;
// Wall-clock time, for a reader that waits instead of working.
constexpr unsigned kWaitLimitSeconds = 600;
constexpr int kOverMemory = 97;

std::atomic<std::size_t> heapBytes{0};

void countMalloc(const volatile void*, std::size_t size)
{
    if (heapBytes.fetch_add(size) + size > kMemoryLimit)
        ::_exit(kOverMemory);
}

void countFree(const volatile void* pointer)
{
    if (pointer != nullptr)
        heapBytes.fetch_sub(__sanitizer_get_allocated_size(pointer));
}

void limitMemory()
{
    if (__sanitizer_install_malloc_and_free_hooks != nullptr && __sanitizer_get_allocated_size != nullptr) {
        __sanitizer_install_malloc_and_free_hooks(countMalloc, countFree);
        return;
    }
    std::ifstream status("/proc/self/status");
    std::string key;
    std::size_t kilobytes = 0;
    while (status >> key && key != "VmSize:")
        status.ignore(1 << 10, '\n');
    status >> kilobytes;
    const rlim_t limit = kilobytes * 1024 + kMemoryLimit;
    const rlimit bounds{limit, limit};
    ::setrlimit(RLIMIT_AS, &bounds);
}

} // namespace

// Reads the table in a child process under the limits; its failure and every
// message come back through a pipe.
LimitedRead readLimited(const std::string& path)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return {"no pipe"};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        limitMemory();
        const rlimit seconds{kTimeLimitSeconds, kTimeLimitSeconds + 1};
        ::setrlimit(RLIMIT_CPU, &seconds);
        ::alarm(kWaitLimitSeconds);
        std::string said;
        {
            const TableFileRead read = readTableFile(path);
            said = read.failure;
            for (const auto& problem : read.table.problems)
                said += "\n" + problem.message;
        }
        for (std::size_t done = 0; done < said.size();) {
            const ssize_t n = ::write(channel[1], said.data() + done, said.size() - done);
            if (n <= 0)
                ::_exit(2);
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string said;
    char buffer[4096];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(n));
    ::close(channel[0]);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        return {signal == SIGXCPU || signal == SIGKILL || signal == SIGALRM ? "over time"
                                                                            : "killed by signal " + std::to_string(signal)};
    }
    if (WEXITSTATUS(status) == kOverMemory)
        return {"over memory"};
    if (WEXITSTATUS(status) != 0)
        return {"child exit " + std::to_string(WEXITSTATUS(status))};
    return {said};
}

} // namespace banktable
