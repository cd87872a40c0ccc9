// icon_art.cpp — the pictures beside the rack: hourglass frames, draw icons, computer screens, buttons.
#include "tools/art/art.h"

#include <QLinearGradient>

#include <cmath>

// ---- Hourglass ------------------------------------------------------------------------------------

// Half the width of a bulb of the glass at t (0 at the cap, 1 at the neck).
static double BulbHalfWidth(double t) { return 0.9 + 5.1 * (1 - std::pow(t, 1.8)); }

static const double GLASS_TOP = 6.5, GLASS_NECK = 20.0, GLASS_BOTTOM = 33.5, GLASS_X = 15.0;

// The bulb between the cap at capY and the neck, as a closed shape.
static QPainterPath Bulb(double capY)
{
    // The left side is stored from cap to neck and the right side from neck to cap, so joining
    // them walks round the glass without crossing. With capY below the neck the same loop steps
    // upward and gives the lower bulb as a mirror image.
    QPolygonF left, right;
    for (int i = 0; i <= 40; i++) {
        double t = i / 40.0, y = capY + (GLASS_NECK - capY) * t;
        left << QPointF(GLASS_X - BulbHalfWidth(t), y);
        right.prepend(QPointF(GLASS_X + BulbHalfWidth(t), y));
    }
    QPainterPath path;
    path.addPolygon(left + right);
    path.closeSubpath();
    return path;
}

// The fraction t (from the cap) above which a bulb holds `share` of its area next to its neck; for the
// lower bulb the same measure gives the sand's height above its cap.
static double LevelHoldingShare(double share, bool fromNeck)
{
    // The area is summed in 400 thin slices, each measured at its middle, until the wanted share
    // is reached. A share of 0.8 counted from the neck stops at slice 56, so t is 56 / 400 = 0.14
    // and the sand in the upper bulb begins at 6.5 + 13.5 * 0.14, about 8.4.
    const int STEPS = 400;
    double total = 0;
    for (int i = 0; i < STEPS; i++) total += BulbHalfWidth((i + 0.5) / STEPS);
    double sum = 0;
    for (int i = 0; i < STEPS; i++) {
        int k = fromNeck ? STEPS - 1 - i : i;
        sum += BulbHalfWidth((k + 0.5) / STEPS);
        // The far edge of the slice just added is returned: its cap side when counting from the
        // neck, its neck side when counting from the cap.
        if (sum >= share * total) return fromNeck ? (double)k / STEPS : (double)(k + 1) / STEPS;
    }
    // Rounding can leave the sum just short of a share of 1; the bulb then counts as full.
    return fromNeck ? 0 : 1;
}

