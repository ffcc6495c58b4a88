// What every system's replacement file shares: its temporary names and the whole-file write.
#include "ReplacementFile.h"

#include <random>

namespace qb::platform {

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
