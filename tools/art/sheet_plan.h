// sheet_plan.h — where the art generator paints every sprite of a sheet, and where the board shows it.
//
// The game reads these positions from its own layout tables; the generator keeps its own copy so that
// it can paint each picture in its place and compose a board to check the two agree.
#pragma once

#include "model/game_state.h"

#include <QPoint>
#include <QRect>

enum { PLAN_SMALL = 0, PLAN_LARGE = 1 };

struct SheetPlan {
    int sheetWidth, sheetHeight;
    int tileW, tileH;
    // The table on the board: cell (row r, column c, both from 0) at tableLeft + c * cellPitch (plus
    // rowEndShift in the last column), tableTop + r * rowPitch.
    int tableLeft, tableTop, cellPitch, rowPitch, rowEndShift;
    // The background picture at the sheet's origin, and the plain strip below it. stripCellY is the y of
    // the strip's cells in the sheet; stripBoardTop the board y of the first strip copy.
    int pictureW, pictureH;
    int stripY, stripH, stripCellY, stripBoardTop;
    // The rack picture in the sheet and its slot on the board; the rack cells on the board.
    QPoint rackSheet;
    QRect rackSlot;
    int rackLeft, rackShelfShift, rackTop, rackShelfPitch;
    QRect broomSlot;  // on the board, inside the rack slot
    // Sprites in the sheet.
    QPoint hourglass;  // frame 0; frames step 30 to the right
    QPoint tiles;      // tile of colour 0, number 1
    int tileStepX, tileStepY;
    int selectedY;     // y of the selected tiles' first row
    QPoint emptyRack, joker, selectedJoker;
    QPoint sortNumber, sortColour, check, played;
    QPoint sortNumberDown, sortColourDown, checkDown, playedDown;
    QPoint broomDown;
    QPoint drawHand, drawTake, monitor;  // computer screens 2, 3, 4 follow the monitor at steps of 30
    // Slots on the board for the sprites above.
    QRect hourglassSlot, drawSlot;
    QRect playedSlot, checkSlot, sortNumberSlot, sortColourSlot;
    QRect statusSlot, clockSlot;
};

const SheetPlan &Plan(int layout);

// Table rows and columns as the game counts them (TABLE_ROWS, TABLE_COLUMNS).
enum { RACK_SHELVES = 4, RACK_PLACES = 20, HOURGLASS_FRAMES = 16 };
enum { HOURGLASS_STEP = 30, SCREEN_STEP = 30 };

// Board rectangles of a table cell (row and column from 0) and of a rack cell (shelf and place from 0).
QRect TableCell(const SheetPlan &p, int row, int column);
QRect RackCell(const SheetPlan &p, int shelf, int place);
// The sheet position of tile colour c (0..3), number n (1..13), plain or selected.
QPoint TileSprite(const SheetPlan &p, int colour, int number, bool selected);
// The sheet position of any sprite number the game draws (tiles by their code, 72 the strip's cells,
// 73 the empty rack cell, 75..90 hourglass, 91..93, 94 + code selected, 164, 179..182, 184..191, 193);
// false for numbers without a picture.
bool SpriteAt(const SheetPlan &p, int sprite, QPoint *at);
// Slot sizes, which are the sprites' sizes.
QSize HourglassSize(const SheetPlan &p);
QSize DrawSize(const SheetPlan &p);
QSize WideButtonSize(const SheetPlan &p);
QSize NarrowButtonSize(const SheetPlan &p);
