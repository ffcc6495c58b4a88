// Reads RIFF/WAVE and MPEG audio headers to tell a sound file's format.
#include "SoundFileHeader.h"

#include "ErrnoReasons.h"
#include "SystemFiles.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

namespace tarvella {

namespace {

using Bytes4 = std::array<std::uint8_t, 4>;

class Reader {
public:
    Reader(const qb::sys::OpenFile& file, std::string& error)
        : file_(file)
        , error_(error)
    {
    }

    // Reads n bytes at offset; false at the end of the file or on an error.
    bool read(long offset, void* into, std::size_t n)
    {
        if (offset < 0)
            return false;
        auto* bytes = static_cast<char*>(into);
        std::size_t done = 0;
        while (done < n) {
            std::size_t got = 0;
            const int err = file_.readAt(static_cast<std::uint64_t>(offset) + done, bytes + done, n - done, got);
            if (err != 0) {
                if (error_.empty())
                    error_ = qb::reasonForErrno(err, qb::Language::English);
                return false;
            }
            if (got == 0)
                return false;
            done += got;
        }
        return true;
    }

private:
    const qb::sys::OpenFile& file_;
    std::string& error_;
};

std::uint32_t littleEndian32(const std::uint8_t* b)
{
    return b[0] | (b[1] << 8) | (b[2] << 16) | (std::uint32_t(b[3]) << 24);
}

std::uint16_t littleEndian16(const std::uint8_t* b)
{
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

bool isWave(Reader& in)
{
    std::uint8_t riff[12];
    if (!in.read(0, riff, sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0)
        return false;
    // The format chunk may follow others ("LIST", "JUNK"); a few are looked at.
    long offset = 12;
    for (int chunk = 0; chunk < 16; ++chunk) {
        std::uint8_t header[8];
        if (!in.read(offset, header, sizeof header))
            return false;
        const std::uint32_t size = littleEndian32(header + 4);
        if (std::memcmp(header, "fmt ", 4) == 0) {
            std::uint8_t format[16];
            if (size < sizeof format || !in.read(offset + 8, format, sizeof format))
                return false;
            const auto channels = littleEndian16(format + 2);
            const auto rate = littleEndian32(format + 4);
            return channels > 0 && rate > 0;
        }
        offset += 8 + static_cast<long>(size) + (size & 1);
    }
    return false;
}

struct MpegFrame {
    int version; // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
    int layer;   // 1..3
    int sampleRate;
    long length; // bytes, 0 for free-format frames
};

std::optional<MpegFrame> mpegFrame(const Bytes4& b)
{
    if (b[0] != 0xFF || (b[1] & 0xE0) != 0xE0)
        return std::nullopt;
    const int version = (b[1] >> 3) & 3;
    const int layerBits = (b[1] >> 1) & 3;
    const int bitrateIndex = b[2] >> 4;
    const int rateIndex = (b[2] >> 2) & 3;
    if (version == 1 || layerBits == 0 || bitrateIndex == 15 || rateIndex == 3 || (b[3] & 3) == 2)
        return std::nullopt;
    const int layer = 4 - layerBits;

    static constexpr int kRates[3] = {44100, 48000, 32000};
    static constexpr int kBitrates[5][15] = {
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448}, // MPEG-1 layer I
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},    // MPEG-1 layer II
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},     // MPEG-1 layer III
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},    // MPEG-2 layer I
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},         // MPEG-2 layers II, III
    };
    const bool mpeg1 = version == 3;
    const int sampleRate = kRates[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    const int table = mpeg1 ? layer - 1 : layer == 1 ? 3 : 4;
    const long bitrate = kBitrates[table][bitrateIndex] * 1000L;
    const int padding = (b[2] >> 1) & 1;
    long length = 0;
    if (layer == 1)
        length = (12 * bitrate / sampleRate + padding) * 4;
    else if (layer == 3 && !mpeg1)
        length = 72 * bitrate / sampleRate + padding;
    else
        length = 144 * bitrate / sampleRate + padding;
    return MpegFrame{version, layer, sampleRate, length};
}

// Where the audio starts: after an ID3v2 tag and its padding, if any.
std::optional<long> afterId3Tag(Reader& in)
{
    std::uint8_t tag[10];
    if (!in.read(0, tag, sizeof tag) || std::memcmp(tag, "ID3", 3) != 0)
        return 0L;
    if (tag[3] == 0xFF || tag[4] == 0xFF || ((tag[6] | tag[7] | tag[8] | tag[9]) & 0x80) != 0)
        return std::nullopt;
    const long size = (long(tag[6]) << 21) | (tag[7] << 14) | (tag[8] << 7) | tag[9];
    long offset = 10 + size + ((tag[5] & 0x10) ? 10 : 0);
    // Some writers pad with zero bytes beyond the size they state.
    for (int i = 0; i < 4096; ++i, ++offset) {
        std::uint8_t byte = 0;
        if (!in.read(offset, &byte, 1))
            return std::nullopt;
        if (byte != 0)
            return offset;
    }
    return std::nullopt;
}

bool isMpegAudio(Reader& in)
{
    const std::optional<long> start = afterId3Tag(in);
    if (!start)
        return false;
    Bytes4 bytes{};
    if (!in.read(*start, bytes.data(), bytes.size()))
        return false;
    const std::optional<MpegFrame> first = mpegFrame(bytes);
    if (!first)
        return false;
    if (first->length == 0)
        return true; // free format: no length to check against
    // A lone frame header may be chance; the next frame must start where this
    // one ends, unless the file ends there.
    if (!in.read(*start + first->length, bytes.data(), bytes.size())) {
        std::uint8_t last = 0;
        return in.read(*start + first->length - 1, &last, 1);
    }
    const std::optional<MpegFrame> second = mpegFrame(bytes);
    return second && second->version == first->version && second->layer == first->layer
        && second->sampleRate == first->sampleRate;
}

} // namespace

SoundFormat soundFormatOf(const qb::sys::OpenFile& file, std::string& error)
{
    error.clear();
    Reader in(file, error);
    if (isWave(in))
        return SoundFormat::Wave;
    if (error.empty() && isMpegAudio(in))
        return SoundFormat::Mpeg;
    return SoundFormat::Unknown;
}

} // namespace tarvella