// Paints from back to front: tinted glass, the sand in both bulbs, the falling stream, then the
// outlines. `fallen` runs from 0 to 1, and the two shares add up to 0.8 whatever its value, so no
// sand appears or vanishes between frames.
static void PaintHourglassGlass(QPainter &p, double fallen)
{
    const QColor sand(232, 178, 70), sandDark(204, 140, 44);
    QPainterPath upper = Bulb(GLASS_TOP), lower = Bulb(GLASS_BOTTOM);
    p.fillPath(upper, QColor(230, 242, 250, 170));
    p.fillPath(lower, QColor(230, 242, 250, 170));
    const double FULL = 0.8;  // the share of a bulb the sand fills
    double topShare = FULL * (1 - fallen), bottomShare = FULL * fallen;
    if (topShare > 0.001) {
        double t = LevelHoldingShare(topShare, true);
        double y = GLASS_TOP + (GLASS_NECK - GLASS_TOP) * t;
        p.save();
        // The heap is drawn across the full width of 30 and takes the curve of the glass only from
        // this clip.
        p.setClipPath(upper);
        QPainterPath heap;  // the surface dips toward the neck as the sand runs out
        heap.moveTo(0, y);
        // A quadratic curve passes halfway between its ends and its control point, so a control
        // point 1.8 lower makes a dip of 0.9 in the middle.
        heap.quadTo(GLASS_X, y + 1.8, 30, y);
        heap.lineTo(30, GLASS_NECK);
        heap.lineTo(0, GLASS_NECK);
        heap.closeSubpath();
        p.fillPath(heap, sand);
        p.restore();
    }
    if (bottomShare > 0.001) {
        double t = LevelHoldingShare(bottomShare, false);
        // Here t counts upward from the lower cap, hence the subtraction. The wide end lies at the
        // bottom, so the same 0.8 share that fills 0.86 of the upper bulb's height reaches only
        // about 0.65 of this one.
        double y = GLASS_BOTTOM - (GLASS_BOTTOM - GLASS_NECK) * t;
        p.save();
        p.setClipPath(lower);
        QPainterPath pile;  // a little cone where the stream lands
        pile.moveTo(0, y + 1.0);
        // The middle of the curve comes out 0.6 above the level y and the sides 1.0 below it.
        pile.quadTo(GLASS_X, y - 2.2, 30, y + 1.0);
        pile.lineTo(30, GLASS_BOTTOM);
        pile.lineTo(0, GLASS_BOTTOM);
        pile.closeSubpath();
        // The gradient starts at the current surface, so the top of the pile is light at every
        // level.
        QLinearGradient shade(0, y, 0, GLASS_BOTTOM);
        shade.setColorAt(0, sand);
        shade.setColorAt(1, sandDark);
        p.fillPath(pile, shade);
        p.restore();
    }
    if (topShare > 0.001) {
        // The stream starts 0.5 above the neck and ends 0.5 above the computed level, just inside
        // the tip of the pile. Changing the pile's curve can open a gap here.
        double landing = GLASS_BOTTOM - (GLASS_BOTTOM - GLASS_NECK) * LevelHoldingShare(bottomShare, false);
        p.fillRect(QRectF(GLASS_X - 0.45, GLASS_NECK - 0.5, 0.9, landing - GLASS_NECK), sand);
    }
    // Glass edge and a highlight.
    p.setPen(QPen(QColor(110, 140, 160), 0.7));
    // Without this the brown brush set for the posts would fill both bulbs and hide the sand.
    p.setBrush(Qt::NoBrush);
    p.drawPath(upper);
    p.drawPath(lower);
    p.setPen(QPen(QColor(255, 255, 255, 200), 0.8));
    // The highlight stays about 1.5 units inside the glass edge at both ends; the next line
    // mirrors it in the lower bulb.
    p.drawLine(QPointF(GLASS_X - 4.2, GLASS_TOP + 2), QPointF(GLASS_X - 3.0, GLASS_TOP + 7));
    p.drawLine(QPointF(GLASS_X - 4.2, GLASS_BOTTOM - 2), QPointF(GLASS_X - 3.0, GLASS_BOTTOM - 7));
}

// `frame` runs from 0 to HOURGLASS_FRAMES - 1, which takes `fallen` from 0.02 to 0.98. Each bulb
// therefore keeps at least a 0.016 share of sand, and the stream shows in every frame.
void PaintHourglass(QPainter &painter, const QRect &rect, int frame)
{
    PaintButtonFace(painter, rect, false);
    // Frame 0 has just been turned; by frame 15 nearly all the sand has run down.
    double fallen = 0.02 + 0.96 * frame / (HOURGLASS_FRAMES - 1);
    // Only the hourglass is supersampled; the button face is already painted at final size, which
    // keeps its one-pixel edges sharp.
    PaintSupersampled(painter, rect, [fallen](QPainter &p, double w, double h) {
        p.scale(w / 30.0, h / 40.0);
        QLinearGradient wood(0, 0, 30, 0);
        wood.setColorAt(0, QColor(120, 66, 30));
        wood.setColorAt(0.5, QColor(176, 110, 56));
        wood.setColorAt(1, QColor(110, 60, 28));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(130, 76, 36));
        // The posts go in before the glass to stand behind it, and their ends at 5 and 35
        // disappear under the caps drawn last.
        p.drawRect(QRectF(6.8, 5, 1.4, 30));
        p.drawRect(QRectF(21.8, 5, 1.4, 30));
        PaintHourglassGlass(p, fallen);
        // PaintHourglassGlass leaves the painter without a brush, so the wood has to be set after
        // it.
        p.setBrush(wood);
        p.drawRoundedRect(QRectF(5, 3, 20, 3.5), 1.2, 1.2);
        p.drawRoundedRect(QRectF(5, 33.5, 20, 3.5), 1.2, 1.2);
    });
}

// ---- Draw icons -------------------------------------------------------------------------------------

static const QColor SKIN(246, 204, 164), SKIN_EDGE(170, 110, 70);

