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

// Link only for a name looked at without following it (Folder::nameInfo).
enum class Kind { Plain, Folder, Other, Link };

struct PathInfo {
    // 0, or why the path could not be looked at.
    int error = 0;
    Kind kind = Kind::Other;
    // Nobody may write the file: no write bit at all, or the read-only attribute.
    bool readOnly = false;
    std::uint64_t size = 0;
};

// Which file a name held, and when it last changed: two stamps differ when
// the file was replaced, written or removed in between.
struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t file = 0;
    std::uint64_t size = 0;
    std::int64_t modified = 0; // last written, in nanoseconds since 1970 (UTC)
    bool operator==(const FileStamp&) const = default;
};

// The stamp of what the path names now, through links; exists is false when
// it names nothing that can be looked at.
FileStamp stampOf(const std::string& path);

// What the path names, through symbolic links.
PathInfo pathInfo(const std::string& path);

// The folder a path names its file in: "." for a bare name, the root for a
// file in the root.
std::string folderOf(const std::string& path);

// The name a path gives its file, without the folder.
std::string fileNameOf(const std::string& path);

// Follows symbolic links (and junctions) to the file they lead to, the links
// themselves left as they are: 0 with the path made the file's, or the errno
// with the path at the link that failed.
int followLinks(std::string& path);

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
    friend class Folder;
    static constexpr std::intptr_t kClosed = -1;
    explicit OpenFile(std::intptr_t handle) : handle_(handle) {}
    void close();

    // A file descriptor or a Windows handle.
    std::intptr_t handle_ = kClosed;
};

// A folder held open, so that everything done in it stays in it even when
// its path is renamed or replaced meanwhile; a name in it is never followed
// when it is a link. Closed when it goes.
class Folder {
public:
    enum class LastName { Followed, NotFollowed };

    Folder() = default;
    ~Folder();
    Folder(Folder&& other) noexcept;
    Folder& operator=(Folder&& other) noexcept;
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    // The folder at path, or a closed one with the reason in error. With
    // NotFollowed, a link as the path's last name is refused (ELOOP), as is
    // anything that is not a folder (ENOTDIR).
    static Folder open(const std::string& path, LastName last, int& error);

    bool isOpen() const { return handle_ != kClosed; }
    const std::string& path() const { return path_; }
    // The path of a name in the folder, for messages and for Windows' calls.
    std::string pathOf(const std::string& name) const;

    // What the name itself is: a link is Kind::Link, whatever it points to.
    PathInfo nameInfo(const std::string& name) const;
    // The name opened for reading, never through a link (ELOOP), without
    // waiting for a writer.
    OpenFile openFile(const std::string& name, int& error) const;
    // Removes the name (a link itself, not what it points to): 0 or the errno.
    int remove(const std::string& name) const;
    // Whether the folder's path still names this very folder.
    bool stillAtItsPath() const;

    // A file descriptor or a Windows handle.
    std::intptr_t handle() const { return handle_; }

private:
    static constexpr std::intptr_t kClosed = -1;
    void close();

    std::intptr_t handle_ = kClosed;
    std::string path_;
};

// An exclusive hold on a name in a folder, between two running programs:
// the file is made when missing, and the hold ends with the object or with
// the program, however it ends.
class FileLock {
public:
    FileLock() = default;
    ~FileLock();
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // The hold, or none with error: EBUSY when another program holds it.
    static FileLock take(const Folder& folder, const std::string& name, int& error);

    bool held() const { return handle_ != kClosed; }

private:
    static constexpr std::intptr_t kClosed = -1;
    void release();

    std::intptr_t handle_ = kClosed;
};

// The system's own English words for an errno the table has no row for.
std::string systemEnglish(int err);

} // namespace qb::sys
