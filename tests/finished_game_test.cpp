// finished_game_test.cpp — after the game: the hourglass shows the seats' racks one after another, no
// tile moves between a rack and the table, and a tile still picked up never turns into an empty rack
// cell on the table.
#include "board_fixture.h"
#include "model/board_writer.h"
#include "mouse_script.h"

#include "model/game_state.h"
#include "model/invariants.h"
#include "view/selection.h"
#include "view/layout.h"

#include <gtest/gtest.h>
#include <string.h>

// A drawn game of two: the shown rack is seat 0's, seat 1 kept its tiles.
static void DrawnGame()
{
    NewMouseFixture();
    LastPlayer = Settings.LastPlayerSetting = 1;
    LayRow(0, 1, "b1 b2 b3");
    LayRack("b7 g9 r2");
    for (int k = 0; k < RACK_CELLS; k++) WriteBoardCell(RackBase(0) + k, Board[SHOWN_RACK + k]);
    WriteBoardCell(RackBase(1), Tile("o4"));
    WriteBoardCell(RackBase(1) + 1, Tile("o5"));
    TurnCounter = 0;
    CompleteTheSet();
    // What seat 1 was given beyond its two tiles goes to the pool: its rack shows just those two.
    for (int cell = RackBase(1) + 2; cell < RackBase(1) + RACK_CELLS; cell++)
        if (Board[cell] != EMPTY_RACK) {
            TilePool[++PoolCount] = Board[cell];
            WriteBoardCell(cell, EMPTY_RACK);
        }
    TakeSnapshot();
    GameState = GAME_DRAWN;
}

static int TableHoldsARackValue()
{
    for (int cell = 1; cell <= TABLE_CELLS; cell++)
        if (abs(Board[cell]) == EMPTY_RACK) return 1;
    return 0;
}

static void PressHourglass()
{
    Click((CellRect[SLOT_HOURGLASS].left + CellRect[SLOT_HOURGLASS].right) / 2,
          (CellRect[SLOT_HOURGLASS].top + CellRect[SLOT_HOURGLASS].bottom) / 2);
}

// A rack tile picked up while the game still ran, then the game over: the hourglass puts the picked tile
// back before the next seat's rack is shown, so a press on the table has nothing to put there.
TEST(FinishedGame, APickedTileGoesBackBeforeTheNextSeatsRackIsShown)
{
    DrawnGame();
    GameState = GAME_STARTED;
    ClickCell(SHOWN_RACK + 1);
    ASSERT_NE(Selection, 0);
    GameState = GAME_DRAWN;
    PressHourglass();
    EXPECT_EQ(Selection, 0);
    EXPECT_EQ(CurrentSeat(), 1);
    EXPECT_EQ(RackText(), "o4 o5");
    ClickCell(Cell(4, 10));
    EXPECT_FALSE(TableHoldsARackValue()) << TableText();
    EXPECT_EQ(Board[RackBase(0) + 1], Tile("g9"));  // seat 0's rack keeps the tile that was picked
    EXPECT_EQ(GameState, GAME_DRAWN);
}

// Every way a person moves tiles, tried on a finished game: nothing is picked up, no tile moves, and
// the seats' racks are still shown one after another, each as it was.
TEST(FinishedGame, NoTileMovesBetweenARackAndTheTable)
{
    struct Press {
        const char *what;
        void (*press)();
    };
    static const Press cases[] = {
        {"a rack tile clicked, then a table cell", [] { ClickCell(SHOWN_RACK + 1); ClickCell(Cell(4, 10)); }},
        {"a rack tile dragged to the table", [] { DragCell(SHOWN_RACK + 1, Cell(4, 10)); }},
        {"a rack tile placed by the right button", [] { RightClickCell(SHOWN_RACK + 1); }},
        {"a rack tile double-clicked", [] { DoubleClickCell(SHOWN_RACK + 2); }},
        {"a table row picked with Ctrl and dropped on the rack", [] { ClickCell(Cell(0, 1), MOUSE_CTRL); ClickCell(SHOWN_RACK + 30); }},
        {"a table tile dragged to the rack", [] { DragCell(Cell(0, 3), SHOWN_RACK + 30); }},
        {"a table tile dragged along the table", [] { DragCell(Cell(0, 3), Cell(0, 4)); }},
    };
    static int before[BOARD_CELLS];
    for (const Press &c : cases) {
        DrawnGame();
        memcpy(before, Board, sizeof before);
        c.press();
        EXPECT_EQ(Selection, 0) << c.what;
        EXPECT_EQ(memcmp(before, Board, sizeof before), 0) << c.what << ": " << TableText() << " | " << RackText();
        PressHourglass();
        EXPECT_EQ(RackText(), "o4 o5") << c.what;
        PressHourglass();
        EXPECT_EQ(RackText(), "b7 g9 r2") << c.what;
        EXPECT_EQ(TableText(), "0: b1 b2 b3") << c.what;
        EXPECT_EQ(CheckGameWholeOrOver(), INVARIANTS_HOLD) << c.what;
        EXPECT_EQ(GameState, GAME_DRAWN) << c.what;
    }
}
