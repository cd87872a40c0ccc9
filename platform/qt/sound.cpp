// sound.cpp — the eight sounds and the plain beep. A sound is waited for exactly its own length.
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include <map>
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
    QTimer::singleShot((int)ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

enum { FIRST_SOUND = 500, LAST_SOUND = 507 };

// All sounds start loading at the first one played, so the later ones are ready when they come.
QSoundEffect *EffectFor(int sound)
{
    static std::map<int, QSoundEffect *> effects;
    if (effects.empty())
        for (int id = FIRST_SOUND; id <= LAST_SOUND; id++) {
            effects[id] = new QSoundEffect();
            effects[id]->setSource(QUrl("qrc" + ResourcePath("sound", id, ".wav")));
        }
    QSoundEffect *&effect = effects[sound];
    if (!effect) {
        effect = new QSoundEffect();
        effect->setSource(QUrl("qrc" + ResourcePath("sound", sound, ".wav")));
    }
    return effect;
}

}  // namespace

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

// Plays the sound and returns after its length as its header gives it, whether or not an audio
// device took it: without a device Qt reports a sound as playing for ever.
void QtPlayWave(int sound)
{
    QFile file(ResourcePath("sound", sound, ".wav"));
    if (!file.open(QIODevice::ReadOnly)) return;
    QByteArray wave = file.readAll();
    long ms = WaveLengthMs((const unsigned char *)wave.constData(), wave.size());
    if (ms < 0) return;
    QSoundEffect *effect = EffectFor(sound);
    effect->stop();
    effect->play();
    WaitFor(ms);
}

void QtDefaultBeep() { QApplication::beep(); }
