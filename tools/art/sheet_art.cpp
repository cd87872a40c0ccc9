// sheet_art.cpp — assembles one sprite sheet: background picture, strip, rack, and every sprite.
#include "tools/art/art.h"

static void PaintBackground(QPainter &painter, const SheetPlan &plan, int scene)
{
    PaintScene(painter, QRectF(0, 0, plan.pictureW, plan.pictureH), scene);
    // The layout is read from the tile width: 38 counts as large, 30 as small.
    bool large = plan.tileW > 30;
    painter.save();
    // PaintScene has already restored its own clip, so it is set again here to keep the cell marks
    // inside the picture.
    painter.setClipRect(QRect(0, 0, plan.pictureW, plan.pictureH));
    // The last column is left out and gets no marks; TableCell also sets that column apart by an
    // extra shift.
    for (int r = 0; r < TABLE_ROWS; r++)
        for (int c = 0; c < TABLE_COLUMNS - 1; c++) PaintCellMarks(painter, TableCell(plan, r, c), large);
    painter.restore();
}

static void PaintTiles(QPainter &painter, const SheetPlan &plan)
{
    bool large = plan.tileW > 30;
    QSize tile(plan.tileW, plan.tileH);
    for (int selected = 0; selected < 2; selected++)
        for (int c = 0; c < 4; c++)
            for (int n = 1; n <= 13; n++)
                PaintTile(painter, QRect(TileSprite(plan, c, n, selected), tile), c, n, selected, large);
    PaintJoker(painter, QRect(plan.joker, tile), false, large);
    PaintJoker(painter, QRect(plan.selectedJoker, tile), true, large);
    PaintEmptyRackCell(painter, QRect(plan.emptyRack, tile));
}

static void PaintSideIcons(QPainter &painter, const SheetPlan &plan)
{
    // Frames lie side by side, HOURGLASS_STEP apart, the same spacing SpriteAt uses to find them.
    for (int i = 0; i < HOURGLASS_FRAMES; i++)
        PaintHourglass(painter, QRect(plan.hourglass + QPoint(HOURGLASS_STEP * i, 0), HourglassSize(plan)), i);
    PaintDrawIcon(painter, QRect(plan.drawHand, DrawSize(plan)), false);
    PaintDrawIcon(painter, QRect(plan.drawTake, DrawSize(plan)), true);
    // The four places show screens 0, 2, 3 and 4; number 1 is skipped. SpriteAt finds the first
    // place under code 92 and the others under 180 to 182.
    for (int k = 0; k < 4; k++)
        PaintMonitor(painter, QRect(plan.monitor + QPoint(SCREEN_STEP * k, 0), HourglassSize(plan)), k == 0 ? 0 : k + 1);
    struct Button { QPoint at; int kind; bool pressed; bool wide; };
    const Button buttons[8] = {
        {plan.sortNumber, BUTTON_SORT_NUMBER, false, true},    {plan.sortColour, BUTTON_SORT_COLOUR, false, true},
        {plan.check, BUTTON_CHECK, false, false},              {plan.played, BUTTON_PLAYED, false, false},
        {plan.sortNumberDown, BUTTON_SORT_NUMBER, true, true}, {plan.sortColourDown, BUTTON_SORT_COLOUR, true, true},
        {plan.checkDown, BUTTON_CHECK, true, false},           {plan.playedDown, BUTTON_PLAYED, true, false},
    };
    for (const Button &b : buttons)
        PaintBoardButton(painter, QRect(b.at, b.wide ? WideButtonSize(plan) : NarrowButtonSize(plan)), b.kind, b.pressed);
    // The sprite takes its size from the broom's slot on the board, 20 by 38 in the large layout,
    // so it covers that slot exactly.
    PaintBroom(painter, QRect(plan.broomDown, plan.broomSlot.size()), true);
}

// Sheets 100 to 102 are the small layout and 103 to 105 the large one, with scenes 0 to 2 in each.
// Sheet 104, for instance, is the large beach.
QImage MakeSheet(int sheet)
{
    const SheetPlan &plan = Plan(sheet >= 103 ? PLAN_LARGE : PLAN_SMALL);
    int scene = (sheet - 100) % 3;
    QImage image(plan.sheetWidth, plan.sheetHeight, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the grey fill settles the places that no sprite
    // covers.
    image.fill(QColor(200, 200, 200));
    {
        // The block ends this painter before PaintStrip receives the image itself, since a QImage
        // allows one active painter at a time.
        QPainter painter(&image);
        PaintBackground(painter, plan, scene);
    }
    PaintStrip(image, plan, scene);
    QPainter painter(&image);
    PaintRack(painter, plan);
    // Sprites last: in the small sheet the tiles' first columns lie on the picture's last two.
    PaintTiles(painter, plan);
    PaintSideIcons(painter, plan);
    return image;
}
