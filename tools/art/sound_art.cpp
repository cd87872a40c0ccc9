// sound_art.cpp — the eight sound effects, synthesised and written as 8-bit mono PCM wave files.
#include "tools/art/art.h"

#include <cmath>
#include <cstdint>
#include <vector>

struct SoundFormat {
    int id;
    int rate;
    double seconds;
};

static const SoundFormat SOUNDS[8] = {
    {500, 11127, 0.07}, {501, 22254, 0.03}, {502, 7418, 1.45}, {503, 11128, 2.01},
    {504, 11128, 3.58}, {505, 7418, 0.53},  {506, 11128, 2.11}, {507, 22254, 0.27},
};

static const SoundFormat *FindSound(int sound)
{
    for (const SoundFormat &s : SOUNDS)
        if (s.id == sound) return &s;
    return nullptr;
}

int SoundRate(int sound)
{
    const SoundFormat *s = FindSound(sound);
    return s ? s->rate : 0;
}

int SoundSamples(int sound)
{
    const SoundFormat *s = FindSound(sound);
    return s ? (int)std::lround(s->rate * s->seconds) : 0;
}

typedef std::vector<double> Wave;
static const double TAU = 6.283185307179586;

// A repeatable noise source (the same sounds on every run).
struct NoiseSource {
    uint32_t state;
    double Next()
    {
        state = state * 1664525u + 1013904223u;
        return (double)(state >> 8) / (double)(1u << 23) - 1.0;
    }
};

// A note: partials at whole multiples of freq with the given weights, a short attack and an
// exponential decay with time constant `decay` seconds, cut off softly at the note's end.
static void AddNote(Wave &w, int rate, double start, double length, double freq, double amp, double decay,
                    const std::vector<double> &partials, double vibrato = 0)
{
    int first = (int)(start * rate), count = (int)(length * rate);
    double nyquist = rate / 2.0;
    for (int i = 0; i < count && first + i < (int)w.size(); i++) {
        double t = (double)i / rate;
        double env = std::min(1.0, t / 0.006) * std::exp(-t / decay);
        double tail = length - t;
        if (tail < 0.03) env *= tail / 0.03;
        double f = freq * (1 + vibrato * std::sin(TAU * 5.5 * t) * std::min(1.0, t / 0.3));
        double v = 0;
        for (size_t k = 0; k < partials.size(); k++)
            if (f * (k + 1) < nyquist * 0.9) v += partials[k] * std::sin(TAU * f * (k + 1) * t);
        w[first + i] += amp * env * v;
    }
}

// Noise through a one-pole low-pass whose corner moves from lo to hi and back, under an envelope.
static void AddWhoosh(Wave &w, int rate, double start, double length, double lo, double hi, double amp, uint32_t seed)
{
    NoiseSource noise = {seed};
    int first = (int)(start * rate), count = (int)(length * rate);
    double low = 0, band = 0;
    for (int i = 0; i < count && first + i < (int)w.size(); i++) {
        double u = (double)i / count;
        double corner = lo + (hi - lo) * std::sin(u * 3.14159);
        double a = 1 - std::exp(-TAU * corner / rate);
        low += a * (noise.Next() - low);
        band += 0.35 * (low - band);  // a second pole takes off the hiss
        double env = std::sin(u * 3.14159);
        w[first + i] += amp * env * env * (low - band * 0.6);
    }
}

static void Select(Wave &w, int rate)  // a crisp click
{
    AddNote(w, rate, 0, 0.07, 1760, 0.55, 0.012, {1, 0.3});
    AddNote(w, rate, 0, 0.07, 2640, 0.25, 0.006, {1});
    AddWhoosh(w, rate, 0, 0.008, 3000, 5000, 0.5, 7);
}

static void Lay(Wave &w, int rate)  // a soft tap of a tile on the table
{
    AddNote(w, rate, 0, 0.03, 420, 0.7, 0.007, {1, 0.4, 0.15});
    AddWhoosh(w, rate, 0, 0.006, 1500, 4000, 0.6, 11);
}

static void ComputerWins(Wave &w, int rate)  // a falling phrase on a soft mallet
{
    const double notes[5] = {783.99, 659.25, 587.33, 523.25, 392.00};
    const double starts[5] = {0, 0.18, 0.36, 0.54, 0.80};
    for (int i = 0; i < 5; i++)
        AddNote(w, rate, starts[i], i == 4 ? 0.65 : 0.40, notes[i], 0.30, i == 4 ? 0.30 : 0.16, {1, 0.35, 0.1});
}

static void PlayerWins(Wave &w, int rate)  // a little brass fanfare ending on a chord
{
    const std::vector<double> brass = {1, 0.6, 0.4, 0.25, 0.15, 0.08};
    const double notes[4] = {523.25, 659.25, 783.99, 1046.50};
    for (int i = 0; i < 3; i++) AddNote(w, rate, i * 0.14, 0.13, notes[i], 0.18, 0.5, brass);
    AddNote(w, rate, 0.42, 0.22, notes[2], 0.18, 0.5, brass);
    AddNote(w, rate, 0.64, 0.12, notes[2], 0.18, 0.5, brass);
    for (int i = 0; i < 4; i++) AddNote(w, rate, 0.78, 1.23, notes[i], 0.12, 0.55, brass, 0.006);
}

