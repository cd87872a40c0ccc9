// sheet_plan.cpp — the positions of the two sheet arrangements (small and large layout).
#include "tools/art/sheet_plan.h"

// Board rectangles are given as left, top, right, bottom with right and bottom exclusive.
static QRect Slot(int left, int top, int right, int bottom) { return QRect(left, top, right - left, bottom - top); }

// One arrangement per layout; each line gives the large layout's value, then the small one's.
static SheetPlan MakePlan(bool large)
{
    SheetPlan p = {};
    p.sheetWidth = large ? 1490 : 1230;
    p.sheetHeight = large ? 700 : 620;
    p.tileW = large ? 38 : 30;
    p.tileH = large ? 48 : 38;
    p.tableLeft = 6;
    p.tableTop = 5;
    // The pitch includes the gap between cells: 41 against a tile of 38 leaves 3 in the large
    // layout, 32 against 30 leaves 2 in the small one.
    p.cellPitch = large ? 41 : 32;
    p.rowPitch = large ? 51 : 39;
    p.rowEndShift = 10;
    p.pictureW = large ? 954 : 750;
    p.pictureH = large ? 416 : 322;
    p.stripY = large ? 421 : 322;
    p.stripH = large ? 58 : 46;
    p.stripCellY = large ? 425 : 324;
    p.stripBoardTop = large ? 1 : 3;
    // rackSheet is the rack picture's place in the sheet, rackSlot its place on the board. In the
    // large layout 483 plus the slot's height of 217 ends exactly at the sheet's height of 700.
    p.rackSheet = large ? QPoint(0, 483) : QPoint(0, 372);
    p.rackSlot = large ? Slot(2, 446, 876, 663) : Slot(2, 347, 678, 515);
    p.rackLeft = large ? 21 : 15;
    p.rackShelfShift = large ? 3 : 2;
    p.rackTop = large ? 455 : 354;
    p.rackShelfPitch = large ? 51 : 40;
    p.broomSlot = large ? Slot(856, 623, 876, 661) : Slot(658, 475, 676, 513);
    p.hourglass = large ? QPoint(956, 1) : QPoint(748, 1);
    p.tiles = large ? QPoint(956, 41) : QPoint(748, 41);
    p.tileStepX = large ? 38 : 30;
    p.tileStepY = large ? 49 : 39;
    // Selected tiles follow directly below the four plain rows: 41 + 4 * 49 = 237, and 41 + 4 * 39
    // = 197 in the small layout. Changing the tile step means changing this too.
    p.selectedY = large ? 237 : 197;
    // The empty cell and both jokers use the column after the thirteenth tile, 956 + 13 * 38 =
    // 1450, on the tile rows' grid: rows 1, 3 and 7 counted from 0.
    p.emptyRack = large ? QPoint(1450, 90) : QPoint(1138, 80);
    p.joker = large ? QPoint(1450, 188) : QPoint(1138, 158);
    p.selectedJoker = large ? QPoint(1450, 384) : QPoint(1138, 314);
    // The buttons fill the space between the two jokers. Narrow ones are 17 wide, so the pressed
    // copy fits beside the plain one with a gap of 1.
    p.sortNumber = large ? QPoint(1451, 237) : QPoint(1139, 197);
    p.sortColour = large ? QPoint(1451, 257) : QPoint(1139, 217);
    p.check = large ? QPoint(1451, 277) : QPoint(1139, 237);
    p.played = large ? QPoint(1451, 297) : QPoint(1139, 257);
    p.sortNumberDown = large ? QPoint(1451, 317) : QPoint(1139, 276);
    p.sortColourDown = large ? QPoint(1451, 337) : QPoint(1139, 296);
    p.checkDown = large ? QPoint(1469, 277) : QPoint(1157, 237);
    p.playedDown = large ? QPoint(1469, 297) : QPoint(1157, 257);
    p.broomDown = large ? QPoint(1451, 41) : QPoint(1139, 41);
    p.drawHand = large ? QPoint(956, 433) : QPoint(748, 354);
    p.drawTake = large ? QPoint(996, 433) : QPoint(788, 354);
    p.monitor = large ? QPoint(1037, 440) : QPoint(828, 364);
    // The slots from here on are board positions. Several also give the size of their sprites,
    // through the size functions below, so resizing one can make its sprite run into a neighbour
    // in the sheet.
    p.hourglassSlot = large ? Slot(910, 446, 940, 486) : Slot(710, 347, 740, 387);
    p.drawSlot = large ? Slot(901, 512, 941, 562) : Slot(701, 403, 741, 453);
    p.playedSlot = large ? Slot(884, 640, 901, 658) : Slot(684, 492, 701, 510);
    p.checkSlot = large ? Slot(884, 618, 901, 636) : Slot(684, 470, 701, 488);
    p.sortNumberSlot = large ? Slot(910, 640, 941, 658) : Slot(710, 492, 741, 510);
    p.sortColourSlot = large ? Slot(910, 618, 941, 636) : Slot(710, 470, 741, 488);
    p.statusSlot = large ? Slot(0, 422, 906, 441) : Slot(0, 326, 704, 345);
    p.clockSlot = large ? Slot(910, 420, 952, 440) : Slot(710, 324, 750, 344);
    return p;
}

