// paint_kit.cpp — small helpers shared by the painters: noise, colours, the tile shape, suits, text.
#include "tools/art/art.h"

#include <QFont>
#include <QHash>
#include <QLinearGradient>

#include <cmath>
#include <cstdint>

// A hash of a lattice point: the same inputs give the same value on every machine.
static double Lattice(int64_t x, int64_t y, int seed)
{
    // The unsigned casts make negative coordinates wrap in a defined way. Adding 1 to the seed
    // keeps seed 0 from dropping out, which would turn point (0, 0) into a hash of 0.
    uint64_t h = (uint64_t)x * 0x9E3779B97F4A7C15ull ^ (uint64_t)y * 0xC2B2AE3D27D4EB4Full ^
                 (uint64_t)(seed + 1) * 0x165667B19E3779F9ull;
    // The shifts carry high bits down, because only the lowest 24 bits reach the result, which
    // runs from 0 to 1 with both ends possible.
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return (double)(h & 0xFFFFFF) / (double)0xFFFFFF;
}

// Keeps 0, 0.5 and 1 in place but flattens the slope at both ends, so neighbouring noise cells
// join without a visible crease.
static double Smooth(double t) { return t * t * (3 - 2 * t); }

// At y = 0.5 the result is the plain average of lattice rows 0 and 1.
double Noise1(double x, int seed) { return Noise2(x, 0.5, seed); }

// Gives unrelated values for neighbouring i, with no blending between them.
double Hash01(int i, int seed) { return Lattice(i, 0, seed); }

