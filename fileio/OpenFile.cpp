// What an open file does the same on every system: it is moved, never copied, and closes when it goes.
#include "SystemFiles.h"

#include <utility>

namespace qb::sys {

OpenFile::~OpenFile()
{
    close();
}

OpenFile::OpenFile(OpenFile&& other) noexcept
    : handle_(std::exchange(other.handle_, kClosed))
{
}

OpenFile& OpenFile::operator=(OpenFile&& other) noexcept
{
    if (this != &other) {
        close();
        handle_ = std::exchange(other.handle_, kClosed);
    }
    return *this;
}

} // namespace qb::sys
