// sheet_plan.cpp — the positions of the two sheet arrangements (small and large layout).
#include "tools/art/sheet_plan.h"

// Board rectangles are given as left, top, right, bottom with right and bottom exclusive.
static QRect Slot(int left, int top, int right, int bottom) { return QRect(left, top, right - left, bottom - top); }

static SheetPlan SmallPlan()
{
    SheetPlan p = {};
    p.sheetWidth = 1230, p.sheetHeight = 620;
    p.tileW = 30, p.tileH = 38;
    p.tableLeft = 6, p.tableTop = 5, p.cellPitch = 32, p.rowPitch = 39, p.rowEndShift = 10;
    p.pictureW = 750, p.pictureH = 322;
    p.stripY = 322, p.stripH = 46, p.stripCellY = 324, p.stripBoardTop = 3;
    p.rackSheet = QPoint(0, 372);
    p.rackSlot = Slot(2, 347, 678, 515);
    p.rackLeft = 15, p.rackShelfShift = 2, p.rackTop = 354, p.rackShelfPitch = 40;
    p.broomSlot = Slot(658, 475, 676, 513);
    p.hourglass = QPoint(748, 1);
    p.tiles = QPoint(748, 41), p.tileStepX = 30, p.tileStepY = 39;
    p.selectedY = 197;
    p.emptyRack = QPoint(1138, 80), p.joker = QPoint(1138, 158), p.selectedJoker = QPoint(1138, 314);
    p.sortNumber = QPoint(1139, 197), p.sortColour = QPoint(1139, 217);
    p.check = QPoint(1139, 237), p.played = QPoint(1139, 257);
    p.sortNumberDown = QPoint(1139, 276), p.sortColourDown = QPoint(1139, 296);
    p.checkDown = QPoint(1157, 237), p.playedDown = QPoint(1157, 257);
    p.broomDown = QPoint(1139, 41);
    p.drawHand = QPoint(748, 354), p.drawTake = QPoint(788, 354), p.monitor = QPoint(828, 364);
    p.hourglassSlot = Slot(710, 347, 740, 387);
    p.drawSlot = Slot(701, 403, 741, 453);
    p.playedSlot = Slot(684, 492, 701, 510);
    p.checkSlot = Slot(684, 470, 701, 488);
    p.sortNumberSlot = Slot(710, 492, 741, 510);
    p.sortColourSlot = Slot(710, 470, 741, 488);
    p.statusSlot = Slot(0, 326, 704, 345);
    p.clockSlot = Slot(710, 324, 750, 344);
    return p;
}

static SheetPlan LargePlan()
{
    SheetPlan p = {};
    p.sheetWidth = 1490, p.sheetHeight = 700;
    p.tileW = 38, p.tileH = 48;
    p.tableLeft = 6, p.tableTop = 5, p.cellPitch = 41, p.rowPitch = 51, p.rowEndShift = 10;
    p.pictureW = 954, p.pictureH = 416;
    p.stripY = 421, p.stripH = 58, p.stripCellY = 425, p.stripBoardTop = 1;
    p.rackSheet = QPoint(0, 483);
    p.rackSlot = Slot(2, 446, 876, 663);
    p.rackLeft = 21, p.rackShelfShift = 3, p.rackTop = 455, p.rackShelfPitch = 51;
    p.broomSlot = Slot(856, 623, 876, 661);
    p.hourglass = QPoint(956, 1);
    p.tiles = QPoint(956, 41), p.tileStepX = 38, p.tileStepY = 49;
    p.selectedY = 237;
    p.emptyRack = QPoint(1450, 90), p.joker = QPoint(1450, 188), p.selectedJoker = QPoint(1450, 384);
    p.sortNumber = QPoint(1451, 237), p.sortColour = QPoint(1451, 257);
    p.check = QPoint(1451, 277), p.played = QPoint(1451, 297);
    p.sortNumberDown = QPoint(1451, 317), p.sortColourDown = QPoint(1451, 337);
    p.checkDown = QPoint(1469, 277), p.playedDown = QPoint(1469, 297);
    p.broomDown = QPoint(1451, 41);
    p.drawHand = QPoint(956, 433), p.drawTake = QPoint(996, 433), p.monitor = QPoint(1037, 440);
    p.hourglassSlot = Slot(910, 446, 940, 486);
    p.drawSlot = Slot(901, 512, 941, 562);
    p.playedSlot = Slot(884, 640, 901, 658);
    p.checkSlot = Slot(884, 618, 901, 636);
    p.sortNumberSlot = Slot(910, 640, 941, 658);
    p.sortColourSlot = Slot(910, 618, 941, 636);
    p.statusSlot = Slot(0, 422, 906, 441);
    p.clockSlot = Slot(910, 420, 952, 440);
    return p;
}

