// refusal_test.cpp — every refused move shows on the board as well as beeping, with the sound off.
#include "board_fixture.h"
#include "model/game_state.h"
#include "mouse_script.h"
#include "platform/headless/headless.h"
#include "view/draw.h"
#include "view/layout.h"
#include "view/refusal.h"
#include "view/selection.h"
#include "view/waits.h"

#include <gtest/gtest.h>

#include <string.h>

#include <string>

enum { WARNING_COLOUR = 0xE00000, STATUS_BLUE = 0x0000FA, FLASH_MS = 250 };

// A red fill inside the slot among the fills made since `since`.
static int FlashedSince(int since, int slot)
{
    for (int i = since; i < Recorded.fills; i++) {
        const FillRecord &f = Recorded.fillLog[i % FILL_LOG_SIZE];
        if (f.colour == WARNING_COLOUR && Inside(f.area, CellRect[slot])) return 1;
    }
    return 0;
}

static void SoundOffFixture()
{
    NewMouseFixture();
    Settings.SoundOn = 0;
}

// ---- A reason on the status line ---------------------------------------------------------------------

struct TextCase {
    const char *what;
    void (*setUp)();
    int pick, pickFlags, target;
    int text;
};

static void RowOfThreeBesideAnotherColour()
{
    LayRow(0, 1, "b1 b2 b3", 1);
    LayRack("r9 g7 g8 g9");
}

static void OthersGroupBeforeOpening()
{
    LayRow(0, 1, "b1 b2 b3", 0);
    LayRack("b4 g7 g8 g9");
}

class RefusalWithText : public ::testing::TestWithParam<TextCase> {};

TEST_P(RefusalWithText, BeepsAndSaysWhyWhileThePickWaits)
{
    const TextCase &c = GetParam();
    SoundOffFixture();
    c.setUp();
    ClickCell(c.pick, c.pickFlags);
    int picked = Selection;
    ASSERT_NE(picked, 0) << c.what;
    std::string table = TableRow(0);
    int beeps = Recorded.beeps;
    ClickCell(c.target);
    EXPECT_EQ(Recorded.beeps, beeps + 1) << c.what;
    EXPECT_TRUE(StatusShows(c.text)) << c.what << ": " << StatusText;
    EXPECT_EQ(Selection, picked) << c.what;
    EXPECT_EQ(TableRow(0), table) << c.what;
    EXPECT_EQ(Recorded.waves, 0) << c.what;  // the sound is off: nothing played
}

INSTANTIATE_TEST_SUITE_P(Drops, RefusalWithText, ::testing::Values(
    TextCase{"a tile beside a group it does not fit", RowOfThreeBesideAnotherColour, SHOWN_RACK, 0, 4, 50},
    TextCase{"a tile onto a group it does not fit", RowOfThreeBesideAnotherColour, SHOWN_RACK, 0, 2, 50},
    TextCase{"a row across the table row's end", RowOfThreeBesideAnotherColour, SHOWN_RACK + 1, MOUSE_CTRL, 22, 51},
    TextCase{"a tile onto another's group before opening", OthersGroupBeforeOpening, SHOWN_RACK, 0, 2, 13}));

// ---- A flash where there is no reason to tell --------------------------------------------------------

struct FlashCase {
    const char *what;
    void (*act)();
    int slot;
};

static void PressOffEveryCell() { Click(745, 20); }
static void PressAnEmptyRackCell() { ClickCell(SHOWN_RACK + 5); }
static void PutATileOnAnotherInTheRack()
{
    ClickCell(SHOWN_RACK);
    ClickCell(SHOWN_RACK + 1);
}
static void PressDuringADemonstration()
{
    DemoMode = 1;
    ClickCell(SHOWN_RACK);
    DemoMode = 0;
}

class RefusalFlash : public ::testing::TestWithParam<FlashCase> {};

TEST_P(RefusalFlash, BeepsAndFlashesTheCellOrTheStatusLineBriefly)
{
    const FlashCase &c = GetParam();
    SoundOffFixture();
    LayRack("b5 g7");
    ShowStatus(3, 0);
    std::string status = StatusText;
    int beeps = Recorded.beeps, fills = Recorded.fills;
    unsigned start = HeadlessNow();
    c.act();
    EXPECT_EQ(Recorded.beeps, beeps + 1) << c.what;
    EXPECT_TRUE(FlashedSince(fills, c.slot)) << c.what;
    EXPECT_GE(HeadlessNow() - start, (unsigned)FLASH_MS) << c.what;  // long enough to be seen
    if (c.slot == SLOT_STATUS) {
        EXPECT_EQ(std::string(StatusText), status) << c.what;
        const TextRecord &last = Recorded.textLog[(Recorded.texts - 1) % TEXT_LOG_SIZE];
        EXPECT_EQ(last.colour, STATUS_BLUE) << c.what;  // the line is back in its own colours
    }
}

INSTANTIATE_TEST_SUITE_P(Presses, RefusalFlash, ::testing::Values(
    FlashCase{"a press off every cell and button", PressOffEveryCell, SLOT_STATUS},
    FlashCase{"a press on an empty rack cell", PressAnEmptyRackCell, SHOWN_RACK + 5},
    FlashCase{"a tile put on an occupied rack cell", PutATileOnAnotherInTheRack, SHOWN_RACK + 1},
    FlashCase{"a press during a demonstration", PressDuringADemonstration, SLOT_STATUS}));

TEST(Refusal, AFlashedCellShowsWhatItHoldsAfterwards)
{
    SoundOffFixture();
    LayRack("b5 g7");
    RefuseAt(SHOWN_RACK + 1);
    const DrawRecord &last = Recorded.drawLog[(Recorded.pictures - 1) % DRAW_LOG_SIZE];
    const Rect &cell = CellRect[SHOWN_RACK + 1];
    EXPECT_EQ(last.dst.left, cell.left);
    EXPECT_EQ(last.dst.top, cell.top);
    EXPECT_EQ(last.sx, SpriteOrigin[Tile("g7")].x);
    EXPECT_EQ(last.sy, SpriteOrigin[Tile("g7")].y);
}
