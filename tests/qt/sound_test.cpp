// sound_test.cpp — a sound's length comes from its own wave header, whatever else the file holds.
#include "platform/platform.h"
#include "platform/qt/qt_platform.h"

#include <gtest/gtest.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string.h>
#include <string>

namespace {

void Put32(std::string *s, unsigned long v)
{
    // Lowest byte first, as wave files store numbers: 2000 is 0x7D0 and becomes D0 07 00 00.
    for (int i = 0; i < 4; i++) s->push_back((char)((v >> (8 * i)) & 255));
}

void Put16(std::string *s, unsigned v)
{
    s->push_back((char)(v & 255));
    s->push_back((char)(v >> 8));
}

std::string Chunk(const char *id, const std::string &body)
{
    // Exactly four characters are taken, so a short id must bring its own padding, as "fmt " does
    // with its space.
    std::string s(id, 4);
    Put32(&s, body.size());
    s += body;
    // An odd body is followed by a pad byte that the size field does not count. A body of 7 bytes
    // says 7 but takes 16 bytes with its 8-byte header, and a reader that forgets the pad lands
    // one byte early on the next chunk.
    if (body.size() & 1) s.push_back(0);
    return s;
}

std::string Format(unsigned format, unsigned long rate, unsigned channels, unsigned bits)
{
    std::string f;
    Put16(&f, format);
    Put16(&f, channels);
    Put32(&f, rate);
    // Bytes per second, the divisor for the length: 44100 Hz, 2 channels and 16 bits give 176400.
    Put32(&f, rate * channels * bits / 8);
    Put16(&f, channels * bits / 8);
    Put16(&f, bits);
    return Chunk("fmt ", f);
}

std::string Wave(const std::string &chunks)
{
    std::string s = "RIFF";
    // The outer size counts the four letters of "WAVE" and the chunks, but not "RIFF" or the size
    // itself.
    Put32(&s, 4 + chunks.size());
    return s + "WAVE" + chunks;
}

long Length(const std::string &wave) { return WaveLengthMs((const unsigned char *)wave.data(), (long)wave.size()); }

struct WaveCase {
    const char *what;
    std::string wave;
    long ms;
};

TEST(WaveLength, ReadsTheDataSizeOverTheByteRate)
{
    // 779 bytes at 11127 a second last 70.01 ms, so the expected 71 shows that a part of a
    // millisecond is rounded up.
    std::string samples779(779, '\x80');
    std::string samples2000(2000, '\x80');
    // Four bytes a frame for half of 44100 frames: 88200 bytes at 176400 a second are 500 ms.
    std::string stereo16(44100 * 4 / 2, '\0');
    // The header still promises 2000 bytes but only 500 follow it; at 1000 bytes a second the
    // expected length is 500 ms, not 2000.
    std::string dataHeaderLongerThanFile = Chunk("data", samples2000).substr(0, 8 + 500);
    const WaveCase cases[] = {
        {"8-bit mono, rounded up", Wave(Format(1, 11127, 1, 8) + Chunk("data", samples779)), 71},
        {"a whole second", Wave(Format(1, 2000, 1, 8) + Chunk("data", samples2000)), 1000},
        {"16-bit stereo", Wave(Format(1, 44100, 2, 16) + Chunk("data", stereo16)), 500},
        {"other chunks first, one of odd size",
         Wave(Chunk("LIST", std::string(7, 'x')) + Format(1, 2000, 1, 8) + Chunk("data", samples2000)), 1000},
        {"data cut short plays what is there", Wave(Format(1, 1000, 1, 8) + dataHeaderLongerThanFile), 500},
        {"not PCM", Wave(Format(3, 2000, 1, 8) + Chunk("data", samples2000)), -1},
        {"no format before the data", Wave(Chunk("data", samples2000) + Format(1, 2000, 1, 8)), -1},
        {"no data", Wave(Format(1, 2000, 1, 8)), -1},
        {"a zero byte rate", Wave(Format(1, 0, 1, 8) + Chunk("data", samples2000)), -1},
        {"not a wave", "RIFX" + Wave(Format(1, 2000, 1, 8)).substr(4), -1},
        {"a header alone", std::string("RIFF\x04\0\0\0WAVE", 12), -1},
        {"empty", std::string(), -1},
    };
    for (const WaveCase &c : cases) EXPECT_EQ(Length(c.wave), c.ms) << c.what;
}

TEST(WaveLength, AHugeChunkSizeEndsTheSearchInsteadOfReadingPastTheEnd)
{
    std::string chunk = "junk";
    // Sixteen short of 2^32, so adding it to a position in 32 bits would wrap round to an earlier
    // one. Only the 24 bytes of the format chunk really follow.
    Put32(&chunk, 0xFFFFFFF0ul);
    EXPECT_EQ(Length(Wave(chunk + Format(1, 2000, 1, 8))), -1);
}

}  // namespace

namespace {

long ResourceLength(int sound)
{
    QFile file(QString(":/sound%1.wav").arg(sound));
    // -2 keeps a missing resource apart from the -1 that WaveLengthMs gives for bytes it cannot
    // use.
    if (!file.open(QIODevice::ReadOnly)) return -2;
    QByteArray wave = file.readAll();
    return WaveLengthMs((const unsigned char *)wave.constData(), wave.size());
}

TEST(Sounds, EachSoundLastsItsAppointedTime)
{
    const struct { int sound; long ms; } lengths[] = {
        {500, 70}, {501, 30}, {502, 1450}, {503, 2010}, {504, 3580}, {505, 530}, {506, 2110}, {507, 270},
    };
    for (const auto &l : lengths) {
        long ms = ResourceLength(l.sound);
        // The length may stray 5 ms either way: sound 500 passes from 65 to 75 ms.
        EXPECT_GE(ms, l.ms - 5) << "sound " << l.sound;
        EXPECT_LE(ms, l.ms + 5) << "sound " << l.sound;
    }
}

// With or without an audio device, playing returns only once the sound's own length has passed.
TEST(Sounds, PlayingWaitsAtLeastTheSoundsLength)
{
    // The three shortest sounds of the table above, about 370 ms of waiting together.
    for (int sound : {500, 501, 507}) {
        unsigned start = Sys->Milliseconds();
        Sys->PlayWave(sound);
        // The unsigned difference stays right even if the counter wraps between the two readings.
        // One millisecond less is accepted, as the length itself is rounded up.
        EXPECT_GE((long)(Sys->Milliseconds() - start), ResourceLength(sound) - 1) << "sound " << sound;
    }
}

// The sound module is loaded from the build tree only by a program inside it: a folder that merely
// begins with the same letters is another folder, and a missing folder is inside nothing.
TEST(Sounds, OnlyAProgramInTheBuildTreeLooksForTheModuleThere)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // Making build/tests makes build as well; "missing" is deliberately never made. The case
    // "build/tests/../.." begins with the build path but leads to the root, so comparing the text
    // alone would give the wrong answer.
    QDir(root.path()).mkpath("build/tests");
    QDir(root.path()).mkpath("build-other");
    const QString build = root.path() + "/build";
    const struct { QString path; bool inside; } cases[] = {
        {build, true},
        {build + "/tests", true},
        {build + "/tests/../..", false},
        {root.path() + "/build-other", false},
        {root.path() + "/missing", false},
        {"/usr/bin", false},
    };
    for (const auto &c : cases) EXPECT_EQ(QtInFolder(c.path, build), c.inside) << c.path.toStdString();
}

}  // namespace
