// sound_output.cpp — the sound module: plays the game's waves on the audio output through Qt Multimedia.
// The program loads it at its first sound (sound.cpp), so starting the game does not load Qt Multimedia
// and the libraries it pulls in.
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QString>
#include <QUrl>

#include <map>
#include <string>

namespace {

QSoundEffect *EffectFor(const char *url)
{
    static std::map<std::string, QSoundEffect *> effects;
    QSoundEffect *&effect = effects[url];
    if (!effect) {
        effect = new QSoundEffect();
        effect->setSource(QUrl(QString::fromUtf8(url)));
    }
    return effect;
}

}  // namespace

// Starts loading the wave at `url`, so that it is ready when it is first played.
extern "C" Q_DECL_EXPORT void NuboPrepareWave(const char *url) { EffectFor(url); }

// Plays the wave at `url` from its start and returns at once.
extern "C" Q_DECL_EXPORT void NuboStartWave(const char *url)
{
    QSoundEffect *effect = EffectFor(url);
    effect->stop();
    effect->play();
}

// 1 when the system has an audio output to play on.
extern "C" Q_DECL_EXPORT int NuboHasAudioOutput() { return !QMediaDevices::audioOutputs().isEmpty(); }
