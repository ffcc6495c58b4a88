// What every system's replacement file shares: where it goes, its temporary names, the whole-file write.
#include "ReplacementFile.h"

#include "FileError.h"

#include <random>

namespace qb::platform {
namespace {

// Saving through a symbolic link writes the file it points to; the link
// itself is left as it is.
std::string throughLinks(const std::string& target)
{
    std::string path = target;
    if (const int error = sys::followLinks(path))
        throw FileError::fromErrno(error, path);
    return path;
}

} // namespace

ReplacementFile::ReplacementFile(const std::string& target, const TemporaryNames& names)
    : target_(throughLinks(target))
{
    // The folder is resolved here, once, and held: every later step is
    // relative to it, and the final move is checked against it.
    int error = 0;
    ownFolder_ = sys::Folder::open(sys::folderOf(target_), sys::Folder::LastName::Followed, error);
    if (!ownFolder_.isOpen())
        throw FileError::fromErrno(error, target_);
    folder_ = &ownFolder_;
    name_ = sys::fileNameOf(target_);
    create(names);
}

ReplacementFile::ReplacementFile(const sys::Folder& folder, const std::string& name, const TemporaryNames& names)
    : folder_(&folder)
    , name_(name)
    , target_(folder.pathOf(name))
{
    create(names);
}

std::string temporaryName(const TemporaryNames& names)
{
    if (names)
        return names();
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 engine{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kAlphabet - 2);
    std::string suffix(8, 'x');
    for (char& c : suffix)
        c = kAlphabet[pick(engine)];
    // A name of fixed length: a long target name must not make it too long.
    return ".tarvella-" + suffix + ".tmp";
}

void replaceWholeFile(const std::string& target, std::string_view bytes, const TemporaryNames& names)
{
    ReplacementFile file(target, names);
    file.write({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    file.commit();
}

void replaceWholeFile(const sys::Folder& folder, const std::string& name, std::string_view bytes)
{
    ReplacementFile file(folder, name);
    file.write({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    file.commit();
}

} // namespace qb::platform
