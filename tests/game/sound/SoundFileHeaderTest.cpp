// Telling a sound file by its header alone.
#include "GameFixture.h"
#include "SoundFileHeader.h"
#include "SystemFiles.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <memory>

namespace tarvella::testing {
namespace {

// MPEG-2 layer III, 32 kbit/s, 22050 Hz, no padding: 104-byte frames.
const QByteArray kFrameHeader("\xFF\xF3\x40\xC4", 4);
// An MPEG-2 layer III frame holds 72 * bitrate / sample rate bytes: 72 * 32000 / 22050 is 104.49,
// and without padding the fraction is dropped.
constexpr int kFrameLength = 104;

QByteArray frames(int count)
{
    // The filler has no 0xFF in it, so no byte of a frame's body can look like the start of
    // another header.
    QByteArray frame = kFrameHeader + QByteArray(kFrameLength - 4, '\x55');
    return frame.repeated(count);
}

// The size is stored seven bits to a byte, highest first: 300 is 2 * 128 + 44, so its bytes are 0,
// 0, 2, 44. The padding comes after the body and is not counted in that size, so a reader that
// jumps by the size lands on zeros, not on a frame.
QByteArray id3Tag(int bodySize, int padding = 0)
{
    QByteArray tag("ID3\x03\x00\x00", 6);
    for (int shift : {21, 14, 7, 0})
        tag.append(static_cast<char>((bodySize >> shift) & 0x7F));
    return tag + QByteArray(bodySize, 'T') + QByteArray(padding, '\0');
}

QByteArray wavWithListChunkFirst()
{
    QByteArray fmt("fmt \x10\x00\x00\x00\x01\x00\x01\x00\x22\x56\x00\x00\x44\xAC\x00\x00\x02\x00\x10\x00", 24);
    // The stated size 5 leaves out the pad byte; stepping 5 instead of 6 would miss the next chunk
    // by one byte. The literal is split because the "a" would otherwise be read as one more digit
    // of the hex escape.
    QByteArray list("LIST\x05\x00\x00\x00" "abcde\x00", 14); // odd size, padded
    QByteArray data("data\x04\x00\x00\x00\x00\x00\x00\x00", 12);
    // The RIFF size is left at zero, yet the file must count as WAVE: the answer may not hang on
    // that field.
    return QByteArray("RIFF\x00\x00\x00\x00WAVE", 12) + list + fmt + data;
}

class SoundFileHeaderTest : public ::testing::Test {
protected:
    // When the file does not open, `error` is left untouched, so the callers' checks of it also
    // notice a failed open.
    SoundFormat formatOf(const QString& path, std::string& error)
    {
        int openError = 0;
        const qb::sys::OpenFile file = qb::sys::OpenFile::open(path.toStdString(), openError);
        if (!file.isOpen())
            return SoundFormat::Unknown;
        return soundFormatOf(file, error);
    }

    WorkingFolder folder;
};

TEST_F(SoundFileHeaderTest, TellsWaveAndMpegAudioFromAnythingElse)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        SoundFormat format;
    };
    const Case cases[] = {
        {"frames", frames(3), SoundFormat::Mpeg},
        {"one whole frame", frames(1), SoundFormat::Mpeg},
        {"tag then frames", id3Tag(300) + frames(2), SoundFormat::Mpeg},
        {"padded tag then frames", id3Tag(40, 17) + frames(2), SoundFormat::Mpeg},
        {"list chunk before the format", wavWithListChunkFirst(), SoundFormat::Wave},
        {"empty", QByteArray(), SoundFormat::Unknown},
        {"text", QByteArray("Волны шумят у берега.\n"), SoundFormat::Unknown},
        {"a frame header then noise", kFrameHeader + QByteArray(300, 'x'), SoundFormat::Unknown},
        {"a frame cut short", frames(1).left(60), SoundFormat::Unknown},
        {"tag then text", id3Tag(20) + "not audio at all", SoundFormat::Unknown},
        {"tag cut short", id3Tag(300).left(100), SoundFormat::Unknown},
        {"reserved sample rate", QByteArray("\xFF\xF3\x4C\xC4", 4) + frames(2), SoundFormat::Unknown},
        {"RIFF of another kind", QByteArray("RIFF\x10\x00\x00\x00" "AVI LIST", 16), SoundFormat::Unknown},
        {"WAVE without a format chunk", QByteArray("RIFF\x10\x00\x00\x00WAVEdata\x00\x00\x00\x00", 20),
         SoundFormat::Unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.file(QStringLiteral("sound"));
        writeBytes(path, c.bytes);
        // A value set beforehand shows that an unknown format clears the error: only a failed read
        // may leave a reason.
        std::string error = "stale";
        EXPECT_EQ(formatOf(path, error), c.format);
        EXPECT_EQ(error, "");
    }
}

TEST_F(SoundFileHeaderTest, TheGamesOwnSoundsAreRecognised)
{
    const QDir media(QStringLiteral(TARVELLA_MEDIA_DIR));
    const std::pair<const char*, SoundFormat> sounds[] = {
        {"waves.mp3", SoundFormat::Mpeg},
        {"waves.wav", SoundFormat::Wave},
        {"BLAM.wav", SoundFormat::Wave},
        {"ex-phs-7.wav", SoundFormat::Wave},
    };
    for (const auto& [name, format] : sounds) {
        SCOPED_TRACE(name);
        std::string error;
        EXPECT_EQ(formatOf(media.filePath(QString::fromLatin1(name)), error), format);
    }
}

TEST_F(SoundFileHeaderTest, ReadErrorGivesTheSystemsReason)
{
    // A folder can be opened for reading on POSIX but not read, so the failure comes from the read
    // and not from the open.
    QDir(folder.path()).mkdir(QStringLiteral("waves.mp3"));
    std::string error;
    EXPECT_EQ(formatOf(folder.file(QStringLiteral("waves.mp3")), error), SoundFormat::Unknown);
    EXPECT_EQ(error, "Is a directory");
}

} // namespace
} // namespace tarvella::testing
