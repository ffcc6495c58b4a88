// Opens, plays and stops sound cues on SDL2_mixer, and closes an idle output.
#include "SoundPlayer.h"

#include "AudioLibrary.h"
#include "MediaError.h"
#include "SoundFileHeader.h"
#include "SystemAudio.h"
#include "WholeFile.h"
#include "WorkingFolder.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>

#include <algorithm>
#include <cstdlib>

namespace tarvella {

namespace {

void discardSdlLog(void*, int, SDL_LogPriority, const char*) {}

// A decoded cue on the mixer, freed once it is silent.
struct Cue {
    unsigned id;
    int channel;
    Mix_Chunk* chunk;
};

// The process's one audio output, shared by every player (tests have
// several); touched only on the user-interface thread.
struct Output {
    const AudioLibrary* sdl = nullptr;
    bool open = false;
    std::vector<Cue> cues;
    unsigned lastCueId = 0;
} output;

bool tryOpen(const AudioLibrary& sdl)
{
    if (sdl.InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (sdl.OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        sdl.QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

void closeOutputIfSilent();

// Called by the mixer when a channel ends, on SDL's audio thread (or inside
// a halt on this one): the output is closed later, on the UI thread.
void SDLCALL channelFinished(int)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &closeOutputIfSilent, Qt::QueuedConnection);
}

// Opens the output unless it is open; "" or the reason it cannot be.
std::string openOutput()
{
    if (output.open)
        return {};
    std::string error;
    const AudioLibrary* sdl = audioLibrary(error);
    if (sdl == nullptr)
        return error;
    sdl->SetMainReady();
    // SDL would turn SIGINT and SIGTERM into events nobody reads, and the
    // game could then not be ended from outside.
    sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdl->LogSetOutputFunction(discardSdlLog, nullptr);
    // A driver named by the user is tried as asked; otherwise SDL picks one
    // when there is anything to pick from.
    bool opened = false;
    if (std::getenv("SDL_AUDIODRIVER") != nullptr || audio::machineMayHaveAudio()) {
        const audio::QuietStderr quiet;
        opened = tryOpen(*sdl);
    }
    if (!opened) {
        // No sound card, no sound server: play into the void instead.
        sdl->SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        opened = tryOpen(*sdl);
        // Only for this opening: the next one probes the machine again.
        sdl->ResetHint(SDL_HINT_AUDIODRIVER);
    }
    if (!opened)
        return std::string("Cannot open the audio output. ") + sdl->GetError();
    sdl->ChannelFinished(channelFinished);
    output.sdl = sdl;
    output.open = true;
    return {};
}

bool sounds(const Cue& cue)
{
    const AudioLibrary& sdl = *output.sdl;
    return sdl.Playing(cue.channel) != 0 && sdl.GetChunk(cue.channel) == cue.chunk;
}

void freeSilentCues()
{
    if (!output.open)
        return;
    auto silent = std::stable_partition(output.cues.begin(), output.cues.end(), sounds);
    for (auto cue = silent; cue != output.cues.end(); ++cue)
        output.sdl->FreeChunk(cue->chunk);
    output.cues.erase(silent, output.cues.end());
}

// Closing the output ends SDL's audio thread and the sound server's stream:
// idle, the game wakes nothing up.
void closeOutputIfSilent()
{
    freeSilentCues();
    if (!output.open || !output.cues.empty())
        return;
    output.sdl->CloseAudio();
    output.sdl->QuitSubSystem(SDL_INIT_AUDIO);
    output.open = false;
}

// After the current event: a cue that follows at once keeps the output.
void closeOutputSoon()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &closeOutputIfSilent, Qt::QueuedConnection);
    else
        closeOutputIfSilent();
}

const Cue* findCue(unsigned id)
{
    if (!output.open || id == 0)
        return nullptr;
    const auto cue = std::find_if(output.cues.begin(), output.cues.end(), [id](const Cue& c) { return c.id == id; });
    return cue == output.cues.end() ? nullptr : &*cue;
}

// The whole file, read from its start.
} // namespace

