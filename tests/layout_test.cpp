// layout_test.cpp — slot rectangles, sprite places, the tile outline and the sheet of both layouts.
#include "model/game_state.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "shell/reset.h"
#include "view/layout.h"

#include <gtest/gtest.h>

// Loads the small or large layout on the headless platform and compares the numbers it leaves in
// global tables with written ones. LoadLayout takes no arguments, so the layout, frame height and
// landscape are put into globals after the reset and before the call. The tests then read
// CellRect, SpriteOrigin, TileOutline and SpriteSheet, or call the size functions. The last two
// tests go on to InvalidateBoard and read from Recorded what reached the window.
static void Load(int large, int landscape = 1, int frameHeight = 0)
{
    UseHeadless();
    ResetGameTables();
    LargeLayout = large;
    FrameHeight = frameHeight;
    Settings.Landscape = landscape;
    LoadLayout();
}

struct SlotCase { int large, slot; Rect rect; };

class SlotRect : public ::testing::TestWithParam<SlotCase> {};

TEST_P(SlotRect, MatchesTheLayout)
{
    const SlotCase &c = GetParam();
    Load(c.large);
    const Rect &r = CellRect[c.slot];
    EXPECT_EQ(r.left, c.rect.left);
    EXPECT_EQ(r.top, c.rect.top);
    EXPECT_EQ(r.right, c.rect.right);
    EXPECT_EQ(r.bottom, c.rect.bottom);
}

// In the small layout a cell's left is 6 + 32 * column and its top 5 + 39 * row, both from 0: slot
// 23 gives 6 + 22 * 32 = 710. Slot 24, the row end, lies 10 pixels further right than that: 752,
// not 742. Rack shelves hold 20 slots, so 212 ends the first one at 15 + 19 * 32 = 623. The large
// layout steps by 41 and 51, and its shelves shift 3 pixels left each.
INSTANTIATE_TEST_SUITE_P(Cells, SlotRect, ::testing::Values(
    SlotCase{0, 1, {6, 5, 36, 43}},
    SlotCase{0, 2, {38, 5, 68, 43}},
    SlotCase{0, 23, {710, 5, 740, 43}},
    SlotCase{0, 24, {752, 5, 782, 43}},      // the row end lies outside the 750-pixel picture
    SlotCase{0, 25, {6, 44, 36, 82}},
    SlotCase{0, 192, {752, 278, 782, 316}},
    SlotCase{0, 193, {15, 354, 45, 392}},
    SlotCase{0, 212, {623, 354, 653, 392}},
    SlotCase{0, 213, {13, 394, 43, 432}},    // each lower shelf starts 2 pixels further left
    SlotCase{0, 253, {9, 474, 39, 512}},
    SlotCase{0, 272, {617, 474, 647, 512}},
    SlotCase{1, 1, {6, 5, 44, 53}},
    SlotCase{1, 2, {47, 5, 85, 53}},
    SlotCase{1, 24, {959, 5, 997, 53}},
    SlotCase{1, 25, {6, 56, 44, 104}},
    SlotCase{1, 193, {21, 455, 59, 503}},
    SlotCase{1, 213, {18, 506, 56, 554}},
    SlotCase{1, 253, {12, 608, 50, 656}}));

// Between the layouts the hourglass, draw slot and buttons change place but not size: SLOT_DRAW is
// 40 by 50 in both. The status band ends where the clock begins, at 710 or 910.
INSTANTIATE_TEST_SUITE_P(Slots, SlotRect, ::testing::Values(
    SlotCase{0, SLOT_STATUS_BAND, {10, 324, 710, 344}},
    SlotCase{0, SLOT_CLOCK, {710, 324, 750, 344}},
    SlotCase{0, SLOT_RACK, {2, 347, 678, 515}},
    SlotCase{0, SLOT_HOURGLASS, {710, 347, 740, 387}},
    SlotCase{0, SLOT_PLAYER_ICON, {710, 347, 740, 387}},
    SlotCase{0, SLOT_DRAW, {701, 403, 741, 453}},
    SlotCase{0, SLOT_STATUS, {0, 326, 704, 345}},
    SlotCase{0, SLOT_PLAYED_BUTTON, {684, 492, 701, 510}},
    SlotCase{0, SLOT_CHECK_BUTTON, {684, 470, 701, 488}},
    SlotCase{0, SLOT_SORT_NUMBER_BUTTON, {710, 492, 741, 510}},
    SlotCase{0, SLOT_SORT_COLOUR_BUTTON, {710, 470, 741, 488}},
    SlotCase{0, SLOT_BROOM, {658, 475, 676, 513}},
    SlotCase{1, SLOT_STATUS_BAND, {10, 420, 910, 440}},
    SlotCase{1, SLOT_CLOCK, {910, 420, 952, 440}},
    SlotCase{1, SLOT_RACK, {2, 446, 876, 663}},
    SlotCase{1, SLOT_HOURGLASS, {910, 446, 940, 486}},
    SlotCase{1, SLOT_DRAW, {901, 512, 941, 562}},
    SlotCase{1, SLOT_STATUS, {0, 422, 906, 441}},
    SlotCase{1, SLOT_PLAYED_BUTTON, {884, 640, 901, 658}},
    SlotCase{1, SLOT_SORT_COLOUR_BUTTON, {910, 618, 941, 636}},
    SlotCase{1, SLOT_BROOM, {856, 623, 876, 661}}));

