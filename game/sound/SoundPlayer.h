// The game's one sound channel; its audio output is open only while a cue sounds.
#pragma once

#include <QObject>

#include <memory>
#include <string>
#include <vector>

namespace qb::sys {
class OpenFile;
}

namespace tarvella {

// The game's one sound channel, on SDL2_mixer. One cue is open at a time:
// opening the next closes (and so silences) the previous one.
//
// The audio output is open only while a cue sounds: the first cue opens it,
// and it closes soon after the last cue ends or is stopped, so an idle game
// keeps no audio stream (and no audio thread) running. The mixer itself is
// not loaded at start-up: loading starts in the background at the user's
// first press of a mouse button or key, and the first cue waits for it.
class SoundPlayer : public QObject {
    Q_OBJECT
public:
    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;

    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Closes the open cue, then opens a WAV or MP3 file from the working
    // folder and checks by its header that it holds a sound; nothing is
    // decoded yet. Throws MediaError with the reason in Russian and, in its
    // details, the file and the reason in English; the previous cue stays
    // closed then.
    void open(const std::string& fileName);

    // Decodes the open cue and starts it from its beginning; returns at once.
    // A file that turns out not to decode is a failure to open it: MediaError
    // as from open(), and the cue is closed. A failure of the output itself
    // is kept, not reported: the game goes on without sound.
    void play();

    // Stops the open cue, if any, and closes its file.
    void close();

    // Sound off: cues are still opened and checked as ever, so a step of the
    // game goes exactly as with sound, but play() sounds nothing and opens no
    // output. Turning it off silences a cue that sounds.
    void setMuted(bool muted);
    bool isMuted() const { return muted_; }

    bool isOpen() const { return file_ != nullptr; }
    bool isPlaying() const;
    const std::string& fileName() const { return fileName_; }
    const std::string& lastPlayError() const { return lastPlayError_; }

    // Starts loading the mixer on a worker thread, as the first press does.
    static void loadInBackground();
    // Whether the process has an audio output open right now.
    static bool outputIsOpen();
    // The SDL audio driver of the open output ("alsa", "pulseaudio", "dummy",
    // ...), or "" while no output is open.
    static std::string driverName();

signals:
    // Whoever turned the sound off or on: the key, a dialog.
    void mutedChanged(bool muted);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void stop();
    // Closes the cue and throws MediaError: the reason in Russian and in English.
    [[noreturn]] void fail(const std::string& russian, const std::string& english);

    std::unique_ptr<qb::sys::OpenFile> file_;
    unsigned cue_ = 0; // the cue on the mixer, 0 when none
    std::string fileName_;
    std::string path_;
    std::string lastPlayError_;
    bool muted_ = false;
};

} // namespace tarvella