double Noise2(double x, double y, int seed)
{
    // Rounding down rather than toward zero keeps the fraction in 0 to 1 for negative input: -0.25
    // lies in cell -1 at 0.75.
    double fx = std::floor(x), fy = std::floor(y);
    int64_t ix = (int64_t)fx, iy = (int64_t)fy;
    double tx = Smooth(x - fx), ty = Smooth(y - fy);
    double a = Lattice(ix, iy, seed), b = Lattice(ix + 1, iy, seed);
    double c = Lattice(ix, iy + 1, seed), d = Lattice(ix + 1, iy + 1, seed);
    // Blends along x on both rows, then along y. The weights add up to 1, so the result stays
    // within 0 to 1.
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

// Dividing by the sum of the weights keeps the result in 0 to 1; three octaves weigh 1 + 0.5 +
// 0.25 = 1.75. `octaves` must be at least 1, or this divides zero by zero.
double Fractal2(double x, double y, int seed, int octaves)
{
    double sum = 0, weight = 1, total = 0;
    for (int i = 0; i < octaves; i++) {
        sum += Noise2(x, y, seed + 17 * i) * weight;
        total += weight;
        weight *= 0.5;
        // A factor slightly off 2 keeps the lattices of successive octaves from lining up, and
        // each octave has its own seed as well.
        x *= 2.03;
        y *= 2.03;
    }
    return sum / total;
}

QColor Mix(const QColor &a, const QColor &b, double t)
{
    // QColor::fromRgbF accepts only 0 to 1, so t is limited first; 1.4 simply gives b.
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

QPolygon OutlinePolygon(int w, int h, bool large)
{
    QPolygon shape;
    // The points use w and h themselves, not w - 1 and h - 1. The bottom right corner is cut by 3,
    // the others by 2, except that a small tile's top edge runs on to w - 1.
    shape << QPoint(0, 2) << QPoint(2, 0) << QPoint(large ? w - 2 : w - 1, 0) << QPoint(w, 2) << QPoint(w, h - 3)
          << QPoint(w - 3, h) << QPoint(2, h) << QPoint(0, h - 2) << QPoint(0, 2);
    return shape;
}

QColor TileInk(int colour)
{
    static const QColor INKS[4] = {QColor(24, 24, 30), QColor(18, 122, 52), QColor(232, 112, 0), QColor(204, 18, 40)};
    // The mask keeps the index inside the table: 5 gives ink 1.
    return INKS[colour & 3];
}

// The suits drawn in a unit square, then scaled into the box.
static QPainterPath UnitSuit(int colour)
{
    QPainterPath path;
    switch (colour & 3) {
    case 0:  // spade
        path.moveTo(0.5, 0.0);
        path.cubicTo(0.36, 0.22, -0.02, 0.38, 0.04, 0.64);
        path.cubicTo(0.10, 0.86, 0.38, 0.86, 0.47, 0.70);
        path.quadTo(0.45, 0.90, 0.30, 1.0);
        path.lineTo(0.70, 1.0);
        path.quadTo(0.55, 0.90, 0.53, 0.70);
        path.cubicTo(0.62, 0.86, 0.90, 0.86, 0.96, 0.64);
        path.cubicTo(1.02, 0.38, 0.64, 0.22, 0.5, 0.0);
        break;
    case 1:  // club
        path.addEllipse(QPointF(0.5, 0.25), 0.22, 0.22);
        path.addEllipse(QPointF(0.25, 0.58), 0.22, 0.22);
        path.addEllipse(QPointF(0.75, 0.58), 0.22, 0.22);
        path.addEllipse(QPointF(0.5, 0.5), 0.15, 0.15);
        path.moveTo(0.47, 0.55);
        path.quadTo(0.45, 0.88, 0.30, 1.0);
        path.lineTo(0.70, 1.0);
        path.quadTo(0.55, 0.88, 0.53, 0.55);
        path.closeSubpath();
        path.setFillRule(Qt::WindingFill);
        break;
    case 2:  // diamond
        path.moveTo(0.5, 0.0);
        path.quadTo(0.68, 0.30, 0.92, 0.5);
        path.quadTo(0.68, 0.70, 0.5, 1.0);
        path.quadTo(0.32, 0.70, 0.08, 0.5);
        path.quadTo(0.32, 0.30, 0.5, 0.0);
        break;
    default:  // heart
        path.moveTo(0.5, 0.26);
        path.cubicTo(0.42, 0.02, 0.04, 0.0, 0.03, 0.32);
        path.cubicTo(0.02, 0.60, 0.36, 0.76, 0.5, 1.0);
        path.cubicTo(0.64, 0.76, 0.98, 0.60, 0.97, 0.32);
        path.cubicTo(0.96, 0.0, 0.58, 0.02, 0.5, 0.26);
        break;
    }
    path.closeSubpath();
    return path;
}

QPainterPath SuitPath(int colour, const QRectF &box)
{
    // Qt applies the last step first, so points are scaled and then moved: (0.5, 1) in a 12 by 12
    // box at (10, 20) lands on (16, 32).
    QTransform t;
    t.translate(box.left(), box.top());
    t.scale(box.width(), box.height());
    return t.map(UnitSuit(colour));
}

// The outline of a text in DejaVu Sans at 100 pixels, made once per text. The font engine shares its
// faces between sizes, so outlines asked for again after other drawing can differ in a few pixels;
// keeping the first keeps every run of the generator the same.
static const QPainterPath &TextShape(const QString &text, bool bold, bool condensed)
{
    // The cache lives as long as the program and has no lock, so calls must stay on one thread.
    // The returned reference points into it and should be used before another text is added, as an
    // insertion may move entries.
    static QHash<QString, QPainterPath> shapes;
    // Bold, uncondensed "N" gets the key "10|N". The text is appended after the arg calls, so a
    // percent sign in it is not taken for a place marker.
    QString key = QString("%1%2|").arg(bold).arg(condensed) + text;
    auto found = shapes.find(key);
    if (found != shapes.end()) return *found;
    QFont font("DejaVu Sans");
    font.setPixelSize(100);
    font.setBold(bold);
    if (condensed) font.setStretch(QFont::Condensed);
    // Hinting would fit the outline to the pixel grid at 100 pixels, which is wrong once it is
    // scaled to another size.
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath path;
    path.addText(0, 0, font, text);
    return *shapes.insert(key, path);
}

void PaintFittedText(QPainter &painter, const QString &text, const QRectF &box, const QColor &colour, bool condensed)
{
    const QPainterPath &path = TextShape(text, true, condensed);
    QRectF shape = path.boundingRect();
    // A text without visible marks, such as a space, would otherwise cause a division by zero
    // below.
    if (shape.isEmpty()) return;
    // Fill the height; narrow the shape when it would be too wide rather than making it shorter.
    double sy = box.height() / shape.height();
    // An 80 by 80 shape in a box 10 wide and 20 high gets sy = 0.25 and sx = 0.125.
    double sx = std::min(sy, box.width() / shape.width());
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(sx, sy);
    t.translate(-shape.center().x(), -shape.center().y());
    painter.fillPath(t.map(path), colour);
}

void PaintTextLine(QPainter &painter, const QString &text, const QRectF &box, int pixels, bool bold, const QColor &colour,
                   bool centred)
{
    // Only the box's position counts here: text that is too wide runs past the edge instead of
    // being narrowed as in PaintFittedText.
    const QPainterPath &path = TextShape(text, bold, false);
    double scale = pixels / 100.0;
    QRectF shape = path.boundingRect();
    // Baseline so that capitals stand in the middle of the box; left edge at the box or centred.
    double x = centred ? box.center().x() - shape.center().x() * scale : box.left();
    // Capitals in this font are about 0.73 of the pixel size high, so a baseline 0.36 below the
    // centre puts half of them on each side; at 15 pixels that is 5.4.
    double y = box.center().y() + pixels * 0.36;
    QTransform t;
    t.translate(x, y);
    t.scale(scale, scale);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillPath(t.map(path), colour);
    painter.restore();
}

void PaintButtonFace(QPainter &painter, const QRect &rect, bool pressed)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QLinearGradient face(rect.topLeft(), rect.bottomLeft());
    face.setColorAt(0, pressed ? QColor(196, 192, 182) : QColor(252, 250, 244));
    face.setColorAt(1, pressed ? QColor(214, 210, 200) : QColor(222, 217, 205));
    painter.fillRect(rect, face);
    // Pressing swaps the bevel, darker at the top left and lighter at the bottom right, so the
    // face seems to sink.
    QColor light = pressed ? QColor(150, 145, 135) : QColor(255, 255, 255);
    QColor dark = pressed ? QColor(236, 233, 226) : QColor(160, 154, 142);
    QRect inner = rect.adjusted(1, 1, -2, -2);
    painter.setPen(light);
    painter.drawLine(inner.topLeft(), inner.topRight());
    painter.drawLine(inner.topLeft(), inner.bottomLeft());
    painter.setPen(dark);
    painter.drawLine(inner.bottomLeft(), inner.bottomRight());
    painter.drawLine(inner.topRight(), inner.bottomRight());
    painter.setPen(QColor(112, 106, 96));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen makes drawRect cover one pixel more than the rectangle's size each way;
    // shrinking it by one keeps the border inside rect.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

// The callback draws from (0, 0) in units of final pixels and need not know the scale; a pen of
// 0.6 becomes 2.4 canvas pixels.
void PaintSupersampled(QPainter &painter, const QRect &rect, const std::function<void(QPainter &, double w, double h)> &paint)
{
    const int SCALE = 4;
    QImage canvas(rect.size() * SCALE, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(SCALE, SCALE);
    paint(p, rect.width(), rect.height());
    // The painter must finish with the canvas before the image is read.
    p.end();
    // Each final pixel blends about 16 canvas pixels, and untouched areas stay transparent, so
    // what lies beneath shows through.
    painter.drawImage(rect, canvas.scaled(rect.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}
