// board_art.cpp — the table's cell marks, the plain table strips and the wooden rack with its broom.
#include "tools/art/art.h"

#include <QLinearGradient>

#include <cmath>

void PaintCellMarks(QPainter &painter, const QRect &cell, bool large)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPolygon shape = OutlinePolygon(cell.width(), cell.height(), large).translated(cell.topLeft());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 22));
    painter.drawPolygon(shape);
    // An engraved edge: dark along the top and left, light along the bottom and right.
    int l = cell.left(), t = cell.top(), r = cell.right(), b = cell.bottom();
    painter.setPen(QColor(0, 0, 0, 70));
    painter.drawLine(l + 2, t, r - 2, t);
    painter.drawLine(l, t + 2, l, b - 2);
    painter.setPen(QColor(255, 255, 255, 120));
    painter.drawLine(l + 2, b, r - 2, b);
    painter.drawLine(r, t + 2, r, b - 2);
    painter.restore();
}

// The colour of a strip pixel; y is taken modulo the row pitch, so the copies of the strip stacked
// at that pitch meet without a seam.
static QColor StripColour(int kind, int x, int y, int height)
{
    double v = (double)y / height;
    if (kind == 0) {
        // Brushed metal: fine horizontal grain and a soft sheen down each row.
        double grain = Noise2(x * 0.015, y * 1.0, 41) * 0.6 + Noise2(x * 0.15, y * 1.0, 42) * 0.4;
        double sheen = 0.5 + 0.5 * std::cos((v - 0.35) * 3.1);
        int g = (int)(150 + 50 * sheen + 34 * (grain - 0.5));
        return QColor(g, g + 3, g + 8);
    }
    double cloth = Noise2(x * 0.9, y * 0.9, 43 + kind) - 0.5;
    if (kind == 1) {
        // Deep blue baize.
        double shade = 0.85 + 0.15 * std::sin(v * 3.14159);
        return QColor((int)(22 * shade + 8 * cloth), (int)(58 * shade + 10 * cloth), (int)(140 * shade + 18 * cloth));
    }
    // A lighter, sky-blue lacquer with a gentle gloss.
    double gloss = 0.75 + 0.25 * std::cos((v - 0.3) * 2.6);
    return QColor((int)(52 * gloss + 4 * cloth), (int)(128 * gloss + 6 * cloth), (int)(206 * gloss + 8 * cloth));
}

void PaintStrip(QImage &sheet, const SheetPlan &plan, int kind)
{
    for (int y = 0; y < plan.stripH; y++)
        for (int x = 0; x < plan.pictureW; x++)
            sheet.setPixelColor(x, plan.stripY + y, StripColour(kind, x, y % plan.rowPitch, plan.rowPitch));
    QPainter painter(&sheet);
    bool large = plan.tileW > 30;
    for (int c = 0; c < TABLE_COLUMNS - 1; c++) {
        QRect cell = TableCell(plan, 0, c);
        cell.moveTop(plan.stripCellY);
        PaintCellMarks(painter, cell, large);
        // The same mark one row pitch lower, where the strip's last rows repeat its first.
        if (plan.stripCellY + plan.rowPitch < plan.stripY + plan.stripH) {
            painter.setClipRect(QRect(0, plan.stripY, plan.pictureW, plan.stripH));
            PaintCellMarks(painter, cell.translated(0, plan.rowPitch), large);
            PaintCellMarks(painter, cell.translated(0, -plan.rowPitch), large);
            painter.setClipping(false);
        }
    }
}

// The rack's shelves are plain from top to bottom of a tile so that an empty rack cell (sprite 73,
// a square of the same rows) matches them wherever it is drawn.
static QColor ShelfColour(int y, int height)
{
    double v = (double)y / (height - 1);
    return Mix(QColor(232, 200, 146), QColor(196, 154, 96), v * v);
}

static void PaintShelfRows(QPainter &painter, const QRect &rect)
{
    for (int y = 0; y < rect.height(); y++)
        painter.fillRect(QRect(rect.left(), rect.top() + y, rect.width(), 1), ShelfColour(y, rect.height()));
}