static void Farewell(Wave &w, int rate)  // a slow music-box goodbye
{
    const std::vector<double> box = {1, 0, 0.25, 0, 0.08};
    const double notes[7] = {783.99, 659.25, 698.46, 587.33, 659.25, 523.25, 392.00};
    const double starts[7] = {0, 0.36, 0.72, 1.08, 1.44, 1.80, 2.30};
    for (int i = 0; i < 7; i++) {
        double len = i == 6 ? 1.28 : 0.9;
        AddNote(w, rate, starts[i], len, notes[i], 0.28, i >= 5 ? 0.6 : 0.3, box);
        AddNote(w, rate, starts[i] + 0.12, len - 0.12, notes[i], 0.07, 0.3, box);  // a soft echo
    }
    AddNote(w, rate, 2.30, 1.28, 523.25, 0.14, 0.6, box);
    AddNote(w, rate, 2.30, 1.28, 659.25, 0.12, 0.6, box);
}

static void Joker(Wave &w, int rate)  // a sparkle running up
{
    const double notes[8] = {1046.5, 1318.5, 1568.0, 2093.0, 1760.0, 2637.0, 3136.0, 3520.0};
    for (int i = 0; i < 8; i++) AddNote(w, rate, i * 0.045, 0.53 - i * 0.045, notes[i], 0.16, 0.09, {1, 0.2});
    AddWhoosh(w, rate, 0.05, 0.4, 1500, 3400, 0.08, 23);
}

static void Error(Wave &w, int rate)  // two low buzzes, the second longer and falling
{
    const std::vector<double> buzz = {1, 0.5, 0.33, 0.25, 0.2, 0.16, 0.12, 0.1};
    AddNote(w, rate, 0, 0.45, 138.59, 0.22, 2.0, buzz);
    int start = (int)(0.60 * rate);
    for (int i = start; i < (int)w.size(); i++) {
        double t = (double)(i - start) / rate, len = 1.5;
        if (t >= len) break;
        double f = 123.47 * (1 - 0.12 * t / len);
        double phase = TAU * 123.47 * (t - 0.06 * t * t / len);
        double env = std::min(1.0, t / 0.01) * (1 - t / len);
        double v = 0;
        for (size_t k = 0; k < buzz.size(); k++)
            if (f * (k + 1) < rate * 0.45) v += buzz[k] * std::sin(phase * (k + 1));
        w[i] += 0.22 * env * v;
    }
}

static void DrawTile(Wave &w, int rate)  // tiles shuffling, then one slides out
{
    AddWhoosh(w, rate, 0, 0.27, 400, 3200, 0.9, 31);
    AddWhoosh(w, rate, 0.02, 0.05, 2000, 6000, 0.5, 37);
    AddWhoosh(w, rate, 0.09, 0.05, 2000, 6000, 0.4, 41);
    AddNote(w, rate, 0.23, 0.04, 520, 0.35, 0.008, {1, 0.4});
}

static void AppendWord(QByteArray &out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; i++) out.append((char)((value >> (8 * i)) & 0xFF));
}

static QByteArray WaveFile(const Wave &w, int rate)
{
    uint32_t n = (uint32_t)w.size();
    uint32_t pad = n & 1;  // chunks are padded to an even length
    QByteArray out;
    out.append("RIFF");
    AppendWord(out, 4 + 24 + 8 + n + pad, 4);
    out.append("WAVE");
    out.append("fmt ");
    AppendWord(out, 16, 4);
    AppendWord(out, 1, 2);         // PCM
    AppendWord(out, 1, 2);         // mono
    AppendWord(out, rate, 4);
    AppendWord(out, rate, 4);      // bytes per second
    AppendWord(out, 1, 2);         // bytes per sample frame
    AppendWord(out, 8, 2);         // bits per sample
    out.append("data");
    AppendWord(out, n, 4);
    for (double v : w) {
        double s = std::tanh(v * 1.1);  // soft limit instead of clipping
        int byte = (int)std::lround(128 + 127 * s);
        out.append((char)(uint8_t)(byte < 0 ? 0 : byte > 255 ? 255 : byte));
    }
    if (pad) out.append((char)128);
    return out;
}

QByteArray MakeSound(int sound)
{
    const SoundFormat *format = FindSound(sound);
    if (!format) return QByteArray();
    Wave w(SoundSamples(sound), 0.0);
    void (*paint[8])(Wave &, int) = {Select, Lay, ComputerWins, PlayerWins, Farewell, Joker, Error, DrawTile};
    paint[sound - 500](w, format->rate);
    // Fade the first and last milliseconds so that no sound starts or stops with a click.
    int edge = std::max(1, format->rate / 500);
    for (int i = 0; i < edge && i < (int)w.size(); i++) {
        double g = (double)i / edge;
        w[i] *= g;
        w[w.size() - 1 - i] *= g;
    }
    return WaveFile(w, format->rate);
}
