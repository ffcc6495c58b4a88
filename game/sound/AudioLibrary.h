// The SDL2 and SDL2_mixer calls of the sound layer, loaded at run time.
#pragma once

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

namespace tarvella {

// SDL2 and SDL2_mixer, loaded on the first cue rather than at start-up: the
// mixer and the libraries it pulls in cost the game's start-up time and
// memory while the window is not yet up. Only the calls the sound layer
// makes are here.
struct AudioLibrary {
    decltype(&::SDL_SetMainReady) SetMainReady;
    decltype(&::SDL_SetHint) SetHint;
    decltype(&::SDL_SetHintWithPriority) SetHintWithPriority;
    decltype(&::SDL_ResetHint) ResetHint;
    decltype(&::SDL_LogSetOutputFunction) LogSetOutputFunction;
    decltype(&::SDL_InitSubSystem) InitSubSystem;
    decltype(&::SDL_QuitSubSystem) QuitSubSystem;
    decltype(&::SDL_GetError) GetError;
    decltype(&::SDL_GetCurrentAudioDriver) GetCurrentAudioDriver;
    decltype(&::SDL_RWFromConstMem) RWFromConstMem;

    decltype(&::Mix_OpenAudio) OpenAudio;
    decltype(&::Mix_CloseAudio) CloseAudio;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&::Mix_FreeChunk) FreeChunk;
    decltype(&::Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&::Mix_HaltChannel) HaltChannel;
    decltype(&::Mix_Playing) Playing;
    decltype(&::Mix_GetChunk) GetChunk;
    decltype(&::Mix_ChannelFinished) ChannelFinished;
};

// The library, loaded on the first call and kept for the rest of the run;
// nullptr when it cannot be loaded, with the reason in `error`.
const AudioLibrary* audioLibrary(std::string& error);

// Starts loading the library on a worker thread, once; a later
// audioLibrary() waits for that load instead of starting its own.
void loadAudioLibraryInBackground();

} // namespace tarvella
