// scene_art.cpp — the three landscapes behind the table: a mountain lake at dawn, a sunny beach, and
// northern lights over a snowy forest.
#include "tools/art/art.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

// A skyline from left to right at height base - amplitude * noise (fractions of the area), closed
// along the bottom of the area.
static QPainterPath Ridge(const QRectF &a, double base, double amplitude, double wavelength, int seed, int octaves)
{
    // The outline samples u from 0 to 1 in 201 points, whatever the area's width, so the two ends
    // land exactly on the left and right edges.
    QPainterPath path;
    path.moveTo(a.left(), a.bottom());
    for (int i = 0; i <= 200; i++) {
        double u = i / 200.0;
        // The noise is centred, so 0.5 gives base itself. With base 0.62 and amplitude 0.06, noise
        // of 1 gives 0.56 and noise of 0 gives 0.68; y grows downwards, so the smaller value is
        // the higher ground.
        double v = base - amplitude * (Fractal2(u / wavelength, 0.3, seed, octaves) - 0.5) * 2;
        path.lineTo(a.left() + u * a.width(), a.top() + v * a.height());
    }
    path.lineTo(a.right(), a.bottom());
    path.closeSubpath();
    return path;
}

// Draws a trunk and four stacked triangles standing on baseY. The top triangle starts at 0.71 of
// height and is 0.38 tall, so the tip ends at 1.09 * height above the foot. The painter is left
// without a pen and with colour as its brush.
static void PaintPine(QPainter &painter, double x, double baseY, double height, const QColor &colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour.darker(130));
    // The trunk is 0.12 * height tall but the lowest tier starts at 0.08, so the foliage painted
    // next covers the trunk's top and no gap shows.
    painter.drawRect(QRectF(x - height * 0.03, baseY - height * 0.12, height * 0.06, height * 0.12));
    painter.setBrush(colour);
    for (int tier = 0; tier < 4; tier++) {
        // Tiers rise by 0.21 of height but are 0.38 tall, so neighbours overlap, while the half
        // width shrinks from 0.26 to 0.11.
        double bottom = baseY - height * (0.08 + tier * 0.21);
        double half = height * (0.26 - tier * 0.05);
        QPolygonF layer;
        layer << QPointF(x - half, bottom) << QPointF(x, bottom - height * 0.38) << QPointF(x + half, bottom);
        painter.drawPolygon(layer);
    }
}

// The gradient ends at bottomAt, a fraction of the area's height, but the whole area is filled.
// Below that point the gradient pads with its last colour, so later layers start from a plain
// background there.
static void PaintSky(QPainter &painter, const QRectF &a, const QColor &top, const QColor &middle, const QColor &bottom,
                     double bottomAt)
{
    QLinearGradient sky(a.topLeft(), QPointF(a.left(), a.top() + a.height() * bottomAt));
    sky.setColorAt(0, top);
    sky.setColorAt(0.6, middle);
    sky.setColorAt(1, bottom);
    painter.fillRect(a, sky);
}

// Fades one colour from alpha at the centre to nothing at radius; any alpha in core is replaced.
// The painter keeps NoPen and the gradient brush afterwards, so callers set a new brush before
// drawing the sun disc and rely on the missing pen.
static void PaintGlow(QPainter &painter, QPointF centre, double radius, const QColor &core, int alpha)
{
    QRadialGradient glow(centre, radius);
    QColor c = core;
    c.setAlpha(alpha);
    glow.setColorAt(0, c);
    // The rim keeps the core's red, green and blue and drops just the alpha, so the glow thins out
    // without shifting towards another colour.
    c.setAlpha(0);
    glow.setColorAt(1, c);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, radius, radius);
}

