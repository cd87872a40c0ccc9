// art.h — the painters of the art generator: every picture and sound the game loads from resources/.
#pragma once

#include "tools/art/sheet_plan.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <functional>

// ---- Shared painting helpers (paint_kit.cpp) -------------------------------------------------------

// Smooth deterministic noise in 0..1: one and two dimensions, a different field per seed.
double Noise1(double x, int seed);
double Noise2(double x, double y, int seed);
// An even spread in 0..1: a different value for each i.
double Hash01(int i, int seed);
// Several octaves of Noise2 added, still in 0..1.
double Fractal2(double x, double y, int seed, int octaves);
QColor Mix(const QColor &a, const QColor &b, double t);
// The cut-corner shape the game clips tiles with, for a tile of w x h (large tiles cut their top right
// corner one pixel earlier).
QPolygon OutlinePolygon(int w, int h, bool large);
// The ink of a tile colour (0 black, 1 green, 2 orange, 3 red) and its suit sign in box.
QColor TileInk(int colour);
QPainterPath SuitPath(int colour, const QRectF &box);
// Text as a filled shape, scaled to fill box (keeping its proportions within limits) and centred in it.
void PaintFittedText(QPainter &painter, const QString &text, const QRectF &box, const QColor &colour,
                     bool condensed);
// Paints with `paint` on a canvas `scale` times the size of rect (in units of rect's pixels) and
// draws it smoothly reduced into rect: small icons get clean edges.
void PaintSupersampled(QPainter &painter, const QRect &rect, const std::function<void(QPainter &, double w, double h)> &paint);
// One line of text at a height of `pixels`, vertically centred in box, left-aligned or centred.
void PaintTextLine(QPainter &painter, const QString &text, const QRectF &box, int pixels, bool bold, const QColor &colour,
                   bool centred);
// A raised (or pressed) button face filling rect.
void PaintButtonFace(QPainter &painter, const QRect &rect, bool pressed);

// ---- Sheet pieces -------------------------------------------------------------------------------

// A tile (colour 0..3 and number 1..13) or the joker, filling cell; selected tiles have a grey face.
void PaintTile(QPainter &painter, const QRect &cell, int colour, int number, bool selected, bool large);
void PaintJoker(QPainter &painter, const QRect &cell, bool selected, bool large);
// A tile of any size carrying a letter (the logo and the program icon).
void PaintLetterTile(QPainter &painter, const QRect &cell, const QString &letter, const QColor &ink);
// The three landscapes (scene 0, 1, 2), filling area.
void PaintScene(QPainter &painter, const QRectF &area, int scene);
// The plain table strips: 0 brushed metal, 1 and 2 two blues; painted into the sheet's strip region.
void PaintStrip(QImage &sheet, const SheetPlan &plan, int kind);
// The cell outlines of the table, drawn over the background picture.
void PaintCellMarks(QPainter &painter, const QRect &cell, bool large);
void PaintRack(QPainter &painter, const SheetPlan &plan);
void PaintEmptyRackCell(QPainter &painter, const QRect &cell);
void PaintBroom(QPainter &painter, const QRect &rect, bool pressed);
void PaintHourglass(QPainter &painter, const QRect &rect, int frame);
void PaintDrawIcon(QPainter &painter, const QRect &rect, bool taking);
// A computer screen; seatNumber 0 shows the plain screen, 2..4 the number of the seat.
void PaintMonitor(QPainter &painter, const QRect &rect, int seatNumber);
enum { BUTTON_SORT_NUMBER, BUTTON_SORT_COLOUR, BUTTON_CHECK, BUTTON_PLAYED };
void PaintBoardButton(QPainter &painter, const QRect &rect, int kind, bool pressed);

// The table area as the game paints it: the picture, or the plain strip stacked at the row pitch.
QImage ComposeBackground(const QImage &sheet, const SheetPlan &plan, bool plain);

// ---- Whole resources ------------------------------------------------------------------------------

// Sheet 100..105.
QImage MakeSheet(int sheet);
// The six landscapes small, from the large sheets 103, 104, 105.
QImage MakeThumbnails(const QImage largeSheets[3]);
QImage MakeAboutPicture();
// Cursor 61..64 and its hot spot.
QImage MakeCursor(int cursor, QPoint *hotSpot);
QImage MakeIcon(int size);
// Sound 500..507: a complete wave file.
QByteArray MakeSound(int sound);
int SoundRate(int sound);
int SoundSamples(int sound);
