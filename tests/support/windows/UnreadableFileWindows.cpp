// An unreadable file on Windows: not made, so the cases that need one are left out there.
#include "UnreadableFile.h"

namespace testprocess {

UnreadableFile::UnreadableFile(std::filesystem::path path)
    : path_(std::move(path))
{
}

UnreadableFile::~UnreadableFile() = default;

} // namespace testprocess
