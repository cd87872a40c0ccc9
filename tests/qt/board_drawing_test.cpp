// board_drawing_test.cpp — the board as the real window draws it: every tile's pixels come from its
// sprite and land in its cell, the corners cut by the tile outline show what lay beneath.
#include "game_pixels.h"
#include "ids/ids.h"
#include "model/board_writer.h"
#include "model/game_state.h"
#include "model/tile_pool.h"
#include "platform/platform.h"
#include "platform/qt/qt_platform.h"
#include "shell/main_window.h"
#include "turns/game_phase.h"
#include "view/cell_drawing.h"
#include "view/draw.h"
#include "view/layout.h"
#include "view/pictures.h"
#include "view/waits.h"

#include <gtest/gtest.h>
#include <QImage>

namespace {

// Each pixel of the test sheet names its own place: red and green the low bytes of x and y, blue
// their high bits, so a drawn pixel tells exactly where in the sheet it was copied from.
QRgb SheetPixel(int x, int y) { return qRgb(x & 255, y & 255, ((x >> 8) << 4) | (y >> 8)); }

QImage CodedSheet(int width, int height)
{
    QImage sheet(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) sheet.setPixel(x, y, SheetPixel(x, y));
    return sheet;
}

const QRgb UNDERNEATH = qRgb(1, 2, 3);

class BoardDrawingTest : public testing::Test {
protected:
    void SetUp() override
    {
        QtUsePicture(SHEET_SMALL, CodedSheet(1230, 620));
        QtUsePicture(SHEET_LARGE, CodedSheet(1490, 700));
        CreateMainWindow();
        CreateFonts();
        PictureMode = 0;
        Settings.Landscape = 1;
    }

    void UseLayout(int large)
    {
        LargeLayout = large;
        LoadLayout();
        Sys->PlaceWindow(4, 4, large ? 959 : 751, FrameHeight + (large ? 667 : 519));
        Rect all = {0, 0, BoardInGamePixels().width(), BoardInGamePixels().height()};
        Sys->FillArea(&all, 0x010203);
    }

    // Counts the pixels of the cell that show the sprite (each from its own place in the sheet) and
    // fails on any pixel that shows something else.
    int SpritePixelsIn(int slot, int sprite)
    {
        const QImage &shown = BoardInGamePixels();
        Rect r = CellRect[slot];
        int count = 0;
        for (int y = r.top; y < r.bottom; y++)
            for (int x = r.left; x < r.right; x++) {
                QRgb p = shown.pixel(x, y) | 0xFF000000;
                if (p == (SheetPixel(SpriteOrigin[sprite].x + x - r.left, SpriteOrigin[sprite].y + y - r.top) | 0xFF000000)) count++;
                else EXPECT_EQ(p, UNDERNEATH | 0xFF000000) << "cell " << slot << " pixel " << x << "," << y;
            }
        return count;
    }
};

TEST_F(BoardDrawingTest, ATileFillsItsCellButTheCutCornersInBothLayouts)
{
    for (int large = 0; large <= 1; large++) {
        UseLayout(large);
        const int cell = 30, tile = 14 * RED + 7;
        PutCell(cell, tile);
        Rect r = CellRect[cell];
        int w = r.right - r.left, h = r.bottom - r.top;
        int drawn = SpritePixelsIn(cell, tile);
        EXPECT_GT(drawn, w * h - 16);  // only the four cut corners are spared
        EXPECT_LT(drawn, w * h);
        int mixed = -1;
        const QImage &shown = BoardInGamePixels(&mixed);
        EXPECT_EQ(mixed, 0);  // on a dense screen the sprite's pixels are repeated, never smoothed
        EXPECT_EQ(shown.pixel(r.left, r.top) | 0xFF000000, UNDERNEATH | 0xFF000000);
        EXPECT_EQ(shown.pixel(r.right - 1, r.bottom - 1) | 0xFF000000, UNDERNEATH | 0xFF000000);
        // Nothing around the cell was touched.
        EXPECT_EQ(shown.pixel(r.left - 1, r.top + h / 2) | 0xFF000000, UNDERNEATH | 0xFF000000);
        EXPECT_EQ(shown.pixel(r.right, r.top + h / 2) | 0xFF000000, UNDERNEATH | 0xFF000000);
        EXPECT_EQ(shown.pixel(r.left + w / 2, r.bottom) | 0xFF000000, UNDERNEATH | 0xFF000000);
        WriteBoardCell(cell, EMPTY_TABLE);
    }
}

TEST_F(BoardDrawingTest, ARepaintedDealShowsEveryRackTileInItsCellAndTheBackgroundElsewhere)
{
    UseLayout(0);
    SeedRandom(7);
    DealNewGame();
    PaintWindow();
    int tiles = 0;
    for (int cell = SHOWN_RACK; cell < RACK_END; cell++) {
        if (Board[cell] == EMPTY_RACK) continue;
        tiles++;
        Rect r = CellRect[cell];
        Point from = SpriteOrigin[Board[cell]];
        int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
        EXPECT_EQ(BoardInGamePixels().pixel(cx, cy) | 0xFF000000,
                  SheetPixel(from.x + cx - r.left, from.y + cy - r.top) | 0xFF000000)
            << "rack cell " << cell;
    }
    EXPECT_EQ(tiles, TILES_DEALT);
    // An empty table cell shows the landscape under it: the background picture at the same place.
    Rect r = CellRect[100];
    EXPECT_EQ(BoardInGamePixels().pixel(r.left, r.top) | 0xFF000000, SheetPixel(r.left, r.top) | 0xFF000000);
}

TEST_F(BoardDrawingTest, ASavedAreaComesBackWhereItIsPut)
{
    UseLayout(0);
    PutCell(1, 5);
    Rect cell = CellRect[1];
    QImage before = BoardInGamePixels().copy(cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top);
    Sys->SaveArea(0, &cell);
    Sys->FillArea(&cell, 0xFF0000);
    Sys->RestoreArea(0, 100, 150);
    int mixed = -1;
    EXPECT_EQ(BoardInGamePixels(&mixed).copy(100, 150, before.width(), before.height()), before);
    EXPECT_EQ(mixed, 0);  // it comes back at the full density
    EXPECT_EQ(BoardInGamePixels().pixel(cell.left + 5, cell.top + 5) | 0xFF000000, qRgb(255, 0, 0) | 0xFF000000);
    WriteBoardCell(1, EMPTY_TABLE);
}

}  // namespace
