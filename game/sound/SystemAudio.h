// What the sound layer asks of the operating system: the mixer's library, whether audio may be here, a quiet stderr.
#pragma once

#include <string>

namespace tarvella::audio {

// The mixer's shared library, opened for the rest of the run, or nullptr
// with the system's reason in error.
void* openMixerLibrary(std::string& error);

// A function of the open library, or nullptr.
void* findSymbol(void* library, const char* name);

// The library's name, for messages.
const char* mixerLibraryName();

// Whether anything could play sound here (a sound server or a sound card);
// probing SDL's drivers where there is none costs a tenth of a second.
bool machineMayHaveAudio();

// While it lives, the chatter of the sound drivers on stderr is dropped;
// the player reports its own errors in words.
class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

} // namespace tarvella::audio