// A mountain skyline: sharp ridged noise, peaks reaching `amplitude` above base (fractions of the
// area's height), closed down to `floor`.
static QPainterPath Mountains(const QRectF &a, double base, double amplitude, double scale, int seed, double floor)
{
    QPainterPath path;
    path.moveTo(a.left(), a.top() + a.height() * floor);
    for (int i = 0; i <= 400; i++) {
        double u = i / 400.0;
        // Folding noise n as 1 - |2n - 1| gives 1 at n = 0.5 and falls in straight slopes on both
        // sides, which makes the crease of a sharp peak. The weights 0.62, 0.28 and 0.10 add up to
        // 1, so noise from 0 to 1 keeps the peaks within amplitude. Seeds up to seed + 2 are used,
        // so ranges need seeds at least three apart to stay unrelated.
        double ridge = 0.62 * (1 - std::fabs(2 * Noise1(u * scale, seed) - 1)) +
                       0.28 * (1 - std::fabs(2 * Noise1(u * scale * 3.1, seed + 1) - 1)) + 0.10 * Noise1(u * scale * 11, seed + 2);
        path.lineTo(a.left() + u * a.width(), a.top() + a.height() * (base - amplitude * ridge));
    }
    path.lineTo(a.right(), a.top() + a.height() * floor);
    path.closeSubpath();
    return path;
}

