// tile_art.cpp — the tiles: ivory faces with bold numbers and suit signs, the joker, the selected looks.
#include "tools/art/art.h"

#include <QLinearGradient>
#include <QRadialGradient>

// The body of a tile: its face in the tile shape, a thin edge and a little thickness at the bottom.
static void PaintTileBody(QPainter &painter, const QRect &cell, bool selected, bool large)
{
    // Everything down to the matching restore works in coordinates local to the cell, with (0, 0)
    // at its top left. The restore also undoes the clip, pen, brush and render hints, so callers
    // can go on in sheet coordinates.
    painter.save();
    painter.translate(cell.topLeft());
    int w = cell.width(), h = cell.height();
    QPolygon shape = OutlinePolygon(w, h, large);
    QPainterPath body;
    body.addPolygon(shape);
    QLinearGradient face(0, 0, 0, h);
    if (selected) {
        face.setColorAt(0, QColor(214, 217, 224));
        face.setColorAt(1, QColor(168, 173, 184));
    } else {
        face.setColorAt(0, QColor(255, 253, 244));
        face.setColorAt(0.7, QColor(248, 243, 226));
        face.setColorAt(1, QColor(232, 224, 202));
    }
    // Filled without antialiasing so the outline stays hard; smoothed edge pixels would mix with
    // whatever lies under the tile.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillPath(body, face);
    // Thickness: the lowest rows darker, as if the tile stood on its edge.
    int thick = large ? 3 : 2;
    QColor side = selected ? QColor(140, 145, 156) : QColor(214, 202, 172);
    // The clip keeps the side strip and the highlights inside the tile shape, since the strip is a
    // plain rectangle that would otherwise fill the bottom corners.
    painter.setClipPath(body);
    painter.fillRect(QRect(0, h - thick, w, thick), side);
    // A highlight along the top and left, an edge line all round.
    painter.setPen(selected ? QColor(236, 238, 242) : QColor(255, 255, 255));
    painter.drawLine(2, 1, w - 3, 1);
    // Ends at the row just above the side strip, so the highlight does not run into the darker
    // rows.
    painter.drawLine(1, 2, 1, h - thick - 1);
    painter.setClipping(false);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath edge;
    edge.addPolygon(QPolygonF(shape).translated(0, 0));
    QPen pen(selected ? QColor(96, 100, 112) : QColor(150, 138, 110), 1.0);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    QPolygonF inset;
    // Moves each corner half a pixel towards the middle, so that the pen of width 1 covers whole
    // pixels inside the shape. In a cell 30 wide, x = 0 becomes 0.5 and x = 30 becomes 29.5, and
    // the line covers 0..1 and 29..30.
    for (QPoint p : shape) inset << QPointF(p.x() < w / 2 ? p.x() + 0.5 : p.x() - 0.5, p.y() < h / 2 ? p.y() + 0.5 : p.y() - 0.5);
    painter.drawPolygon(inset);
    painter.restore();
}

// Lays the body first, then the number and the suit sign over it, both in the ink of the colour.
// The boxes are fractions of the cell, so one set of proportions serves both layouts.
void PaintTile(QPainter &painter, const QRect &cell, int colour, int number, bool selected, bool large)
{
    PaintTileBody(painter, cell, selected, large);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    double w = cell.width(), h = cell.height();
    // In a 30 by 40 cell the number gets a box of 24 by 16 from y = 4.8 to 20.8, and the suit sign
    // starts at y = 24, so the two do not meet.
    QRectF numberBox(cell.left() + w * 0.10, cell.top() + h * 0.12, w * 0.80, h * 0.40);
    QColor ink = TileInk(colour);
    PaintFittedText(painter, QString::number(number), numberBox, ink, number >= 10);
    double suit = w * 0.40;
    QRectF suitBox(cell.left() + (w - suit) / 2, cell.top() + h * 0.60, suit, suit * 0.95);
    painter.fillPath(SuitPath(colour, suitBox), ink);
    painter.restore();
}

