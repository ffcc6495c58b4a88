// A zip container held in memory, read member by member through libzip.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct zip;

namespace banktable {

// A zip container (the .xlsx and .ods files) held in memory, read through libzip.
class ZipArchive {
public:
    // Nothing when the bytes are not a zip container. The bytes must outlive the archive.
    static std::optional<ZipArchive> open(std::string_view bytes);

    // The members the container's end record says it holds, read before it
    // is opened (the directory of each member costs memory to open); nothing
    // when there is no such record to read.
    static std::optional<std::uint64_t> memberCount(std::string_view bytes);

    bool contains(const std::string& name) const;

    // A member's whole content. Nothing when it is missing, damaged or would
    // unpack to more than limit bytes (tooBig says which).
    std::optional<std::string> read(const std::string& name, std::size_t limit, bool* tooBig = nullptr) const;

    // Bytes unpacked by all reads so far.
    std::size_t unpacked() const { return unpacked_; }

private:
    struct Closer {
        void operator()(zip* archive) const;
    };
    explicit ZipArchive(zip* archive) : archive_(archive) {}

    std::unique_ptr<zip, Closer> archive_;
    mutable std::size_t unpacked_ = 0;
};

} // namespace banktable