// Mountain lake at dawn: peach sky, violet ranges with snow, a still lake mirroring them, pines.
static void PaintLake(QPainter &painter, const QRectF &a)
{
    double W = a.width(), H = a.height();
    // One fraction sets where the sky gradient ends, where the land stops, where the water begins
    // and the axis of the reflection, so the shoreline moves as a whole when it changes.
    const double shore = 0.60;
    PaintSky(painter, a, QColor(40, 66, 128), QColor(232, 160, 132), QColor(252, 222, 172), shore);
    QPointF sun(a.left() + W * 0.63, a.top() + H * 0.40);
    PaintGlow(painter, sun, H * 0.60, QColor(255, 230, 170), 200);
    painter.setBrush(QColor(255, 248, 222));
    painter.drawEllipse(sun, H * 0.055, H * 0.055);
    // Land and its mirror image in the lake share one painting routine.
    auto land = [&](QPainter &p) {
        // Layers go from far to near, each covering the foot of the one behind. The routine draws
        // on the painter passed in, so the same shapes can be repeated under a flipped transform.
        QPainterPath far = Mountains(a, 0.42, 0.30, 3.2, 11, shore);
        // The shading starts at 0.12 because that is the highest the far range can reach: base
        // 0.42 less amplitude 0.30. It is in painter coordinates, so it flips along with the shape
        // in the reflection.
        QLinearGradient farShade(0, a.top() + H * 0.12, 0, a.top() + H * shore);
        farShade.setColorAt(0, QColor(112, 104, 162));
        farShade.setColorAt(1, QColor(160, 132, 168));
        p.fillPath(far, farShade);
        // Snow on the peaks: the range above a wavering snow line.
        QPainterPath line;
        // This path covers everything from the top of the area down to a line between 0.19 and
        // 0.245 for noise from 0 to 1. Intersecting it with the range leaves snow on peaks that
        // rise past the line and none on lower ground.
        line.moveTo(a.left(), a.top());
        for (int i = 0; i <= 100; i++)
            line.lineTo(a.left() + W * i / 100.0, a.top() + H * (0.19 + 0.025 * Noise1(i * 0.4, 14) + 0.03 * Noise1(i * 2.7, 15)));
        line.lineTo(a.right(), a.top());
        line.closeSubpath();
        p.fillPath(far.intersected(line), QColor(252, 244, 248));
        QPainterPath mid = Mountains(a, 0.50, 0.16, 4.5, 23, shore);
        p.fillPath(mid, QColor(82, 76, 124));
        // The forest runs 0.005 below the shore, and the pines stand 0.004 below it, so no sliver
        // of sky is left at the waterline. The water painted afterwards hides the excess.
        QPainterPath forest = Mountains(a, 0.575, 0.05, 9.0, 37, shore + 0.005);
        p.fillPath(forest, QColor(38, 62, 60));
        for (int i = 0; i < 70; i++) {
            // Trees are 1/70 apart, about 0.014, and the shift is at most 0.006 for noise up to 1,
            // so the row looks irregular without trees changing places.
            double u = i / 70.0 + 0.006 * Noise1(i, 38);
            double h = H * (0.05 + 0.05 * Noise1(i * 1.7, 39));
            PaintPine(p, a.left() + W * u, a.top() + H * (shore + 0.004), h, QColor(30, 52, 50));
        }
    };
    // The land must come before the water, which cuts it off cleanly at the shore.
    land(painter);
    QRectF lake(a.left(), a.top() + H * shore, W, H * (1 - shore));
    QLinearGradient water(lake.topLeft(), lake.bottomLeft());
    water.setColorAt(0, QColor(236, 184, 150));
    water.setColorAt(0.45, QColor(126, 116, 156));
    water.setColorAt(1, QColor(44, 62, 104));
    painter.fillRect(lake, water);
    painter.save();
    // The clip is set before the flip, while lake still means its place on the picture. It keeps
    // the part of the mirrored land that hangs past the shore from spilling upwards over the real
    // land.
    painter.setClipRect(lake);
    // Together with the scale below, this maps y to 2 * shoreline - y. With the area's top at 0
    // and a height of 100 the shoreline is 60, so a point at 40 lands at 80. The order matters:
    // scaling first would also negate the offset and move the image out of the lake.
    painter.translate(0, 2 * (a.top() + H * shore));
    painter.scale(1, -1);
    // Opacity applies to each drawing call, not to the finished land, so overlapping layers shine
    // through one another a little in the reflection. The restore ends the flip, clip and opacity
    // together.
    painter.setOpacity(0.55);
    land(painter);
    painter.restore();
    // Ripples and the sun's path on the water.
    for (int i = 0; i < 90; i++) {
        double v = Noise1(i * 3.7, 5);
        // Squaring v crowds the ripples towards the far shore, as perspective does: v = 0.5 lands
        // at 0.275 of the lake's depth rather than halfway. Their length grows with v as well, so
        // nearer ones are longer.
        double y = lake.top() + lake.height() * (0.04 + 0.94 * v * v);
        double near = Noise1(i * 1.9, 6);
        // Every third ripple starts between 0.58 and 0.68 of the width, around the sun at 0.63,
        // and is drawn brighter. These form the light path; the others spread over the full width.
        double x = a.left() + W * (i % 3 == 0 ? 0.58 + 0.10 * near : near), len = W * (0.015 + 0.06 * Noise1(i * 2.3, 7)) * (0.5 + v);
        painter.setPen(QPen(QColor(255, 236, 210, i % 3 == 0 ? 150 : 70), 1));
        painter.drawLine(QPointF(x, y), QPointF(x + len, y));
    }
    // Morning mist along the far shore, and a canoe gliding out.
    QLinearGradient mist(QPointF(0, a.top() + H * (shore - 0.05)), QPointF(0, a.top() + H * (shore + 0.05)));
    // Both ends have alpha 0 and the peak of 90 lies at the shoreline, so the band has no visible
    // edge above or below.
    mist.setColorAt(0, QColor(255, 236, 230, 0));
    mist.setColorAt(0.5, QColor(255, 236, 230, 90));
    mist.setColorAt(1, QColor(255, 236, 230, 0));
    painter.fillRect(QRectF(a.left(), a.top() + H * (shore - 0.05), W, H * 0.10), mist);
    // The canoe's place across the picture follows the width, but its parts are measured in
    // heights, so it keeps its shape when the picture's proportions change.
    QPointF canoe(a.left() + W * 0.44, a.top() + H * 0.76);
    painter.setPen(QPen(QColor(255, 236, 210, 120), 1));
    // Three wake lines trail to the left. Each is lower, further back and longer than the one
    // before, growing from 0.07 to 0.09 of the height.
    for (int i = 1; i <= 3; i++)
        painter.drawLine(canoe + QPointF(-H * (0.08 + 0.05 * i), H * (0.012 + 0.008 * i)),
                         canoe + QPointF(-H * (0.02 + 0.04 * i), H * (0.012 + 0.008 * i)));
    painter.setPen(Qt::NoPen);
    QPainterPath hull;
    hull.moveTo(canoe + QPointF(-H * 0.07, -H * 0.006));
    // The control point is not on the curve. With the ends at -0.006 and the control at 0.03, the
    // keel reaches 0.25 * -0.006 * 2 + 0.5 * 0.03 = 0.012 of the height below the canoe point.
    hull.quadTo(canoe + QPointF(0, H * 0.03), canoe + QPointF(H * 0.07, -H * 0.006));
    hull.closeSubpath();
    painter.fillPath(hull, QColor(150, 50, 36));
    painter.setBrush(QColor(40, 36, 50));
    painter.drawEllipse(canoe + QPointF(H * 0.005, -H * 0.032), H * 0.011, H * 0.011);
    painter.drawRoundedRect(QRectF(canoe.x() - H * 0.01, canoe.y() - H * 0.024, H * 0.022, H * 0.024), 2, 2);
    // The lower limit keeps the paddle at least one unit wide on pictures less than 250 high; at
    // 416 the width is about 1.66.
    painter.setPen(QPen(QColor(90, 60, 40), std::max(1.0, H * 0.004)));
    painter.drawLine(canoe + QPointF(-H * 0.02, -H * 0.04), canoe + QPointF(H * 0.035, H * 0.018));
    painter.setPen(Qt::NoPen);
    // Tall pines on the near shores, left and right.
    const double spots[9] = {0.015, 0.05, 0.085, 0.13, 0.84, 0.885, 0.92, 0.955, 0.99};
    for (int i = 0; i < 9; i++) {
        double h = H * (0.30 + 0.16 * Noise1(i * 2.1, 8));
        PaintPine(painter, a.left() + W * spots[i], a.top() + H * (0.96 + 0.03 * Noise1(i, 9)), h, QColor(20, 40, 34));
    }
}

