// A sparse file on POSIX systems: a file truncated upwards is a hole.
#include "SparseFile.h"

#include <fstream>
#include <system_error>

namespace testprocess {

bool makeSparseFile(const std::filesystem::path& path, std::uint64_t size)
{
    std::ofstream(path, std::ios::binary | std::ios::app).close();
    std::error_code error;
    std::filesystem::resize_file(path, size, error);
    return !error;
}

} // namespace testprocess
