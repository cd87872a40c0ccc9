// layout.cpp — the two screen layouts: the rectangle of every slot, the place of every sprite in the
// sheet, the tile outline, and which sheet the layout and landscape call for.
#include "view/layout.h"

#include "ids/ids.h"
#include "model/game_state.h"
#include "platform/platform.h"

#include <string.h>

int LargeLayout;
int LargeScreen;
int FrameHeight;
Rect CellRect[SLOT_COUNT];
Point SpriteOrigin[SPRITE_COUNT];
Point TileOutline[OUTLINE_POINTS];
int SpriteSheet;
Rect PauseWindowRect;

// The numbers in which the two layouts differ.
struct LayoutNumbers {
    int tileWidth, tileHeight;
    int cellPitch, rowPitch;         // table cells: tile size + gap
    int rackLeft, rackShelfShift;    // first rack cell's left edge; each lower shelf starts further left
    int rackTop, rackShelfPitch;
    int tilesX, tileStepX, tileStepY;  // the block of tile sprites starts at (tilesX, 41)
    int emptyTableY;                 // sprite 72: y of the plain strip's cells
    int hourglassX;
    int drawHandX, drawHandY, drawTakeX, monitorX, monitorY;
    int rackPictureY;
    int outlineTopRight;             // x of the top-right cut
    int backgroundWidth, pictureHeight;  // the landscape picture behind the table
    int stripHeight, stripSpriteY, stripTop;  // the plain strip of cells drawn once per table row
    Rect special[SLOT_COUNT - SLOT_STATUS_BAND];  // slots 273..289; bottom of SLOT_BOARD without the frame
};

enum { TABLE_LEFT = 6, TABLE_TOP = 5, ROW_END_SHIFT = 10, TILE_ROWS_TOP = 41, HOURGLASS_TOP = 1 };

static const LayoutNumbers SMALL = {
    30, 38, 32, 39, 15, 2, 354, 40, 748, 30, 39, 324, 748, 748, 354, 788, 828, 364, 372, 29, 750, 322, 46, 322, 3,
    {
        {10, 324, 710, 344},  // 273 status band
        {0, 0, 0, 0},         // 274 unused
        {710, 324, 750, 344}, // 275 clock
        {2, 347, 678, 515},   // 276 rack
        {710, 347, 740, 387}, // 277 hourglass
        {710, 347, 740, 387}, // 278 player icon
        {701, 403, 741, 453}, // 279 draw
        {0, 0, 750, 519},     // 280 board
        {0, 0, 0, 0},         // 281 unused
        {0, 326, 704, 345},   // 282 status line
        {0, 0, 0, 0},         // 283 background, set on every repaint
        {0, 0, 0, 0},         // 284 background row, set on every repaint
        {684, 492, 701, 510}, // 285 played-tiles button
        {684, 470, 701, 488}, // 286 check button
        {710, 492, 741, 510}, // 287 sort-by-number button
        {710, 470, 741, 488}, // 288 sort-by-colour button
        {658, 475, 676, 513}, // 289 broom
    },
};

static const LayoutNumbers LARGE = {
    38, 48, 41, 51, 21, 3, 455, 51, 956, 38, 49, 425, 956, 956, 433, 996, 1037, 440, 483, 36, 954, 416, 58, 421, 1,
    {
        {10, 420, 910, 440},
        {0, 0, 0, 0},
        {910, 420, 952, 440},
        {2, 446, 876, 663},
        {910, 446, 940, 486},
        {910, 446, 940, 486},
        {901, 512, 941, 562},
        {0, 0, 952, 667},
        {0, 0, 0, 0},
        {0, 422, 906, 441},
        {0, 0, 0, 0},
        {0, 0, 0, 0},
        {884, 640, 901, 658},
        {884, 618, 901, 636},
        {910, 640, 941, 658},
        {910, 618, 941, 636},
        {856, 623, 876, 661},
    },
};

static const LayoutNumbers &Numbers() { return LargeLayout ? LARGE : SMALL; }

// Landscapes 1 and 2 share a sheet, 3 and 4 the next, 5 and 6 the last.
static int ChooseSheet()
{
    int landscape = Settings.Landscape;
    return (LargeLayout ? SHEET_LARGE : SHEET_SMALL) + (landscape > 2) + (landscape > 4);
}

// A closed polygon with the four corners cut, relative to the tile's top-left corner.
static void BuildOutline(const LayoutNumbers &n)
{
    int w = n.tileWidth, h = n.tileHeight;
    const Point points[OUTLINE_POINTS] = {
        {0, 2}, {2, 0}, {n.outlineTopRight, 0}, {w, 2}, {w, h - 3}, {w - 3, h}, {2, h}, {0, h - 2}, {0, 2},
    };
    for (int i = 0; i < OUTLINE_POINTS; i++) TileOutline[i] = points[i];
}

static void PlaceTileSprites(const LayoutNumbers &n)
{
    int selectedShift = 4 * n.tileStepY;  // the grey-faced tiles lie below the four plain rows
    for (int colour = 0; colour < 4; colour++)
        for (int number = 1; number <= 13; number++) {
            Point p = {n.tilesX + n.tileStepX * (number - 1), TILE_ROWS_TOP + n.tileStepY * colour};
            SpriteOrigin[14 * colour + number] = p;
            SpriteOrigin[14 * colour + number + SELECTED_OFFSET] = Point{p.x, p.y + selectedShift};
        }
    int endX = n.tilesX + n.tileStepX * 13;  // just right of each row's 13
    SpriteOrigin[JOKER] = Point{endX, TILE_ROWS_TOP + 3 * n.tileStepY};
    SpriteOrigin[SPRITE_SELECTED_JOKER] = Point{endX, TILE_ROWS_TOP + 3 * n.tileStepY + selectedShift};
    SpriteOrigin[EMPTY_RACK] = Point{endX, TILE_ROWS_TOP + n.tileStepY};
    SpriteOrigin[EMPTY_TABLE] = Point{5, n.emptyTableY};
}