// A sunny beach: blue sky with clouds, a turquoise sea, sand, a palm.
static void PaintBeach(QPainter &painter, const QRectF &a)
{
    double W = a.width(), H = a.height();
    // The sky ends at 0.46, the same value as horizon below; the two have to change together.
    PaintSky(painter, a, QColor(64, 140, 220), QColor(140, 198, 240), QColor(214, 238, 250), 0.46);
    PaintGlow(painter, QPointF(a.left() + W * 0.16, a.top() + H * 0.14), H * 0.35, QColor(255, 250, 210), 220);
    painter.setBrush(QColor(255, 252, 228));
    painter.drawEllipse(QPointF(a.left() + W * 0.16, a.top() + H * 0.14), H * 0.07, H * 0.07);
    painter.setBrush(QColor(255, 255, 255, 200));
    for (int i = 0; i < 6; i++) {
        double cx = a.left() + W * (0.30 + 0.12 * i + 0.05 * Noise1(i, 3)), cy = a.top() + H * (0.12 + 0.12 * Noise1(i, 4));
        // Five half-transparent puffs make a cloud, spaced 0.05 of the height apart and 0.06 in
        // radius. They overlap, so the middle turns denser than the rim, and the odd ones sit
        // higher for a bumpy top.
        for (int j = 0; j < 5; j++)
            painter.drawEllipse(QPointF(cx + (j - 2) * H * 0.05, cy - (j % 2) * H * 0.025), H * 0.06, H * 0.035);
    }
    double horizon = 0.46;
    QRectF sea(a.left(), a.top() + H * horizon, W, H * 0.26);
    QLinearGradient water(sea.topLeft(), sea.bottomLeft());
    water.setColorAt(0, QColor(20, 92, 160));
    water.setColorAt(0.5, QColor(24, 150, 180));
    water.setColorAt(1, QColor(80, 210, 200));
    painter.fillRect(sea, water);
    painter.setPen(QPen(QColor(255, 255, 255, 110), 1));
    for (int i = 0; i < 60; i++) {
        double v = Noise1(i * 4.1, 9);
        // As on the lake, the square gathers the glints near the horizon, and their length grows
        // from 0.01 to 0.05 of the width as v goes from 0 to 1.
        double y = sea.top() + sea.height() * v * v;
        double x = a.left() + W * Noise1(i * 1.3, 10), len = W * 0.02 * (0.5 + v * 2);
        painter.drawLine(QPointF(x, y), QPointF(x + len, y));
    }
    // Sand with a wet edge and foam.
    QPainterPath sand;
    sand.moveTo(a.left(), a.bottom());
    for (int i = 0; i <= 100; i++) {
        double u = i / 100.0;
        // The sine swings the waterline by 0.03 and the centred noise by up to 0.01, so it stays
        // between 0.66 and 0.74 of the height.
        sand.lineTo(a.left() + u * W, a.top() + H * (0.70 + 0.03 * std::sin(u * 9) + 0.02 * (Noise1(u * 8, 12) - 0.5)));
    }
    sand.lineTo(a.right(), a.bottom());
    sand.closeSubpath();
    QLinearGradient dune(QPointF(0, a.top() + H * 0.68), QPointF(0, a.bottom()));
    dune.setColorAt(0, QColor(236, 214, 164));
    dune.setColorAt(1, QColor(246, 228, 186));
    // drawPath fills with the brush and strokes with the pen in one call, so this wide white pen
    // is what makes the foam along the sand's edge.
    painter.setPen(QPen(QColor(255, 255, 255, 220), 3));
    painter.setBrush(dune);
    painter.drawPath(sand);
    // A sailing boat far out, two gulls, a striped sunshade with a towel on the sand.
    QPointF boat(a.left() + W * 0.38, a.top() + H * 0.53);
    QPolygonF hull, sail, jib;
    hull << boat + QPointF(-H * 0.04, 0) << boat + QPointF(H * 0.04, 0) << boat + QPointF(H * 0.028, H * 0.018)
         << boat + QPointF(-H * 0.028, H * 0.018);
    sail << boat + QPointF(0, -H * 0.005) << boat + QPointF(0, -H * 0.11) << boat + QPointF(H * 0.035, -H * 0.005);
    jib << boat + QPointF(-H * 0.004, -H * 0.09) << boat + QPointF(-H * 0.004, -H * 0.005) << boat + QPointF(-H * 0.03, -H * 0.005);
    painter.setBrush(QColor(150, 60, 40));
    painter.drawPolygon(hull);
    painter.setBrush(QColor(255, 255, 250));
    painter.drawPolygon(sail);
    painter.setBrush(QColor(236, 90, 70));
    painter.drawPolygon(jib);
    // The wings are open curves, but drawPath would still fill the space inside them; without this
    // the gulls would be filled in the jib's colour.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(60, 70, 90), std::max(1.0, H * 0.004), Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 2; i++) {
        QPointF gull(a.left() + W * (0.56 + 0.05 * i), a.top() + H * (0.24 + 0.05 * i));
        // The second gull is smaller, 0.027 against 0.035 of the height, and lies lower and
        // further right, so it seems further away.
        double span = H * (0.035 - 0.008 * i);
        QPainterPath wings;
        wings.moveTo(gull + QPointF(-span, -span * 0.3));
        wings.quadTo(gull + QPointF(-span * 0.4, -span * 0.6), gull);
        wings.quadTo(gull + QPointF(span * 0.4, -span * 0.6), gull + QPointF(span, -span * 0.3));
        painter.drawPath(wings);
    }
    painter.setPen(Qt::NoPen);
    QPointF shade(a.left() + W * 0.28, a.top() + H * 0.80);
    painter.setBrush(QColor(120, 100, 80));
    painter.drawRect(QRectF(shade.x() - H * 0.004, shade.y(), H * 0.008, H * 0.14));
    painter.setBrush(QColor(60, 120, 200));
    painter.save();
    // The origin moves to the towel's centre first, so the rotation tilts it in place instead of
    // swinging it around the picture's corner. The save and restore keep the tilt away from the
    // sunshade.
    painter.translate(shade.x() + H * 0.12, shade.y() + H * 0.125);
    painter.rotate(-6);
    painter.drawRoundedRect(QRectF(-H * 0.09, -H * 0.02, H * 0.18, H * 0.04), 2, 2);
    painter.restore();
    for (int i = 0; i < 6; i++) {
        QPainterPath panel;
        // Qt measures arc angles anticlockwise from three o'clock, so 180 is the left end. Six
        // panels of -30 degrees run over the top to 0, the first from 180 to 150, and form the
        // upper half of an ellipse 2r wide and r high.
        double from = 180 - i * 30, r = H * 0.12;
        panel.moveTo(shade);
        panel.arcTo(QRectF(shade.x() - r, shade.y() - r * 0.5, 2 * r, r), from, -30);
        panel.closeSubpath();
        painter.fillPath(panel, i % 2 ? QColor(255, 250, 240) : QColor(226, 60, 60));
    }
    // A palm leaning over the sand at the right.
    QPointF foot(a.left() + W * 0.86, a.top() + H * 0.95), crown(a.left() + W * 0.80, a.top() + H * 0.30);
    QPainterPath trunk;
    trunk.moveTo(foot + QPointF(-H * 0.025, 0));
    // Both sides meet at the crown, so the trunk narrows from 0.05 of the height at the foot to a
    // point. The control points lie right of both ends, which gives the trunk its bend.
    trunk.quadTo(QPointF(a.left() + W * 0.87, a.top() + H * 0.55), crown);
    trunk.quadTo(QPointF(a.left() + W * 0.885, a.top() + H * 0.55), foot + QPointF(H * 0.025, 0));
    trunk.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.fillPath(trunk, QColor(120, 84, 50));
    for (int i = 0; i < 7; i++) {
        // The seven leaves fan from -2.9 to 1.6 radians; y points down, so negative angles point
        // up. The vertical part is flattened to 0.6 and lowered by a quarter of the length: at
        // -1.4 the tip ends about 0.34 * len above the crown.
        double angle = -2.9 + i * 0.75, len = H * 0.30;
        QPointF tip = crown + QPointF(std::cos(angle) * len, std::sin(angle) * len * 0.6 + len * 0.25);
        QPainterPath leaf;
        leaf.moveTo(crown);
        // The midpoint is raised above the straight line to the tip so the leaf arches. The two
        // curves bend 0.08 * len above and below it, and they meet at the crown and the tip,
        // giving a leaf shape.
        QPointF mid = (crown + tip) / 2 + QPointF(0, -len * 0.18);
        leaf.quadTo(mid + QPointF(0, -len * 0.08), tip);
        leaf.quadTo(mid + QPointF(0, len * 0.08), crown);
        painter.fillPath(leaf, i % 2 ? QColor(40, 130, 60) : QColor(30, 104, 50));
    }
}

