// The sound layer's system calls on Windows: the mixer's DLL beside the program, WASAPI always worth a try.
#include "SystemAudio.h"

#include <windows.h>

namespace tarvella::audio {

namespace {

// Shipped beside the program with SDL2.dll, which it loads in turn.
constexpr const wchar_t* kMixerLibrary = L"SDL2_mixer.dll";
constexpr const wchar_t* kSdlLibrary = L"SDL2.dll";

} // namespace

const char* mixerLibraryName()
{
    return "SDL2_mixer.dll";
}

void* openMixerLibrary(std::string& error)
{
    // Only the program's own folder and the system's: never the current
    // folder, where a teacher's files live.
    HMODULE library = ::LoadLibraryExW(kMixerLibrary, nullptr,
                                       LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (library == nullptr)
        error = "Cannot load SDL2_mixer.dll (Windows error " + std::to_string(::GetLastError()) + ")";
    return reinterpret_cast<void*>(library);
}

void* findSymbol(void* library, const char* name)
{
    // dlsym looks through the library's dependencies too, GetProcAddress
    // only at the DLL's own exports: SDL's calls are SDL2.dll's, which the
    // mixer loaded.
    if (FARPROC function = ::GetProcAddress(static_cast<HMODULE>(library), name))
        return reinterpret_cast<void*>(function);
    if (HMODULE sdl = ::GetModuleHandleW(kSdlLibrary))
        return reinterpret_cast<void*>(::GetProcAddress(sdl, name));
    return nullptr;
}

bool machineMayHaveAudio()
{
    // Windows' audio service answers at once even with no device: SDL's
    // own probe is cheap here.
    return true;
}

// A program with a window has no console whose output could be cluttered.
QuietStderr::QuietStderr() = default;
QuietStderr::~QuietStderr() = default;

} // namespace tarvella::audio
