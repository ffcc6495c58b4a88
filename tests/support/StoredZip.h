// Zip containers with stored members, written in memory for tests and fuzzers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace storedzip {

// The CRC-32 that zip headers carry, taken a byte at a time through a table; empty content gives
// 0.
inline std::uint32_t crc32(const std::string& bytes)
{
    // Built on the first call and shared by later ones; entry i is the remainder left after
    // shifting out the eight bits of i.
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char b : bytes)
        crc = table[(crc ^ static_cast<std::uint8_t>(b)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Appends the low `bytes` bytes of the value, lowest first, as zip wants its numbers: put(out,
// 0x0800, 2) adds 00 08. Higher bits are dropped, and `bytes` may be at most 4, the width of the
// value.
inline void put(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Members in the order given; names and contents as they are.
inline std::string zip(const std::vector<std::pair<std::string, std::string>>& members)
{
    std::string out;
    std::string directory;
    for (const auto& [name, content] : members) {
        // Taken before the header is written, so that the directory entry points at the start of
        // this member's local header.
        const auto offset = static_cast<std::uint32_t>(out.size());
        const std::uint32_t crc = crc32(content);
        const auto size = static_cast<std::uint32_t>(content.size());
        const auto nameSize = static_cast<std::uint32_t>(name.size());
        put(out, 0x04034B50, 4);
        put(out, 20, 2);     // version needed
        put(out, 0x0800, 2); // names in UTF-8
        put(out, 0, 2);      // stored
        put(out, 0, 4);      // time and date
        put(out, crc, 4);
        // Compressed and plain size, equal because the content is stored as it is.
        put(out, size, 4);
        put(out, size, 4);
        put(out, nameSize, 2);
        put(out, 0, 2);
        out += name;
        out += content;

        put(directory, 0x02014B50, 4);
        put(directory, 20, 2);
        put(directory, 20, 2);
        put(directory, 0x0800, 2);
        put(directory, 0, 2);
        put(directory, 0, 4);
        put(directory, crc, 4);
        put(directory, size, 4);
        put(directory, size, 4);
        put(directory, nameSize, 2);
        put(directory, 0, 2); // extra
        put(directory, 0, 2); // comment
        put(directory, 0, 2); // disk
        put(directory, 0, 2); // internal attributes
        put(directory, 0, 4); // external attributes
        put(directory, offset, 4);
        directory += name;
    }
    // Must be read before the directory is appended, while the end of `out` is still the
    // directory's start.
    const auto directoryOffset = static_cast<std::uint32_t>(out.size());
    out += directory;
    put(out, 0x06054B50, 4);
    put(out, 0, 2);
    put(out, 0, 2);
    // The member count, for this disk and in total; two bytes hold at most 65535.
    put(out, static_cast<std::uint32_t>(members.size()), 2);
    put(out, static_cast<std::uint32_t>(members.size()), 2);
    put(out, static_cast<std::uint32_t>(directory.size()), 4);
    put(out, directoryOffset, 4);
    put(out, 0, 2);
    return out;
}

} // namespace storedzip