// Northern lights: a night sky with stars, a moon and green curtains over snowy hills and a dark forest.
static void PaintAurora(QPainter &painter, const QRectF &a)
{
    double W = a.width(), H = a.height();
    PaintSky(painter, a, QColor(6, 10, 30), QColor(16, 32, 70), QColor(30, 62, 100), 0.72);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 220; i++) {
        // Position, size and brightness hash the same index with different seeds, so they vary
        // independently and the sky is the same on every run. The power 1.4 thins the stars
        // towards the hills, and none lie below 0.66.
        double x = a.left() + W * Hash01(i, 20), y = a.top() + H * 0.66 * std::pow(Hash01(i, 21), 1.4);
        // Cubing favours small stars: a hash of 0.5 gives a radius of about 0.46, while the limit
        // is 1.25. Sizes do not scale with the picture.
        double size = 0.35 + 0.9 * std::pow(Hash01(i, 22), 3);
        painter.setBrush(QColor(255, 255, 240, 110 + (int)(140 * Hash01(i, 23))));
        painter.drawEllipse(QPointF(x, y), size, size);
    }
    QPointF moon(a.left() + W * 0.86, a.top() + H * 0.14);
    PaintGlow(painter, moon, H * 0.16, QColor(220, 230, 255), 90);
    // The crescent is cut out as a shape, not covered with sky colour, so the glow stays visible
    // in the dark part. The cutting circle reaches past the disc at the upper right, which leaves
    // the thick side at the lower left.
    QPainterPath disc, bite;
    disc.addEllipse(moon, H * 0.042, H * 0.042);
    bite.addEllipse(moon + QPointF(H * 0.018, -H * 0.010), H * 0.036, H * 0.036);
    painter.fillPath(disc.subtracted(bite), QColor(250, 248, 232));
    // The curtains: thin vertical rays whose brightness follows a wandering band.
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    // There is one ray per unit of width. A width below 1 gives no rays, so the loop and its
    // division by rays are skipped.
    int rays = (int)W;
    for (int i = 0; i < rays; i++) {
        double u = (double)i / rays;
        // The lower edge of the curtain wanders between about 0.07 and 0.41 of the height: 0.24,
        // plus or minus 0.14 from the sine and 0.03 from the noise.
        double band = 0.24 + 0.14 * std::sin(u * 5.5 + 1) + 0.06 * (Noise1(u * 6, 24) - 0.5);
        // The fast noise, squared, makes narrow streaks, and the slow one makes broad bright and
        // dim stretches. The weights 0.6 and 0.4 keep the strength within 1, so the alpha values
        // below stay in range.
        double strength = std::pow(Noise1(u * 60, 25), 2) * 0.6 + 0.4 * Noise1(u * 7, 26);
        double top = band - 0.12 - 0.14 * Noise1(u * 15, 27);
        QLinearGradient ray(QPointF(0, a.top() + H * top), QPointF(0, a.top() + H * (band + 0.06)));
        ray.setColorAt(0, QColor(120, 60, 180, 0));
        ray.setColorAt(0.45, QColor(60, 120, 200, (int)(40 * strength)));
        ray.setColorAt(0.8, QColor(60, 230, 150, (int)(120 * strength)));
        ray.setColorAt(0.93, QColor(150, 255, 190, (int)(170 * strength)));
        ray.setColorAt(1, QColor(80, 255, 170, 0));
        // Rays are half a unit wider than their spacing so that no gaps open between them. In Plus
        // mode the overlaps add light instead of covering what is there.
        painter.fillRect(QRectF(a.left() + u * W, a.top() + H * top, W / rays + 0.5, H * (band + 0.06 - top)), ray);
    }
    // Normal blending has to return before the hills; if colours were still added, the dark trees
    // would brighten the picture instead of standing out as silhouettes.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Far hills with a line of small trees, then drifts of snow in three shades.
    painter.fillPath(Ridge(a, 0.62, 0.06, 0.25, 31, 3), QColor(70, 92, 130));
    for (int i = 0; i < 90; i++) {
        double u = i / 90.0 + 0.008 * Hash01(i, 32);
        // This repeats the height formula of Ridge with the values passed for the far hills, so
        // each tree follows the skyline. Change one and the other must follow. The extra 0.02
        // below sets the foot slightly under the edge.
        double top = 0.62 - 0.06 * (Fractal2(u / 0.25, 0.3, 31, 3) - 0.5) * 2;
        PaintPine(painter, a.left() + W * u, a.top() + H * (top + 0.02), H * (0.04 + 0.03 * Hash01(i, 33)), QColor(26, 40, 62));
    }
    // Listed from far to near: the base moves down the picture and the snow gets lighter, and a
    // later drift paints over the feet of earlier trees.
    const struct { double base, amp, wave; int seed; QColor top, bottom; } drifts[3] = {
        {0.70, 0.04, 0.30, 41, QColor(150, 170, 206), QColor(186, 202, 230)},
        {0.79, 0.04, 0.22, 43, QColor(182, 198, 228), QColor(214, 224, 242)},
        {0.90, 0.03, 0.18, 45, QColor(206, 218, 240), QColor(232, 238, 250)},
    };
    for (int d = 0; d < 3; d++) {
        QPainterPath drift = Ridge(a, drifts[d].base, drifts[d].amp, drifts[d].wave, drifts[d].seed, 3);
        QLinearGradient shade(QPointF(0, a.top() + H * (drifts[d].base - 0.05)), QPointF(0, a.bottom()));
        shade.setColorAt(0, drifts[d].top);
        shade.setColorAt(1, drifts[d].bottom);
        painter.fillPath(drift, shade);
        painter.strokePath(drift, QPen(QColor(240, 246, 255, 150), 1.2));
        // The cabin is painted after its own drift and before the nearer ones. It ends at 0.735 of
        // the height, and the next drift rises no higher than 0.75, so it stays uncovered.
        if (d == 0) {
            // The cabin in a clearing on the first drift, its window lighting the snow.
            QRectF cabin(a.left() + W * 0.48, a.top() + H * 0.66, W * 0.06, H * 0.075);
            // The light on the snow comes before the walls, which then hide its upper half. The
            // glow also removes the pen, so the roof has no outline.
            PaintGlow(painter, QPointF(cabin.center().x(), cabin.bottom()), H * 0.10, QColor(255, 190, 110), 90);
            painter.fillRect(cabin, QColor(78, 44, 30));
            QPolygonF roof;
            roof << QPointF(cabin.left() - W * 0.008, cabin.top()) << QPointF(cabin.center().x(), cabin.top() - H * 0.06)
                 << QPointF(cabin.right() + W * 0.008, cabin.top());
            painter.setBrush(QColor(236, 242, 252));
            painter.drawPolygon(roof);
            PaintGlow(painter, QPointF(cabin.left() + cabin.width() * 0.32, cabin.center().y()), H * 0.06,
                      QColor(255, 200, 100), 160);
            painter.fillRect(QRectF(cabin.left() + cabin.width() * 0.2, cabin.top() + cabin.height() * 0.3,
                                    cabin.width() * 0.24, cabin.height() * 0.3),
                             QColor(255, 214, 120));
            painter.fillRect(QRectF(cabin.left() + cabin.width() * 0.62, cabin.top() + cabin.height() * 0.3,
                                    cabin.width() * 0.22, cabin.height() * 0.7),
                             QColor(60, 32, 20));
        }
        for (int i = 0; i < 12; i++) {
            double u = Hash01(i + 20 * d, 34 + d);
            if (d < 2 && u > 0.40 && u < 0.60) continue;  // the clearing stays open
            // Trees grow towards the viewer: 0.12 to 0.20 of the height on the first drift, 0.28
            // to 0.36 on the last. Skipped positions are not drawn again, so a drift may hold
            // fewer than twelve.
            double size = H * (0.12 + 0.08 * d + 0.08 * Hash01(i, 36 + d));
            double base = drifts[d].base + 0.02 + 0.04 * Hash01(i, 39 + d);
            if (d == 2 && u > 0.15 && u < 0.85) continue;  // only a few big trees at the near edges
            PaintPine(painter, a.left() + W * u, a.top() + H * base, size, QColor(14 + 6 * d, 30 + 4 * d, 36 + 2 * d));
        }
    }
}

// Paints one landscape into area and gives the painter back as it was. Scene 0 is the lake and 1
// the beach; any other number, negative ones included, gives the northern lights.
void PaintScene(QPainter &painter, const QRectF &area, int scene)
{
    painter.save();
    // The scenes draw past their area, such as pines at the side edges and aurora rays above the
    // top. The clip cuts these off, so neighbouring parts of a sheet are not touched.
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (scene == 0) PaintLake(painter, area);
    else if (scene == 1) PaintBeach(painter, area);
    else PaintAurora(painter, area);
    painter.restore();
}
