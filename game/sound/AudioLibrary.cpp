// Loads SDL2_mixer once, on demand or on a worker thread.
#include "AudioLibrary.h"

#include "SystemAudio.h"

#include <mutex>
#include <thread>

namespace tarvella {

namespace {

AudioLibrary library{};
const AudioLibrary* loaded = nullptr;
std::string loadError;

template <typename Function>
bool bind(void* handle, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(audio::findSymbol(handle, name));
    if (function == nullptr)
        loadError = std::string("Cannot find ") + name + " in " + audio::mixerLibraryName();
    return function != nullptr;
}

void load()
{
    void* handle = audio::openMixerLibrary(loadError);
    if (handle == nullptr)
        return;
    AudioLibrary& l = library;
    const bool complete = bind(handle, "SDL_SetMainReady", l.SetMainReady) && bind(handle, "SDL_SetHint", l.SetHint)
        && bind(handle, "SDL_SetHintWithPriority", l.SetHintWithPriority)
        && bind(handle, "SDL_ResetHint", l.ResetHint)
        && bind(handle, "SDL_LogSetOutputFunction", l.LogSetOutputFunction)
        && bind(handle, "SDL_InitSubSystem", l.InitSubSystem) && bind(handle, "SDL_QuitSubSystem", l.QuitSubSystem)
        && bind(handle, "SDL_GetError", l.GetError)
        && bind(handle, "SDL_GetCurrentAudioDriver", l.GetCurrentAudioDriver)
        && bind(handle, "SDL_RWFromConstMem", l.RWFromConstMem) && bind(handle, "Mix_OpenAudio", l.OpenAudio)
        && bind(handle, "Mix_CloseAudio", l.CloseAudio) && bind(handle, "Mix_LoadWAV_RW", l.LoadWAV_RW)
        && bind(handle, "Mix_FreeChunk", l.FreeChunk) && bind(handle, "Mix_PlayChannelTimed", l.PlayChannelTimed)
        && bind(handle, "Mix_HaltChannel", l.HaltChannel) && bind(handle, "Mix_Playing", l.Playing)
        && bind(handle, "Mix_GetChunk", l.GetChunk) && bind(handle, "Mix_ChannelFinished", l.ChannelFinished);
    // The handle stays open for the rest of the run either way: SDL keeps
    // threads and hints of its own that outlive any one cue.
    if (complete)
        loaded = &library;
}

std::once_flag loadOnce;

// Joined when the program ends: it may end while the load is under way.
struct BackgroundLoad {
    std::thread thread;
    std::once_flag started;
    ~BackgroundLoad()
    {
        if (thread.joinable())
            thread.join();
    }
} backgroundLoad;

} // namespace

const AudioLibrary* audioLibrary(std::string& error)
{
    std::call_once(loadOnce, load);
    if (loaded == nullptr)
        error = loadError;
    return loaded;
}

void loadAudioLibraryInBackground()
{
    std::call_once(backgroundLoad.started, [] {
        backgroundLoad.thread = std::thread([] { std::call_once(loadOnce, load); });
    });
}

} // namespace tarvella