static void PlaceIconSprites(const LayoutNumbers &n)
{
    for (int i = 0; i < 16; i++) SpriteOrigin[SPRITE_HOURGLASS + i] = Point{n.hourglassX + 30 * i, HOURGLASS_TOP};
    SpriteOrigin[SPRITE_DRAW_HAND] = Point{n.drawHandX, n.drawHandY};
    SpriteOrigin[SPRITE_DRAW_TAKE] = Point{n.drawTakeX, n.drawHandY};
    SpriteOrigin[SPRITE_MONITOR] = Point{n.monitorX, n.monitorY};
    SpriteOrigin[SPRITE_RACK] = Point{0, n.rackPictureY};
    for (int k = 1; k <= 3; k++) SpriteOrigin[SPRITE_RACK + k] = Point{n.monitorX + 30 * k, n.monitorY};
    SpriteOrigin[SPRITE_BACKGROUND] = Point{0, 0};

    // The buttons: a column one pixel right of the joker, from the first grey row down in steps of 20;
    // the pressed sort buttons of the small sheet sit one pixel higher; the pressed check and
    // played-tiles buttons stand 18 pixels right of their plain looks.
    int x = n.tilesX + n.tileStepX * 13 + 1;
    int y = TILE_ROWS_TOP + 4 * n.tileStepY;
    for (int s = SPRITE_SORT_NUMBER; s <= SPRITE_SORT_COLOUR_DOWN; s++)
        SpriteOrigin[s] = Point{x, y + 20 * (s - SPRITE_SORT_NUMBER)};
    if (!LargeLayout) {
        SpriteOrigin[SPRITE_SORT_NUMBER_DOWN].y--;
        SpriteOrigin[SPRITE_SORT_COLOUR_DOWN].y--;
    }
    SpriteOrigin[SPRITE_CHECK_DOWN] = Point{x + 18, SpriteOrigin[SPRITE_CHECK].y};
    SpriteOrigin[SPRITE_PLAYED_DOWN] = Point{x + 18, SpriteOrigin[SPRITE_PLAYED].y};
    SpriteOrigin[SPRITE_BROOM] = Point{x, TILE_ROWS_TOP};
}

static Rect TileAt(const LayoutNumbers &n, int left, int top)
{
    return Rect{left, top, left + n.tileWidth, top + n.tileHeight};
}

static void PlaceCells(const LayoutNumbers &n)
{
    for (int row = 1; row <= TABLE_ROWS; row++)
        for (int column = 1; column <= TABLE_COLUMNS; column++) {
            int left = TABLE_LEFT + n.cellPitch * (column - 1) + (column == TABLE_COLUMNS ? ROW_END_SHIFT : 0);
            CellRect[TABLE_COLUMNS * (row - 1) + column] = TileAt(n, left, TABLE_TOP + n.rowPitch * (row - 1));
        }
    for (int shelf = 0; shelf < 4; shelf++)
        for (int j = 1; j <= RACK_SHELF; j++) {
            int left = n.rackLeft - n.rackShelfShift * shelf + n.cellPitch * (j - 1);
            CellRect[SHOWN_RACK + RACK_SHELF * shelf + j - 1] = TileAt(n, left, n.rackTop + n.rackShelfPitch * shelf);
        }
    for (int slot = SLOT_STATUS_BAND; slot < SLOT_COUNT; slot++)
        CellRect[slot] = n.special[slot - SLOT_STATUS_BAND];
    CellRect[SLOT_BOARD].bottom += FrameHeight;
    CellRect[0] = TileAt(n, 0, 0);
}

void LoadLayout()
{
    const LayoutNumbers &n = Numbers();
    SpriteSheet = ChooseSheet();
    BuildOutline(n);
    PlaceTileSprites(n);
    PlaceIconSprites(n);
    PlaceCells(n);
}

void PlaceBackground(int strip)
{
    const LayoutNumbers &n = Numbers();
    CellRect[SLOT_BACKGROUND] = Rect{0, 0, n.backgroundWidth, strip ? n.stripHeight : n.pictureHeight};
    SpriteOrigin[SPRITE_BACKGROUND].y = strip ? n.stripSpriteY : 0;
}

int BackgroundStripTop() { return Numbers().stripTop; }

// Leaving the pause puts the window back as it was; without a remembered rectangle it stays as it is.
void InvalidateBoard(int restore)
{
    if (restore == 2 && PauseWindowRect.right > PauseWindowRect.left) {
        const Rect &r = PauseWindowRect;
        Sys->PlaceWindow(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }
    Sys->Invalidate(&CellRect[SLOT_BOARD]);
}

int TileWidth() { return CellRect[1].right - CellRect[1].left; }
int TileHeight() { return CellRect[1].bottom - CellRect[1].top; }
int CellPitch() { return CellRect[2].left - CellRect[1].left; }
int RowPitch() { return CellRect[25].top - CellRect[1].top; }

int InSlot(Point p, int slot)
{
    const Rect *r = &CellRect[slot];
    return r->top <= p.y && p.y <= r->bottom && r->left <= p.x && p.x <= r->right;
}

void ResetLayout()
{
    LargeLayout = 0;
    LargeScreen = 0;
    FrameHeight = 0;
    memset(CellRect, 0, sizeof CellRect);
    memset(SpriteOrigin, 0, sizeof SpriteOrigin);
    memset(TileOutline, 0, sizeof TileOutline);
    SpriteSheet = 0;
    PauseWindowRect = Rect{};
}
