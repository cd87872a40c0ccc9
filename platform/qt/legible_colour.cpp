// legible_colour.cpp — text colours kept readable against what they stand on, whatever the desktop's palette.
//
// The game names its text colours (a blue status line, a red clock) for the usual light window. A
// desktop with another palette, a dark or a high-contrast one, puts them on another ground: a colour
// that falls short of the contrast readable text needs is moved towards black or white, whichever
// reads better on that ground, just as far as it takes.
#include <QColor>

#include "platform/qt/qt_platform.h"

#include <math.h>

namespace {

double Linear(double channel) { return channel <= 0.04045 ? channel / 12.92 : pow((channel + 0.055) / 1.055, 2.4); }

double Luminance(const QColor &c)
{
    return 0.2126 * Linear(c.redF()) + 0.7152 * Linear(c.greenF()) + 0.0722 * Linear(c.blueF());
}

QColor Mixed(const QColor &from, const QColor &to, double share)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * share),
                            float(from.greenF() + (to.greenF() - from.greenF()) * share),
                            float(from.blueF() + (to.blueF() - from.blueF()) * share));
}

enum { MIX_STEPS = 64 };

}  // namespace

double ContrastRatio(const QColor &a, const QColor &b)
{
    double la = Luminance(a), lb = Luminance(b);
    return (fmax(la, lb) + 0.05) / (fmin(la, lb) + 0.05);
}

QColor LegibleOn(const QColor &text, const QColor &ground)
{
    if (ContrastRatio(text, ground) >= LEGIBLE_CONTRAST) return text;
    QColor towards = ContrastRatio(Qt::black, ground) >= ContrastRatio(Qt::white, ground) ? QColor(Qt::black) : QColor(Qt::white);
    for (int step = 1; step <= MIX_STEPS; step++) {
        QColor mixed = Mixed(text, towards, double(step) / MIX_STEPS);
        if (ContrastRatio(mixed, ground) >= LEGIBLE_CONTRAST) return mixed;
    }
    return towards;
}
