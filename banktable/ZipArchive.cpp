// Opens a zip container from memory and unpacks its members within a size limit.
#include "ZipArchive.h"

#include <zip.h>

namespace banktable {

void ZipArchive::Closer::operator()(zip* archive) const
{
    zip_discard(archive); // read only: nothing to write back
}

std::optional<ZipArchive> ZipArchive::open(std::string_view bytes)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (source == nullptr) {
        zip_error_fini(&error);
        return std::nullopt;
    }
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    zip_error_fini(&error);
    if (archive == nullptr) {
        zip_source_free(source);
        return std::nullopt;
    }
    return ZipArchive(archive);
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
