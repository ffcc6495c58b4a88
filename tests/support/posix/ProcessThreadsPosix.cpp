// The process's threads on Linux: the entries of /proc/self/task.
#include "ProcessThreads.h"

#include <filesystem>
#include <iterator>

namespace testprocess {

int threadCount()
{
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return static_cast<int>(std::distance(begin(tasks), end(tasks)));
}

} // namespace testprocess
