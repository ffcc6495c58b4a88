// What a held folder and a lock do the same on every system: moved, never copied, closed when they go.
#include "SystemFiles.h"

#include <utility>

namespace qb::sys {

Folder::~Folder()
{
    close();
}

Folder::Folder(Folder&& other) noexcept
    : handle_(std::exchange(other.handle_, kClosed))
    , path_(std::move(other.path_))
{
}

Folder& Folder::operator=(Folder&& other) noexcept
{
    if (this != &other) {
        close();
        handle_ = std::exchange(other.handle_, kClosed);
        path_ = std::move(other.path_);
    }
    return *this;
}

FileLock::~FileLock()
{
    release();
}

FileLock::FileLock(FileLock&& other) noexcept
    : handle_(std::exchange(other.handle_, kClosed))
{
}

FileLock& FileLock::operator=(FileLock&& other) noexcept
{
    if (this != &other) {
        release();
        handle_ = std::exchange(other.handle_, kClosed);
    }
    return *this;
}

} // namespace qb::sys
