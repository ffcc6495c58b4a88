#pragma once

#include <QObject>

#include <string>

struct Mix_Chunk;

namespace tarvella {

// The game's one sound channel, on SDL2_mixer. One cue is open at a time:
// opening the next closes (and so silences) the previous one.
class SoundPlayer : public QObject {
    Q_OBJECT
public:
    // Opens the audio output, falling back to SDL's silent "dummy" output
    // when the machine has no usable device. Throws MediaError when even
    // that fails.
    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;

    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Closes the open cue, then loads a WAV or MP3 file from the working
    // folder, waiting until it is decoded. Throws MediaError naming the file
    // and the reason; the previous cue stays closed then.
    void open(const std::string& fileName);

    // Starts the open cue from its beginning and returns at once. A failure
    // to start is kept, not reported: the game goes on without sound.
    void play();

    // Stops and frees the open cue, if any.
    void close();

    bool isOpen() const { return chunk_ != nullptr; }
    bool isPlaying() const;
    const std::string& fileName() const { return fileName_; }
    const std::string& lastPlayError() const { return lastPlayError_; }
    // The SDL audio driver in use ("alsa", "pulseaudio", "dummy", ...).
    static std::string driverName();

private:
    Mix_Chunk* chunk_ = nullptr;
    int channel_ = -1;
    std::string fileName_;
    std::string lastPlayError_;
};

} // namespace tarvella