// Draws the tile around the origin after moving there, so it turns about its own centre and the
// gradient turns with it. The painter's pen and brush come back unchanged, which lets the caller
// go on painting skin.
static void PaintTileBack(QPainter &p, const QRectF &tile, double angle)
{
    p.save();
    p.translate(tile.center());
    p.rotate(angle);
    QRectF r(-tile.width() / 2, -tile.height() / 2, tile.width(), tile.height());
    p.setPen(QPen(QColor(120, 110, 90), 0.6));
    p.setBrush(QColor(252, 248, 234));
    p.drawRoundedRect(r, 2, 2);
    QLinearGradient back(r.topLeft(), r.bottomRight());
    back.setColorAt(0, QColor(40, 150, 150));
    back.setColorAt(1, QColor(20, 92, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(back);
    p.drawRoundedRect(r.adjusted(1.6, 1.6, -1.6, -1.6), 1.2, 1.2);
    p.setBrush(QColor(252, 248, 234, 220));
    QPolygonF diamond;
    diamond << QPointF(0, -4.5) << QPointF(3, 0) << QPointF(0, 4.5) << QPointF(-3, 0);
    p.drawPolygon(diamond);
    p.restore();
}

// Leaves the cuff's brush and no pen behind, so the skin colours must be set after this call. The
// cuff covers the top of the sleeve.
static void PaintSleeve(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(52, 96, 170));
    p.drawRoundedRect(QRectF(14, 41, 13, 10), 2, 2);
    p.setBrush(QColor(240, 240, 246));
    p.drawRoundedRect(QRectF(13.5, 39.5, 14, 3), 1.2, 1.2);
}

// Uses the caller's pen and brush; a positive angle turns the finger clockwise.
static void PaintFinger(QPainter &p, QPointF centre, double rx, double ry, double angle)
{
    p.save();
    p.translate(centre);
    p.rotate(angle);
    p.drawEllipse(QPointF(0, 0), rx, ry);
    p.restore();
}

void PaintDrawIcon(QPainter &painter, const QRect &rect, bool taking)
{
    PaintButtonFace(painter, rect, taking);
    PaintSupersampled(painter, rect, [taking](QPainter &p, double w, double h) {
        p.scale(w / 40.0, h / 50.0);
        if (taking) p.translate(0.8, 0.8);
        PaintSleeve(p);
        p.setPen(QPen(SKIN_EDGE, 0.6));
        p.setBrush(SKIN);
        if (!taking) {
            // An open palm offering a tile from the pool.
            p.drawEllipse(QPointF(20.5, 34.5), 11, 6);
            // The tile comes after the palm and before the fingers, so it lies on the one and is
            // held by the others.
            PaintTileBack(p, QRectF(12.5, 9, 16, 22), -8);
            PaintFinger(p, QPointF(9.5, 29.5), 2.6, 5.4, -22);
            // The comparison counts as 0 or 1, which pushes the two middle fingers out: x is 30.5,
            // 31.7, 31.7, 30.5.
            for (int i = 0; i < 4; i++) PaintFinger(p, QPointF(30.5 + (i == 1 || i == 2) * 1.2, 27 + i * 3.1), 3.2, 1.7, -10);
        } else {
            // Fingers closing over the tile, lifting it.
            p.drawEllipse(QPointF(20.5, 35), 9.5, 5.5);
            PaintTileBack(p, QRectF(12, 5, 16, 22), 6);
            p.setPen(QPen(SKIN_EDGE, 0.6));
            p.setBrush(SKIN);
            // The two middle fingertips sit 0.8 higher, giving the row a slight arch.
            for (int i = 0; i < 4; i++) PaintFinger(p, QPointF(14.2 + i * 4.1, 26.5 - (i == 1 || i == 2) * 0.8), 2.2, 4.2, 8);
            PaintFinger(p, QPointF(10, 27), 2.4, 5, -30);
        }
    });
}

// ---- Computer screens --------------------------------------------------------------------------------

void PaintMonitor(QPainter &painter, const QRect &rect, int seatNumber)
{
    // A seat number above 0 is written on the screen; zero or less gives three dots instead.
    PaintButtonFace(painter, rect, false);
    PaintSupersampled(painter, rect, [seatNumber](QPainter &p, double w, double h) {
        p.scale(w / 30.0, h / 40.0);
        QLinearGradient body(0, 4, 0, 24);
        body.setColorAt(0, QColor(84, 90, 104));
        body.setColorAt(1, QColor(44, 48, 58));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 124, 134));
        // The stand is painted before the casing, which covers its top end.
        p.drawRect(QRectF(13, 23, 4, 5));
        p.drawRoundedRect(QRectF(8, 27.5, 14, 2.5), 1.2, 1.2);
        p.setBrush(body);
        p.drawRoundedRect(QRectF(3, 4, 24, 20), 2, 2);
        QLinearGradient glass(0, 6, 0, 21);
        glass.setColorAt(0, QColor(60, 150, 230));
        glass.setColorAt(1, QColor(20, 70, 150));
        p.setBrush(glass);
        p.drawRect(QRectF(5, 6, 20, 15.5));
        p.setBrush(QColor(255, 255, 255, 40));
        QPolygonF shine;
        shine << QPointF(5, 6) << QPointF(15, 6) << QPointF(5, 15);
        p.drawPolygon(shine);
        if (seatNumber > 0) {
            // The box shares its centre with the screen, (15, 13.75), and the digit is drawn after
            // the shine so that it keeps its full colour.
            PaintFittedText(p, QString::number(seatNumber), QRectF(10, 8, 10, 11.5), QColor(255, 255, 255), false);
        } else {
            p.setBrush(QColor(220, 240, 255));
            for (int i = 0; i < 3; i++) p.drawEllipse(QPointF(10 + 5 * i, 13.8), 1.5, 1.5);
        }
        p.setBrush(QColor(200, 202, 208));
        p.drawRoundedRect(QRectF(4, 32.5, 22, 5), 1.2, 1.2);
        p.setBrush(QColor(140, 144, 152));
        for (int row = 0; row < 2; row++)
            for (int k = 0; k < 8; k++) p.drawRect(QRectF(5.5 + k * 2.45, 33.4 + row * 2.0, 1.6, 1.2));
    });
}

