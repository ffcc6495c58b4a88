// Tells a WAV from an MP3 file by its header, decoding nothing.
#pragma once

#include <string>

namespace qb::sys {
class OpenFile;
}

namespace tarvella {

enum class SoundFormat { Unknown, Wave, Mpeg };

// Tells a sound file by its header, the way a media player opens a file it
// is not yet asked to play: a RIFF/WAVE file with its format chunk, or MPEG
// audio (after an ID3v2 tag, if any) whose first frame header is followed
// by a second one where the first frame says it ends. Nothing is decoded.
// Reads from the start of `file`; a read error leaves its reason in `error`.
SoundFormat soundFormatOf(const qb::sys::OpenFile& file, std::string& error);

} // namespace tarvella
