// sound.cpp — the eight sounds and the plain beep. A sound is waited for exactly its own length.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLibrary>
#include <QTimer>

#include <string.h>

#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_platform.h"

namespace {

unsigned Read16(const unsigned char *p) { return p[0] | (p[1] << 8); }
unsigned long Read32(const unsigned char *p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | ((unsigned long)p[3] << 24);
}

enum { PCM_FORMAT = 1, CHUNK_HEADER = 8, FORMAT_BYTES = 16 };

// Waits ms milliseconds in Qt's event loop: the window keeps painting, input is only queued.
void WaitFor(long ms)
{
    QEventLoop loop;
    QTimer::singleShot((int)(ms > 0 ? ms : 0), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// The program's sounds.
enum { FIRST_SOUND = 500, LAST_SOUND = 507 };

QByteArray SoundUrl(int sound) { return ("qrc" + ResourcePath("sound", sound, ".wav")).toUtf8(); }

// The sound module (sound_output.cpp) and what it offers; all null when it cannot be loaded, and the
// game then goes on in silence with the same waits.
struct SoundModule {
    void (*prepare)(const char *url);
    void (*start)(const char *url);
    int (*hasOutput)();
    bool heard;  // an audio output was there when the module was loaded
};

// Installed, the module lies in lib/games/nubo beside the program's folder (bin, or games in the
// package). Where the build made it is tried only by a program that runs from the build tree, so an
// installed program never loads code from a folder that is not its own.
QStringList ModulePlaces()
{
    QString programFolder = QCoreApplication::applicationDirPath();
    QStringList places = {programFolder + "/../lib/games/nubo/nubo_sound.so"};
    if (QtInFolder(programFolder, QStringLiteral(NUBO_BUILD_DIR))) places << QStringLiteral(NUBO_SOUND_MODULE);
    return places;
}

SoundModule LoadModule()
{
    for (const QString &place : ModulePlaces()) {
        QLibrary library(place);
        SoundModule m = {(void (*)(const char *))library.resolve("NuboPrepareWave"),
                         (void (*)(const char *))library.resolve("NuboStartWave"),
                         (int (*)())library.resolve("NuboHasAudioOutput"), false};
        if (m.prepare && m.start && m.hasOutput) return m;
    }
    return SoundModule{};
}

// Loaded at the first sound; all sounds start loading then, so the later ones are ready when they come.
// With no audio output nothing is loaded or started: there is nothing to hear, and sounds still
// loading would hold up the program's end.
const SoundModule &Module()
{
    static bool loaded;
    static SoundModule module;
    if (!loaded) {
        loaded = true;
        module = LoadModule();
        module.heard = module.hasOutput && module.hasOutput();
        if (module.heard)
            for (int id = FIRST_SOUND; id <= LAST_SOUND; id++) module.prepare(SoundUrl(id).constData());
    }
    return module;
}

}  // namespace

bool QtInFolder(const QString &path, const QString &folder)
{
    QString inner = QDir(path).canonicalPath(), outer = QDir(folder).canonicalPath();
    return !inner.isEmpty() && !outer.isEmpty() && (inner == outer || inner.startsWith(outer + "/"));
}

long WaveLengthMs(const unsigned char *wave, long size)
{
    if (!wave || size < 12 || memcmp(wave, "RIFF", 4) != 0 || memcmp(wave + 8, "WAVE", 4) != 0) return -1;
    unsigned long byteRate = 0;
    bool pcm = false;
    long long at = 12;
    while (at + CHUNK_HEADER <= size) {
        const unsigned char *chunk = wave + at;
        unsigned long length = Read32(chunk + 4);
        long long present = size - (at + CHUNK_HEADER);
        if (memcmp(chunk, "fmt ", 4) == 0) {
            if (length < FORMAT_BYTES || present < FORMAT_BYTES) return -1;
            pcm = Read16(chunk + 8) == PCM_FORMAT;
            byteRate = Read32(chunk + 8 + 8);
        } else if (memcmp(chunk, "data", 4) == 0) {
            if (!pcm || byteRate == 0) return -1;
            // A data chunk cut short plays only the bytes that are there.
            long long bytes = (long long)length < present ? (long long)length : present;
            return (long)((bytes * 1000 + byteRate - 1) / byteRate);
        }
        at += CHUNK_HEADER + (long long)length + (length & 1);  // chunks are padded to even sizes
    }
    return -1;
}

int QtSoundSide()
{
    const SoundModule &module = Module();
    if (!module.hasOutput) return SOUND_SIDE_MISSING;
    return module.heard ? SOUND_SIDE_HEARD : SOUND_SIDE_SILENT;
}

// Plays the sound and returns after its length as its header gives it, counted from the call (the
// module's first load included), whether or not an audio device took it: without a device Qt reports
// a sound as playing for ever. Once the window has gone (the program is ending, the goodbye sound plays
// out behind it) a sound with nothing to hear it is not waited for at all.
void QtPlayWave(int sound)
{
    QElapsedTimer called;
    called.start();
    QFile file(ResourcePath("sound", sound, ".wav"));
    if (!file.open(QIODevice::ReadOnly)) return;
    QByteArray wave = file.readAll();
    long ms = WaveLengthMs((const unsigned char *)wave.constData(), wave.size());
    if (ms < 0) return;
    const SoundModule &module = Module();
    if (module.heard) module.start(SoundUrl(sound).constData());
    // Once the window is gone nobody sees the pacing: a sound nobody hears keeps no one waiting.
    if (QtWindowHidden() && !module.heard) return;
    WaitFor(ms - (long)called.elapsed());
}

void QtDefaultBeep() { QApplication::beep(); }
