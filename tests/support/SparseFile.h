// A file that claims a huge size without taking the room on disk.
#pragma once

#include <cstdint>
#include <filesystem>

namespace testprocess {

// Makes the file at path (created when missing) size bytes long, of which
// the disk holds none; false when the system would not.
bool makeSparseFile(const std::filesystem::path& path, std::uint64_t size);

} // namespace testprocess