const SheetPlan &Plan(int layout)
{
    // Both plans are built on the first call and live until the program ends, so callers can keep
    // the reference. Any layout other than PLAN_LARGE gives the small plan.
    static const SheetPlan small = MakePlan(false);
    static const SheetPlan large = MakePlan(true);
    return layout == PLAN_LARGE ? large : small;
}

QRect TableCell(const SheetPlan &p, int row, int column)
{
    // In the large layout row 1, column 2 starts at 6 + 41 * 2 = 88 and 5 + 51 = 56. The last
    // column moves a further 10 to the right.
    int left = p.tableLeft + p.cellPitch * column + (column == TABLE_COLUMNS - 1 ? p.rowEndShift : 0);
    return QRect(left, p.tableTop + p.rowPitch * row, p.tileW, p.tileH);
}

QRect RackCell(const SheetPlan &p, int shelf, int place)
{
    // Each shelf starts a little further left than the one above: in the large layout shelf 1,
    // place 2 is at 21 - 3 + 82 = 100 and 455 + 51 = 506.
    return QRect(p.rackLeft - p.rackShelfShift * shelf + p.cellPitch * place, p.rackTop + p.rackShelfPitch * shelf,
                 p.tileW, p.tileH);
}

QPoint TileSprite(const SheetPlan &p, int colour, int number, bool selected)
{
    // Colours count from 0 but numbers from 1. In the large layout colour 2, number 5 is at 956 +
    // 38 * 4 = 1108 and 41 + 49 * 2 = 139, or 335 when selected.
    int y = selected ? p.selectedY : p.tiles.y();
    return QPoint(p.tiles.x() + p.tileStepX * (number - 1), y + p.tileStepY * colour);
}

QSize HourglassSize(const SheetPlan &p) { return p.hourglassSlot.size(); }
QSize DrawSize(const SheetPlan &p) { return p.drawSlot.size(); }
QSize WideButtonSize(const SheetPlan &p) { return p.sortNumberSlot.size(); }
QSize NarrowButtonSize(const SheetPlan &p) { return p.checkSlot.size(); }

// Turns a sprite code into its top left corner in the sheet. An unknown code returns false and
// leaves *at unchanged; at must not be null, as it is written without a check.
bool SpriteAt(const SheetPlan &p, int sprite, QPoint *at)
{
    // Both limits are exclusive, so the selected joker is not treated as a tile and is found in
    // the table further down.
    bool selected = sprite > SELECTED_OFFSET && sprite < JOKER + SELECTED_OFFSET;
    int code = selected ? sprite - SELECTED_OFFSET : sprite;
    // Codes run in blocks of 14 per colour, with the remainder as the number: 31 is colour 2,
    // number 3. Multiples of 14 have no tile, and 55 is the last, colour 3, number 13.
    if (code >= 1 && code <= 55 && code % 14 != 0) {
        *at = TileSprite(p, code / 14, code % 14, selected);
        return true;
    }
    if (sprite >= 75 && sprite <= 90) {
        *at = p.hourglass + QPoint(HOURGLASS_STEP * (sprite - 75), 0);
        return true;
    }
    // Code 180 is the second screen, as 180 - 179 = 1. The first has its own code, 92, in the
    // table below, where 179 stands for the rack.
    if (sprite >= 180 && sprite <= 182) {
        *at = p.monitor + QPoint(SCREEN_STEP * (sprite - 179), 0);
        return true;
    }
    struct Fixed { int sprite; QPoint at; };
    // Codes without a regular pattern are searched one by one. Pressed buttons are four above
    // their plain ones: 184 goes with 188, and 187 with 191.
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
