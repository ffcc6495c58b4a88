// The sound files as files: small mono PCM WAVs that do not clip, and an MP3
// that is one unbroken stream of MPEG audio frames.
#include "MediaFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using media_test::readBytes;
using media_test::sourceFile;

// The top byte is cast before its shift because a byte promotes to int, and 0x80 << 24 does not
// fit one. Reading past the end throws from at(), which fails the test.
std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return b.at(at) | (b.at(at + 1) << 8) | (b.at(at + 2) << 16) | (static_cast<std::uint32_t>(b.at(at + 3)) << 24);
}

std::uint16_t le16(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return static_cast<std::uint16_t>(b.at(at) | (b.at(at + 1) << 8));
}

// tag is four characters and the closing zero, of which four are compared. The size is checked
// first, so a file too short for the tag gives false.
bool tagAt(const std::vector<std::uint8_t>& b, std::size_t at, const char (&tag)[5])
{
    return at + 4 <= b.size() && std::equal(tag, tag + 4, b.begin() + static_cast<std::ptrdiff_t>(at));
}

TEST(SoundFiles, CuesAreMonoPcmWavsThatDoNotClip)
{
    for (const char* name : {"BLAM.wav", "waves.wav", "ex-phs-7.wav"}) {
        SCOPED_TRACE(name);
        const auto b = readBytes(sourceFile(std::string("media/") + name));
        ASSERT_TRUE(tagAt(b, 0, "RIFF"));
        ASSERT_TRUE(tagAt(b, 8, "WAVE"));
        // The RIFF size leaves out the tag and the size field itself, 8 bytes together.
        EXPECT_EQ(le32(b, 4) + 8, b.size());

        std::size_t data = 0;
        std::uint32_t dataSize = 0;
        bool format = false;
        // Walks the chunks from byte 12, just after "WAVE". Each has a 4-byte tag and a 4-byte
        // size before its body, and unknown chunks are stepped over.
        for (std::size_t at = 12; at + 8 <= b.size();) {
            const std::uint32_t size = le32(b, at + 4);
            if (tagAt(b, at, "fmt ")) {
                format = true;
                EXPECT_EQ(le16(b, at + 8), 1u) << "PCM";
                EXPECT_EQ(le16(b, at + 10), 1u) << "mono";
                EXPECT_EQ(le32(b, at + 12), 22050u);
                EXPECT_EQ(le16(b, at + 20), 2u) << "block align";
                EXPECT_EQ(le16(b, at + 22), 16u) << "bits per sample";
            } else if (tagAt(b, at, "data")) {
                data = at + 8;
                dataSize = size;
            }
            // Chunks start at even offsets, so an odd body has a pad byte that its size does not
            // count: a size of 5 moves on by 8 + 5 + 1 = 14.
            at += 8 + size + (size & 1);
        }
        ASSERT_TRUE(format);
        // Zero means that no data chunk was met, as the earliest possible body starts at byte 20.
        ASSERT_NE(data, 0u);
        ASSERT_LE(data + dataSize, b.size());

        int peak = 0;
        // Testing at + 1 keeps an odd last byte from being read as half a sample.
        for (std::size_t at = data; at + 1 < data + dataSize; at += 2)
            peak = std::max(peak, std::abs(static_cast<int>(static_cast<std::int16_t>(le16(b, at)))));
        EXPECT_LT(peak, 32200) << "clipped or at the edge of clipping";
        EXPECT_GT(peak, 8000) << "too quiet to hear in a classroom";
    }
}

TEST(SoundFiles, SurfIsAnUnbrokenMpegLayerThreeStream)
{
    const auto b = readBytes(sourceFile("media/waves.mp3"));
    std::size_t at = 0;
    if (b.size() >= 10 && b[0] == 'I' && b[1] == 'D' && b[2] == '3') {
        // The tag size holds 7 bits in each byte: 0, 0, 2, 1 means 2 * 128 + 1 = 257. It leaves
        // out the 10-byte header, and the footer that flag 0x10 announces.
        const std::size_t tagSize = (b[6] << 21) | (b[7] << 14) | (b[8] << 7) | b[9];
        at = 10 + tagSize + ((b[5] & 0x10) ? 10 : 0);
    }
    // MPEG-2 Layer III: bit rates in kbit/s by index, 576 samples a frame.
    constexpr std::array<int, 15> kBitRates = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    constexpr std::array<int, 3> kRates = {22050, 24000, 16000};
    int frames = 0;
    while (at + 4 <= b.size()) {
        if (b.size() - at == 128 && b[at] == 'T' && b[at + 1] == 'A' && b[at + 2] == 'G')
            break; // an ID3v1 tag closes the file
        SCOPED_TRACE("frame " + std::to_string(frames) + " at byte " + std::to_string(at));
        ASSERT_EQ(b[at], 0xFF);
        ASSERT_EQ(b[at + 1] & 0xE0, 0xE0) << "frame sync";
        ASSERT_EQ((b[at + 1] >> 3) & 3, 2) << "MPEG-2";
        ASSERT_EQ((b[at + 1] >> 1) & 3, 1) << "Layer III";
        // Index 15 is outside the table and throws from at(). Index 0 gives a rate of 0, from
        // which no frame length follows, and is refused below.
        const int bitRate = kBitRates.at(static_cast<std::size_t>(b[at + 2] >> 4));
        const int rateIndex = (b[at + 2] >> 2) & 3;
        ASSERT_LT(rateIndex, 3);
        ASSERT_EQ(kRates.at(static_cast<std::size_t>(rateIndex)), 22050);
        ASSERT_EQ(b[at + 3] >> 6, 3) << "mono";
        ASSERT_GT(bitRate, 0);
        // 576 samples are 72 bytes for each bit per sample, hence 72000 for kbit/s. At 64 kbit/s a
        // frame is 4608000 / 22050 = 208 bytes, rounded down, or 209 with the padding bit set.
        at += static_cast<std::size_t>(72000 * bitRate / 22050 + ((b[at + 2] >> 1) & 1));
        ++frames;
    }
    // at passes the end when the last frame is cut short, so it is compared first: the unsigned
    // subtraction would wrap round.
    const bool tagLeft = at <= b.size() && b.size() - at == 128 && b[at] == 'T';
    EXPECT_TRUE(at == b.size() || tagLeft) << "the last frame is cut short or followed by stray bytes";
    // A frame lasts about 26 ms, so the bounds below admit 77 to 382 frames.
    const double seconds = frames * 576.0 / 22050.0;
    EXPECT_GE(seconds, 2.0);
    EXPECT_LE(seconds, 10.0);
}

} // namespace
