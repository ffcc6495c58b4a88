// Opens a zip container from memory and unpacks its members within a size limit.
#include "ZipArchive.h"

#include <zip.h>

namespace banktable {

// Runs when the owning pointer lets go of the archive. Discarding frees it, and the source it took
// over, without trying to save anything.
void ZipArchive::Closer::operator()(zip* archive) const
{
    zip_discard(archive); // read only: nothing to write back
}

std::optional<ZipArchive> ZipArchive::open(std::string_view bytes)
{
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer. It is not copied either, so bytes must outlive
    // the returned archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (source == nullptr) {
        zip_error_fini(&error);
        return std::nullopt;
    }
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    zip_error_fini(&error);
    if (archive == nullptr) {
        // A failed open leaves the source with the caller, so it is freed here; after a successful
        // one it belongs to the archive and must not be freed again.
        zip_source_free(source);
        return std::nullopt;
    }
    return ZipArchive(archive);
}

namespace {

std::uint64_t littleEndian(std::string_view bytes, std::size_t at, int width)
{
    std::uint64_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

} // namespace

std::optional<std::uint64_t> ZipArchive::memberCount(std::string_view bytes)
{
    // The end record: 22 bytes and a comment of up to 64 KiB after it.
    constexpr std::size_t kEnd = 22;
    if (bytes.size() < kEnd)
        return std::nullopt;
    const std::size_t lowest = bytes.size() > kEnd + 0xFFFF ? bytes.size() - kEnd - 0xFFFF : 0;
    for (std::size_t at = bytes.size() - kEnd + 1; at-- > lowest;) {
        if (bytes.compare(at, 4, "PK\x05\x06") != 0)
            continue;
        const std::uint64_t count = littleEndian(bytes, at + 10, 2);
        // A ZIP64 container keeps the true count in a record of its own,
        // found through the locator just before the end record.
        if (count != 0xFFFF || at < 20 || bytes.compare(at - 20, 4, "PK\x06\x07") != 0)
            return count;
        const std::uint64_t record = littleEndian(bytes, at - 20 + 8, 8);
        if (record > bytes.size() || bytes.size() - record < 56 || bytes.compare(record, 4, "PK\x06\x06") != 0)
            return std::nullopt;
        return littleEndian(bytes, static_cast<std::size_t>(record) + 32, 8);
    }
    return std::nullopt;
}

bool ZipArchive::contains(const std::string& name) const
{
    return zip_name_locate(archive_.get(), name.c_str(), 0) >= 0;
}

std::optional<std::string> ZipArchive::read(const std::string& name, std::size_t limit, bool* tooBig) const
{
    if (tooBig != nullptr)
        *tooBig = false;
    zip_file_t* file = zip_fopen(archive_.get(), name.c_str(), 0);
    if (file == nullptr)
        return std::nullopt;
    // Read in steps up to the limit, whatever size the directory claims.
    std::string content;
    char buffer[65536];
    bool failed = false;
    while (true) {
        const zip_int64_t got = zip_fread(file, buffer, sizeof buffer);
        if (got < 0) {
            failed = true;
            break;
        }
        if (got == 0)
            break;
        if (content.size() + static_cast<std::size_t>(got) > limit) {
            failed = true;
            if (tooBig != nullptr)
                *tooBig = true;
            break;
        }
        content.append(buffer, static_cast<std::size_t>(got));
        unpacked_ += static_cast<std::size_t>(got);
    }
    zip_fclose(file);
    if (failed)
        return std::nullopt;
    return content;
}

} // namespace banktable
