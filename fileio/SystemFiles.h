// The operating system's file calls beneath the readers and writers, one implementation per system.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Paths are UTF-8 on every system (wide paths underneath on Windows); every
// failure is an errno value, the system's own codes mapped onto them, so that
// one table of reasons words them all (a Windows code with no errno is kept
// as its negative).
namespace qb::sys {

enum class Kind { Plain, Folder, Other };

struct PathInfo {
    // 0, or why the path could not be looked at.
    int error = 0;
    Kind kind = Kind::Other;
    // Nobody may write the file: no write bit at all, or the read-only attribute.
    bool readOnly = false;
    std::uint64_t size = 0;
};

// What the path names, through symbolic links.
PathInfo pathInfo(const std::string& path);

// The folder a path names its file in: "." for a bare name, the root for a
// file in the root.
std::string folderOf(const std::string& path);

// Whether anything has the name, a link to nothing included.
bool nameExists(const std::string& path);

// Removes the file's name: 0, or the errno (ENOENT when there was none).
int removeFile(const std::string& path);

// Whether two paths name one file: through links, other spellings, hard links.
bool sameFile(const std::string& a, const std::string& b);

// A file opened for reading, without waiting for a writer; closed when it goes.
class OpenFile {
public:
    OpenFile() = default;
    ~OpenFile();
    OpenFile(OpenFile&& other) noexcept;
    OpenFile& operator=(OpenFile&& other) noexcept;
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    // The file at path, or a closed one with the reason in error.
    static OpenFile open(const std::string& path, int& error);

    bool isOpen() const { return handle_ != kClosed; }
    // What the open file is, not what its name names now.
    PathInfo info() const;
    // Up to n bytes at offset, whatever the file's own position; 0 at its
    // end. Returns 0 or the errno.
    int readAt(std::uint64_t offset, char* into, std::size_t n, std::size_t& got) const;

private:
    static constexpr std::intptr_t kClosed = -1;
    explicit OpenFile(std::intptr_t handle) : handle_(handle) {}
    void close();

    // A file descriptor or a Windows handle.
    std::intptr_t handle_ = kClosed;
};

// The system's own English words for an errno the table has no row for.
std::string systemEnglish(int err);

} // namespace qb::sys