// The joker: a smiling face under a three-pointed cap in the tile colours, with bells.
void PaintJoker(QPainter &painter, const QRect &cell, bool selected, bool large)
{
    // The body restores the painter when it is done, so the translation below has to be made again
    // for the face.
    PaintTileBody(painter, cell, selected, large);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(cell.topLeft());
    double w = cell.width(), h = cell.height();
    // The face radius r depends on the width alone, and the features below are mostly multiples of
    // it, placed from the centre (cx, faceY).
    double cx = w / 2, faceY = h * 0.60, r = w * 0.27;
    // Cap: three points leaning out, in green, red and orange.
    const int capColours[3] = {1, 3, 2};
    const double tipX[3] = {w * 0.14, w * 0.5, w * 0.86};
    const double tipY[3] = {h * 0.20, h * 0.08, h * 0.20};
    for (int i = 0; i < 3; i++) {
        QPainterPath point;
        // The three bases stand side by side, each 0.70 r wide, and span cx - 1.05 r to cx + 1.05
        // r, so the cap is slightly wider than the face.
        double baseL = cx - r * 1.05 + i * r * 0.70, baseR = baseL + r * 0.70;
        point.moveTo(baseL, faceY - r * 0.55);
        // The last term bends the left edge of the outer points towards the middle: +1.5 for the
        // left point, 0 for the centre one, -1.5 for the right one.
        point.quadTo((baseL + tipX[i]) / 2 - (i - 1) * 1.5, (faceY + tipY[i]) / 2, tipX[i], tipY[i]);
        point.quadTo((baseR + tipX[i]) / 2, (faceY + tipY[i]) / 2 + 1, baseR, faceY - r * 0.55);
        point.closeSubpath();
        painter.fillPath(point, TileInk(capColours[i]));
        painter.strokePath(point, QPen(QColor(60, 40, 20, 120), 0.6));
        // Without this the bell would be outlined in whatever pen is current; strokePath above
        // brings its own pen and leaves the painter's alone.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(250, 204, 40));
        painter.drawEllipse(QPointF(tipX[i], tipY[i]), w * 0.06, w * 0.06);
    }
    // Face.
    QRadialGradient skin(QPointF(cx - r * 0.3, faceY - r * 0.3), r * 1.4);
    skin.setColorAt(0, QColor(255, 236, 170));
    skin.setColorAt(1, QColor(246, 186, 70));
    painter.setBrush(skin);
    painter.setPen(QPen(QColor(150, 90, 20), 0.8));
    painter.drawEllipse(QPointF(cx, faceY), r, r);
    // Band of the cap over the forehead.
    painter.setPen(Qt::NoPen);
    painter.setBrush(TileInk(0));
    // Reaches from 0.80 r to 0.42 r above the centre and so hides the cap's bases at 0.55 r. It
    // must come after both the cap and the face.
    painter.drawRoundedRect(QRectF(cx - r * 1.1, faceY - r * 0.80, r * 2.2, r * 0.38), 1.5, 1.5);
    // Eyes and a broad smile, rosy cheeks.
    painter.setBrush(QColor(40, 30, 20));
    // The minimum takes over in cells narrower than about 24.4 pixels, where the eyes would shrink
    // to specks; a width of 30 gives 1.35.
    double eye = std::max(1.1, w * 0.045);
    painter.drawEllipse(QPointF(cx - r * 0.38, faceY - r * 0.05), eye, eye * 1.2);
    painter.drawEllipse(QPointF(cx + r * 0.38, faceY - r * 0.05), eye, eye * 1.2);
    painter.setBrush(QColor(240, 110, 90, 150));
    painter.drawEllipse(QPointF(cx - r * 0.62, faceY + r * 0.30), r * 0.18, r * 0.13);
    painter.drawEllipse(QPointF(cx + r * 0.62, faceY + r * 0.30), r * 0.18, r * 0.13);
    QPainterPath smile;
    // Out along a deep curve and back along a flatter one, which encloses a crescent. At the
    // middle it runs from 0.36 r to 0.585 r below the centre of the face.
    smile.moveTo(cx - r * 0.50, faceY + r * 0.22);
    smile.quadTo(cx, faceY + r * 0.95, cx + r * 0.50, faceY + r * 0.22);
    smile.quadTo(cx, faceY + r * 0.50, cx - r * 0.50, faceY + r * 0.22);
    painter.fillPath(smile, QColor(150, 30, 30));
    // A ruff under the chin.
    painter.setBrush(QColor(255, 255, 255));
    painter.setPen(QPen(QColor(140, 120, 90), 0.6));
    // Neighbours are 0.42 r apart and 0.52 r wide, so they overlap into one frill, which covers
    // the lowest edge of the chin.
    for (int i = -2; i <= 2; i++)
        painter.drawEllipse(QPointF(cx + i * r * 0.42, faceY + r * 1.12), r * 0.26, r * 0.17);
    painter.restore();
}

// A plain tile in the large shape with a letter for its face. The ink comes from the caller
// instead of from a tile colour, and no suit sign is drawn, so the letter's box can be taller than
// a number's.
void PaintLetterTile(QPainter &painter, const QRect &cell, const QString &letter, const QColor &ink)
{
    PaintTileBody(painter, cell, false, true);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QRectF box(cell.left() + cell.width() * 0.16, cell.top() + cell.height() * 0.18, cell.width() * 0.68,
               cell.height() * 0.58);
    PaintFittedText(painter, letter, box, ink, false);
    painter.restore();
}