TEST(Layout, BoardSlotReachesBelowTheFrame)
{
    // The frame height is added to the bottom only: 519 + 40 = 559 here and 667 + 40 = 707 in the
    // large layout, while the right edge stays at the picture's width.
    Load(0, 1, 40);
    EXPECT_EQ(CellRect[SLOT_BOARD].bottom, 559);
    EXPECT_EQ(CellRect[SLOT_BOARD].right, 750);
    Load(1, 1, 40);
    EXPECT_EQ(CellRect[SLOT_BOARD].bottom, 707);
    EXPECT_EQ(CellRect[SLOT_BOARD].right, 952);
}

// The broom lies 40 to 2 pixels above the rack's bottom and 20 to 2 (large: 0) pixels left of its right.
TEST(Layout, BroomFollowsTheRackPicture)
{
    for (int large = 0; large <= 1; large++) {
        Load(large);
        const Rect &rack = CellRect[SLOT_RACK], &broom = CellRect[SLOT_BROOM];
        EXPECT_EQ(broom.top, rack.bottom - 40);
        EXPECT_EQ(broom.bottom, rack.bottom - 2);
        EXPECT_EQ(broom.left, rack.right - 20);
        EXPECT_EQ(broom.right, rack.right - (large ? 0 : 2));
    }
}

struct SizeCase { int large, width, height, pitch, rowPitch; };

TEST(Layout, TileSizeAndPitches)
{
    // The pitch is the tile plus its gap: 30 + 2 across and 38 + 1 down in the small layout, 38 +
    // 3 and 48 + 3 in the large one.
    for (const SizeCase &c : {SizeCase{0, 30, 38, 32, 39}, SizeCase{1, 38, 48, 41, 51}}) {
        Load(c.large);
        EXPECT_EQ(TileWidth(), c.width);
        EXPECT_EQ(TileHeight(), c.height);
        EXPECT_EQ(CellPitch(), c.pitch);
        EXPECT_EQ(RowPitch(), c.rowPitch);
    }
}

struct SpriteCase { int large, sprite, x, y; };

class SpritePlace : public ::testing::TestWithParam<SpriteCase> {};

TEST_P(SpritePlace, MatchesTheSheet)
{
    const SpriteCase &c = GetParam();
    Load(c.large);
    EXPECT_EQ(SpriteOrigin[c.sprite].x, c.x) << "sprite " << c.sprite;
    EXPECT_EQ(SpriteOrigin[c.sprite].y, c.y) << "sprite " << c.sprite;
}

// On the sheet tiles lie edge to edge across and one pixel apart down, so the board's pitches do
// not apply. Sprite 13 is at 748 + 12 * 30 = 1108, and 15 starts the next row at 41 + 39 = 80.
// Sprites 95 and 149 lie four such rows, 156 pixels, below 1 and 55.
INSTANTIATE_TEST_SUITE_P(Small, SpritePlace, ::testing::Values(
    SpriteCase{0, 1, 748, 41}, SpriteCase{0, 13, 1108, 41}, SpriteCase{0, 15, 748, 80},
    SpriteCase{0, 55, 1108, 158}, SpriteCase{0, JOKER, 1138, 158}, SpriteCase{0, EMPTY_TABLE, 5, 324},
    SpriteCase{0, EMPTY_RACK, 1138, 80}, SpriteCase{0, 75, 748, 1}, SpriteCase{0, 90, 1198, 1},
    SpriteCase{0, 91, 748, 354}, SpriteCase{0, 92, 828, 364}, SpriteCase{0, 93, 788, 354},
    SpriteCase{0, 95, 748, 197}, SpriteCase{0, 149, 1108, 314}, SpriteCase{0, 164, 1138, 314},
    SpriteCase{0, 179, 0, 372}, SpriteCase{0, 180, 858, 364}, SpriteCase{0, 182, 918, 364},
    SpriteCase{0, 184, 1139, 197}, SpriteCase{0, 185, 1139, 217}, SpriteCase{0, 186, 1139, 237},
    SpriteCase{0, 187, 1139, 257}, SpriteCase{0, 188, 1139, 276}, SpriteCase{0, 189, 1139, 296},
    SpriteCase{0, 190, 1157, 237}, SpriteCase{0, 191, 1157, 257}, SpriteCase{0, 193, 1139, 41}));

