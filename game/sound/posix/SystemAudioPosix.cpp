// The sound layer's system calls on Linux: dlopen, sound servers' sockets and cards, stderr to /dev/null.
#include "SystemAudio.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace tarvella::audio {

namespace {

// The mixer's run-time name; SDL2 comes in with it as its dependency.
constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

} // namespace

const char* mixerLibraryName()
{
    return kMixerLibrary;
}

void* openMixerLibrary(std::string& error)
{
    // RTLD_NOW resolves the library's undefined symbols during this call, so a broken installation
    // fails here, with a reason to report, and not in the middle of a later call. RTLD_LOCAL keeps
    // its names out of the global scope; they are reached through the handle.
    void* handle = ::dlopen(kMixerLibrary, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        // dlerror() clears its message as it hands it over, so it is called once and the result
        // kept.
        const char* reason = ::dlerror();
        error = reason ? reason : std::string("Cannot load ") + kMixerLibrary;
    }
    return handle;
}

void* findSymbol(void* library, const char* name)
{
    return ::dlsym(library, name);
}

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
    // With the error code, a missing folder gives an empty loop instead of an exception. Control
    // nodes such as controlC0 don't count; pcmC0D0p does.
    for (const auto& entry : fs::directory_iterator("/dev/snd", error))
        if (entry.path().filename().string().rfind("pcm", 0) == 0)
            return true;
    return false;
}

QuietStderr::QuietStderr()
{
    // Text buffered earlier must go out before the descriptor is switched, or it would be dropped
    // too.
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) {
        ::dup2(null, STDERR_FILENO);
        ::close(null);
    }
}

QuietStderr::~QuietStderr()
{
    // Flushed while stderr still points to /dev/null, so leftover chatter doesn't surface after
    // the restore.
    std::fflush(stderr);
    if (saved_ >= 0) {
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
}

} // namespace tarvella::audio