// ---- Board buttons -----------------------------------------------------------------------------------

static void PaintMiniTile(QPainter &p, const QRectF &r, int colour, int number)
{
    p.setPen(QPen(QColor(140, 128, 100), 0.5));
    p.setBrush(QColor(255, 251, 238));
    p.drawRoundedRect(r, 1.2, 1.2);
    PaintFittedText(p, QString::number(number), r.adjusted(1.2, 2, -1.2, -2), TileInk(colour), false);
}

// Unlike the other icons this one is not scaled to a fixed space: w and h are the button's own
// pixels, so marks given as fractions grow with the button while margins and pen widths stay the
// same.
void PaintBoardButton(QPainter &painter, const QRect &rect, int kind, bool pressed)
{
    PaintButtonFace(painter, rect, pressed);
    PaintSupersampled(painter, rect, [kind, pressed](QPainter &p, double w, double h) {
        if (pressed) p.translate(0.7, 0.7);
        if (kind == BUTTON_SORT_NUMBER || kind == BUTTON_SORT_COLOUR) {
            // Three tiles, two gaps of 0.5 and margins of 2.5 use up the width: at w = 30 each
            // tile is 8 wide, starting at 2.5, 11 and 19.5 and ending at 27.5.
            double tw = (w - 6) / 3;
            for (int i = 0; i < 3; i++) {
                QRectF tile(2.5 + i * (tw + 0.5), 2.5, tw, h - 5);
                // Sorting by number shows a group, 7 in three inks; sorting by colour shows a run,
                // 2, 3, 4 in one ink.
                if (kind == BUTTON_SORT_NUMBER) PaintMiniTile(p, tile, i == 0 ? 0 : i == 1 ? 2 : 3, 7);
                else PaintMiniTile(p, tile, 3, 2 + i);
            }
        } else if (kind == BUTTON_CHECK) {
            QPainterPath tick;
            tick.moveTo(w * 0.20, h * 0.52);
            tick.lineTo(w * 0.42, h * 0.76);
            tick.lineTo(w * 0.82, h * 0.22);
            p.setPen(QPen(QColor(20, 140, 50), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(tick);
        } else {
            // Every kind not handled above gets the question mark.
            PaintFittedText(p, "?", QRectF(w * 0.25, h * 0.16, w * 0.5, h * 0.68), QColor(30, 70, 170), false);
        }
    });
}
