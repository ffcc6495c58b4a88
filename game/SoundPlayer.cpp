#include "SoundPlayer.h"

#include "GameView.h"
#include "WorkingFolder.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace tarvella {

namespace {

// ALSA and SDL talk on stderr while they probe for a device; the player's
// own errors are reported in words, so their chatter is dropped.
class QuietStderr {
public:
    QuietStderr()
    {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null >= 0) {
            ::dup2(null, STDERR_FILENO);
            ::close(null);
        }
    }
    ~QuietStderr()
    {
        std::fflush(stderr);
        if (saved_ >= 0) {
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
        }
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

void discardSdlLog(void*, int, SDL_LogPriority, const char*) {}

bool openOutput()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

// Whether anything could play sound here: a sound server's socket or a
// sound card. Probing SDL's drivers one by one where there is none costs a
// tenth of a second of start-up, spent mostly inside ALSA.
bool machineMayHaveAudio()
{
    namespace fs = std::filesystem;
    std::error_code error;
    if (std::getenv("PULSE_SERVER") != nullptr)
        return true;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
        const fs::path folder(runtime);
        for (const char* socket : {"pulse/native", "pipewire-0"})
            if (fs::exists(folder / socket, error))
                return true;
    }
    if (fs::exists("/dev/dsp", error))
        return true;
    for (const auto& entry : fs::directory_iterator("/dev/snd", error))
        if (entry.path().filename().string().rfind("pcm", 0) == 0)
            return true;
    return false;
}

// Several players may live at once (tests); the device is opened by the
// first and closed by the last.
int openPlayers = 0;

void acquireOutput()
{
    if (openPlayers++ > 0)
        return;
    SDL_SetMainReady();
    // SDL would turn SIGINT and SIGTERM into events nobody reads, and the
    // game could then not be ended from outside.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_LogSetOutputFunction(discardSdlLog, nullptr);
    // A driver named by the user is tried as asked; otherwise SDL picks one
    // when there is anything to pick from.
    bool opened = false;
    if (std::getenv("SDL_AUDIODRIVER") != nullptr || machineMayHaveAudio()) {
        const QuietStderr quiet;
        opened = openOutput();
    }
    if (!opened) {
        // No sound card, no sound server: play into the void instead.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        opened = openOutput();
        // Only for this opening: a later one probes the machine again.
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    if (!opened) {
        openPlayers = 0;
        throw MediaError(std::string("Cannot open the audio output. ") + SDL_GetError());
    }
}

void releaseOutput()
{
    if (--openPlayers > 0)
        return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace

SoundPlayer::SoundPlayer(QObject* parent)
    : QObject(parent)
{
    acquireOutput();
}

SoundPlayer::~SoundPlayer()
{
    close();
    releaseOutput();
}

void SoundPlayer::close()
{
    if (!chunk_)
        return;
    if (channel_ >= 0 && Mix_GetChunk(channel_) == chunk_)
        Mix_HaltChannel(channel_);
    Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
    channel_ = -1;
}

void SoundPlayer::open(const std::string& fileName)
{
    close();
    fileName_ = fileName;
    const std::string path = workingFolderPath(fileName);

    // Opening the file ourselves gives the system's reason for a failure.
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        throw MediaError("Cannot open sound file \"" + path + "\". " + std::strerror(errno));
    SDL_RWops* stream = SDL_RWFromFP(file, SDL_TRUE);
    if (!stream) {
        std::fclose(file);
        throw MediaError("Cannot open sound file \"" + path + "\". " + SDL_GetError());
    }
    // Mix_LoadWAV_RW closes the stream in every case.
    chunk_ = Mix_LoadWAV_RW(stream, 1);
    if (!chunk_)
        throw MediaError("Cannot open sound file \"" + path + "\". " + Mix_GetError());
}

void SoundPlayer::play()
{
    if (!chunk_)
        return;
    channel_ = Mix_PlayChannel(-1, chunk_, 0);
    lastPlayError_ = channel_ < 0 ? Mix_GetError() : "";
}

bool SoundPlayer::isPlaying() const
{
    return chunk_ && channel_ >= 0 && Mix_Playing(channel_) != 0 && Mix_GetChunk(channel_) == chunk_;
}

std::string SoundPlayer::driverName()
{
    const char* name = SDL_GetCurrentAudioDriver();
    return name ? name : "";
}

} // namespace tarvella
