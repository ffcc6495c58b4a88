// Each shipped sound through SDL2_mixer, the decoder the game plays it with.
#include "MediaFiles.h"
#include "TestPaths.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using media_test::sourceFile;

// Decodes shipped media files with the mixer's own loader and measures the raw samples. SetUp
// opens the audio device and stores the rate and channel count it really got, since the mixer may
// open it with other values than those requested. The test divides by both to turn a sample count
// into seconds, so SetUp must succeed first.
class SoundDecodeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
        int frequency = 0;
        Uint16 format = 0;
        ASSERT_EQ(Mix_QuerySpec(&frequency, &format, &channels), 1);
        // The test reads the decoded bytes as native 16-bit samples, which holds only in this
        // format.
        ASSERT_EQ(format, AUDIO_S16SYS);
        rate = frequency;
    }

    void TearDown() override
    {
        Mix_CloseAudio();
        SDL_Quit();
    }

    int rate = 0;
    int channels = 0;
};

TEST_F(SoundDecodeTest, EveryCueDecodesToASoundOfItsLength)
{
    const struct {
        const char* name;
        double minSeconds;
        double maxSeconds;
        double maxPeak; // share of full scale
    } cases[] = {
        {"BLAM.wav", 0.3, 1.0, 1.0},
        {"waves.wav", 0.3, 1.0, 1.0},
        {"ex-phs-7.wav", 0.3, 1.5, 1.0},
        {"waves.mp3", 2.0, 10.0, 0.35}, // quiet surf
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Mix_Chunk* chunk = Mix_LoadWAV(testpaths::utf8(sourceFile(std::string("media/") + c.name)).c_str());
        ASSERT_NE(chunk, nullptr) << Mix_GetError();
        const std::size_t samples = chunk->alen / sizeof(std::int16_t);
        // Samples of all channels are interleaved: 88200 samples in stereo at 44100 Hz are 88200 /
        // 2 / 44100 = 1 second.
        const double seconds = static_cast<double>(samples) / channels / rate;
        EXPECT_GE(seconds, c.minSeconds);
        EXPECT_LE(seconds, c.maxSeconds);

        int peak = 0;
        for (std::size_t i = 0; i < samples; ++i) {
            std::int16_t sample = 0;
            std::memcpy(&sample, chunk->abuf + i * sizeof sample, sizeof sample);
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        }
        EXPECT_GT(peak, 1000) << "silent";
        // For the surf 0.35 * 32767 is 11468.45, so a peak of 11468 passes and 11469 fails.
        EXPECT_LE(peak, c.maxPeak * 32767);
        Mix_FreeChunk(chunk);
    }
}

} // namespace