// The same grid with steps of 38 and 49: sprite 55, in the fourth row, is at 956 + 12 * 38 = 1412
// and 41 + 3 * 49 = 188.
INSTANTIATE_TEST_SUITE_P(Large, SpritePlace, ::testing::Values(
    SpriteCase{1, 1, 956, 41}, SpriteCase{1, 55, 1412, 188}, SpriteCase{1, 29, 956, 139},
    SpriteCase{1, JOKER, 1450, 188}, SpriteCase{1, EMPTY_TABLE, 5, 425}, SpriteCase{1, EMPTY_RACK, 1450, 90},
    SpriteCase{1, 90, 1406, 1}, SpriteCase{1, 91, 956, 433}, SpriteCase{1, 92, 1037, 440},
    SpriteCase{1, 93, 996, 433}, SpriteCase{1, 149, 1412, 384}, SpriteCase{1, 164, 1450, 384},
    SpriteCase{1, 179, 0, 483}, SpriteCase{1, 182, 1127, 440}, SpriteCase{1, 184, 1451, 237},
    SpriteCase{1, 187, 1451, 297}, SpriteCase{1, 188, 1451, 317}, SpriteCase{1, 189, 1451, 337},
    SpriteCase{1, 190, 1469, 277}, SpriteCase{1, 191, 1469, 297}, SpriteCase{1, 193, 1451, 41}));

TEST(Layout, TileOutlineCutsTheCorners)
{
    // The last point repeats the first, which closes the line. The large outline is not the small
    // one moved by the size difference of 8 and 10: its third point is 36, not 29 + 8 = 37.
    const Point small[OUTLINE_POINTS] = {{0, 2}, {2, 0}, {29, 0}, {30, 2}, {30, 35}, {27, 38}, {2, 38}, {0, 36}, {0, 2}};
    const Point large[OUTLINE_POINTS] = {{0, 2}, {2, 0}, {36, 0}, {38, 2}, {38, 45}, {35, 48}, {2, 48}, {0, 46}, {0, 2}};
    for (int l = 0; l <= 1; l++) {
        Load(l);
        const Point *want = l ? large : small;
        for (int i = 0; i < OUTLINE_POINTS; i++) {
            EXPECT_EQ(TileOutline[i].x, want[i].x) << "layout " << l << " point " << i;
            EXPECT_EQ(TileOutline[i].y, want[i].y) << "layout " << l << " point " << i;
        }
    }
}

TEST(Layout, SheetFollowsLayoutAndLandscape)
{
    // Two landscapes share a sheet, and the large layout's sheets come three later: large with
    // landscape 4 gives 100 + 3 + 1 = 104.
    struct { int large, landscape, sheet; } cases[] = {
        {0, 1, 100}, {0, 2, 100}, {0, 3, 101}, {0, 4, 101}, {0, 5, 102}, {0, 6, 102},
        {1, 1, 103}, {1, 2, 103}, {1, 3, 104}, {1, 4, 104}, {1, 5, 105}, {1, 6, 105},
    };
    for (const auto &c : cases) {
        Load(c.large, c.landscape);
        EXPECT_EQ(SpriteSheet, c.sheet) << "layout " << c.large << " landscape " << c.landscape;
    }
}

TEST(Layout, SwitchingLayoutsReplacesEveryNumber)
{
    // One number from each table is read, each different in the large layout, such as 752 against
    // 959, so a leftover would show.
    Load(1);
    Load(0);
    EXPECT_EQ(CellRect[24].left, 752);
    EXPECT_EQ(SpriteOrigin[JOKER].x, 1138);
    EXPECT_EQ(TileOutline[2].x, 29);
    EXPECT_EQ(CellRect[SLOT_RACK].bottom, 515);
}

TEST(Layout, LeavingThePauseRestoresTheWindowAndRepaints)
{
    Load(0, 1, 30);
    // The rectangle holds edges, not sizes: 755 - 4 = 751 wide and 553 - 4 = 549 high, which is
    // 519 plus the frame's 30.
    PauseWindowRect = Rect{4, 4, 755, 553};
    InvalidateBoard(2);
    EXPECT_EQ(Recorded.windowX, 4);
    EXPECT_EQ(Recorded.windowWidth, 751);
    EXPECT_EQ(Recorded.windowHeight, 549);
    EXPECT_EQ(Recorded.invalidates, 1);

    // A height no layout uses serves as a marker: it survives only if argument 0 repaints without
    // placing the window again.
    Recorded.windowHeight = 100;
    InvalidateBoard(0);
    EXPECT_EQ(Recorded.windowHeight, 100);
    EXPECT_EQ(Recorded.invalidates, 2);
}

TEST(Layout, NoRememberedRectangleLeavesTheWindowAlone)
{
    Load(0);
    PauseWindowRect = Rect{0, 0, 0, 0};
    // The window gets a known size first, so using the all-zero rectangle would show as a changed
    // width or height. The repaint is still expected.
    Sys->PlaceWindow(4, 4, 751, 549);
    InvalidateBoard(2);
    EXPECT_EQ(Recorded.windowWidth, 751);
    EXPECT_EQ(Recorded.windowHeight, 549);
    EXPECT_EQ(Recorded.invalidates, 1);
}