static QColor WoodColour(int x, int y)
{
    double ring = Fractal2(x * 0.004, y * 0.09, 51, 3);
    double grain = 0.5 + 0.5 * std::sin(ring * 40 + x * 0.002);
    return Mix(QColor(120, 70, 34), QColor(164, 104, 56), 0.3 + 0.5 * grain + 0.2 * Noise2(x * 0.3, y * 0.5, 52));
}

void PaintRack(QPainter &painter, const SheetPlan &plan)
{
    QPoint toSheet = plan.rackSheet - plan.rackSlot.topLeft();
    QRect frame(plan.rackSheet, plan.rackSlot.size());
    QImage wood(frame.size(), QImage::Format_RGB32);
    for (int y = 0; y < frame.height(); y++)
        for (int x = 0; x < frame.width(); x++) wood.setPixel(x, y, WoodColour(x, y).rgb());
    painter.drawImage(frame.topLeft(), wood);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A bevelled frame edge.
    painter.setPen(QColor(214, 160, 104));
    painter.drawLine(frame.topLeft(), frame.topRight());
    painter.drawLine(frame.topLeft(), frame.bottomLeft());
    painter.setPen(QColor(70, 38, 16));
    painter.drawLine(frame.bottomLeft(), frame.bottomRight());
    painter.drawLine(frame.topRight(), frame.bottomRight());
    for (int q = 0; q < RACK_SHELVES; q++) {
        QRect first = RackCell(plan, q, 0).translated(toSheet), last = RackCell(plan, q, RACK_PLACES - 1).translated(toSheet);
        QRect shelf(first.left() - 4, first.top(), last.right() + 5 - (first.left() - 4), plan.tileH);
        // A dark groove above, the shelf face, a light lip below.
        painter.setPen(QColor(60, 32, 14));
        painter.drawLine(shelf.left(), shelf.top() - 1, shelf.right(), shelf.top() - 1);
        PaintShelfRows(painter, shelf);
        painter.setPen(QColor(246, 222, 176));
        painter.drawLine(shelf.left() - 1, shelf.bottom() + 1, shelf.right() + 1, shelf.bottom() + 1);
        painter.setPen(QColor(90, 52, 24));
        painter.drawLine(shelf.left() - 1, shelf.top(), shelf.left() - 1, shelf.bottom());
        painter.drawLine(shelf.right() + 1, shelf.top(), shelf.right() + 1, shelf.bottom());
    }
    painter.restore();
    PaintBroom(painter, plan.broomSlot.translated(toSheet), false);
}

void PaintEmptyRackCell(QPainter &painter, const QRect &cell) { PaintShelfRows(painter, cell); }

void PaintBroom(QPainter &painter, const QRect &rect, bool pressed)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (pressed) {
        painter.fillRect(rect, QColor(92, 54, 26));
        painter.setPen(QColor(50, 26, 10));
        painter.drawLine(rect.topLeft(), rect.topRight());
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
        painter.translate(1, 1);
    }
    double w = rect.width(), h = rect.height();
    double cx = rect.left() + w / 2;
    // Handle, a brass band, and a fan of straw.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(150, 40, 30));
    painter.drawRoundedRect(QRectF(cx - 1.5, rect.top() + 2, 3, h * 0.52), 1.5, 1.5);
    painter.setBrush(QColor(230, 190, 70));
    painter.drawRect(QRectF(cx - 3.5, rect.top() + h * 0.52, 7, 3));
    QPainterPath straw;
    straw.moveTo(cx - 3.5, rect.top() + h * 0.52 + 3);
    straw.lineTo(cx + 3.5, rect.top() + h * 0.52 + 3);
    straw.lineTo(rect.left() + w - 1.5, rect.bottom() - 1);
    straw.lineTo(rect.left() + 1.5, rect.bottom() - 1);
    straw.closeSubpath();
    painter.fillPath(straw, QColor(236, 196, 92));
    painter.setPen(QPen(QColor(176, 130, 50), 0.7));
    for (int i = -3; i <= 3; i++)
        painter.drawLine(QPointF(cx + i * 0.8, rect.top() + h * 0.52 + 3),
                         QPointF(cx + i * (w - 3) / 6.5, rect.bottom() - 1));
    painter.restore();
}