SoundPlayer::SoundPlayer(QObject* parent)
    : QObject(parent)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

bool SoundPlayer::eventFilter(QObject* watched, QEvent* event)
{
    // A press is the earliest sign that a cue may follow: its click comes a
    // tenth of a second or so later, time for most of the load.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) {
        loadInBackground();
        QCoreApplication::instance()->removeEventFilter(this);
    }
    return QObject::eventFilter(watched, event);
}

SoundPlayer::~SoundPlayer()
{
    close();
    // The program may be ending: no event loop is left to close the output.
    closeOutputIfSilent();
}

void SoundPlayer::stop()
{
    if (const Cue* cue = findCue(cue_)) {
        if (sounds(*cue))
            output.sdl->HaltChannel(cue->channel);
        freeSilentCues();
        closeOutputSoon();
    }
    cue_ = 0;
}

void SoundPlayer::close()
{
    stop();
    file_.reset();
}

void SoundPlayer::fail(const std::string& russian, const std::string& english)
{
    close();
    throw MediaError(russian, "Cannot open sound file \"" + path_ + "\". " + english);
}

void SoundPlayer::open(const std::string& fileName)
{
    close();
    fileName_ = fileName;
    path_ = workingFolderPath(fileName);

    // Opening the file ourselves gives the system's reason for a failure.
    // Without waiting: a pipe under a cue's name would hold the game until
    // someone wrote to it.
    int openError = 0;
    qb::sys::OpenFile file = qb::sys::OpenFile::open(path_, openError);
    if (!file.isOpen())
        fail(qb::reasonForErrno(openError, qb::Language::Russian), qb::reasonForErrno(openError, qb::Language::English));
    if (const qb::WholeFile kind = qb::checkOpenFile(file); !kind.ok())
        fail(kind.reason(qb::Language::Russian), kind.reason(qb::Language::English));
    file_ = std::make_unique<qb::sys::OpenFile>(std::move(file));
    std::string error;
    if (soundFormatOf(*file_, error) == SoundFormat::Unknown) {
        if (error.empty())
            fail("это не звук WAV или MP3", "Unrecognized audio format");
        fail("файл не прочитан", error);
    }
}

void SoundPlayer::setMuted(bool muted)
{
    if (muted == muted_)
        return;
    muted_ = muted;
    if (muted_)
        stop();
    emit mutedChanged(muted_);
}

void SoundPlayer::play()
{
    if (!file_)
        return;
    stop();
    if (muted_)
        return;
    const qb::WholeFile file = qb::readOpenFile(*file_);
    if (!file.ok())
        fail(file.reason(qb::Language::Russian), file.reason(qb::Language::English));
    const std::string& bytes = file.bytes;

    lastPlayError_ = openOutput();
    if (!lastPlayError_.empty())
        return;
    const AudioLibrary& sdl = *output.sdl;
    SDL_RWops* stream = sdl.RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // Mix_LoadWAV_RW closes the stream in every case.
    Mix_Chunk* chunk = stream ? sdl.LoadWAV_RW(stream, 1) : nullptr;
    if (!chunk) {
        const std::string reason = sdl.GetError();
        closeOutputSoon();
        fail("звук в файле повреждён", reason);
    }
    const int channel = sdl.PlayChannelTimed(-1, chunk, 0, -1);
    if (channel < 0) {
        lastPlayError_ = sdl.GetError();
        sdl.FreeChunk(chunk);
        closeOutputSoon();
        return;
    }
    output.cues.push_back({++output.lastCueId, channel, chunk});
    cue_ = output.lastCueId;
}

bool SoundPlayer::isPlaying() const
{
    const Cue* cue = findCue(cue_);
    return cue && sounds(*cue);
}

void SoundPlayer::loadInBackground()
{
    loadAudioLibraryInBackground();
}

bool SoundPlayer::outputIsOpen()
{
    return output.open;
}

std::string SoundPlayer::driverName()
{
    if (!output.open)
        return {};
    const char* name = output.sdl->GetCurrentAudioDriver();
    return name ? name : "";
}

} // namespace tarvella