const SheetPlan &Plan(int layout)
{
    static const SheetPlan small = SmallPlan();
    static const SheetPlan large = LargePlan();
    return layout == PLAN_LARGE ? large : small;
}

QRect TableCell(const SheetPlan &p, int row, int column)
{
    int left = p.tableLeft + p.cellPitch * column + (column == TABLE_COLUMNS - 1 ? p.rowEndShift : 0);
    return QRect(left, p.tableTop + p.rowPitch * row, p.tileW, p.tileH);
}

QRect RackCell(const SheetPlan &p, int shelf, int place)
{
    return QRect(p.rackLeft - p.rackShelfShift * shelf + p.cellPitch * place, p.rackTop + p.rackShelfPitch * shelf,
                 p.tileW, p.tileH);
}

QPoint TileSprite(const SheetPlan &p, int colour, int number, bool selected)
{
    int y = selected ? p.selectedY : p.tiles.y();
    return QPoint(p.tiles.x() + p.tileStepX * (number - 1), y + p.tileStepY * colour);
}

QSize HourglassSize(const SheetPlan &p) { return p.hourglassSlot.size(); }
QSize DrawSize(const SheetPlan &p) { return p.drawSlot.size(); }
QSize WideButtonSize(const SheetPlan &p) { return p.sortNumberSlot.size(); }
QSize NarrowButtonSize(const SheetPlan &p) { return p.checkSlot.size(); }

bool SpriteAt(const SheetPlan &p, int sprite, QPoint *at)
{
    bool selected = sprite > SELECTED_OFFSET && sprite < JOKER + SELECTED_OFFSET;
    int code = selected ? sprite - SELECTED_OFFSET : sprite;
    if (code >= 1 && code <= 55 && code % 14 != 0) {
        *at = TileSprite(p, code / 14, code % 14, selected);
        return true;
    }
    if (sprite >= 75 && sprite <= 90) {
        *at = p.hourglass + QPoint(HOURGLASS_STEP * (sprite - 75), 0);
        return true;
    }
    if (sprite >= 180 && sprite <= 182) {
        *at = p.monitor + QPoint(SCREEN_STEP * (sprite - 179), 0);
        return true;
    }
    struct Fixed { int sprite; QPoint at; };
    const Fixed fixed[] = {
        {JOKER, p.joker},       {EMPTY_TABLE, QPoint(5, p.stripCellY)}, {EMPTY_RACK, p.emptyRack},          {91, p.drawHand},
        {92, p.monitor},        {93, p.drawTake},              {JOKER + SELECTED_OFFSET, p.selectedJoker},     {179, p.rackSheet},
        {184, p.sortNumber},    {185, p.sortColour},           {186, p.check},             {187, p.played},
        {188, p.sortNumberDown}, {189, p.sortColourDown},      {190, p.checkDown},         {191, p.playedDown},
        {193, p.broomDown},
    };
    for (const Fixed &f : fixed)
        if (f.sprite == sprite) {
            *at = f.at;
            return true;
        }
    return false;
}
