// finished_game_test.cpp — after the game: the hourglass shows the seats' racks one after another, and
// a tile picked up before that never turns into an empty rack cell on the table.
#include "board_fixture.h"
#include "model/board_writer.h"
#include "mouse_script.h"

#include "model/game_state.h"
#include "model/invariants.h"
#include "view/selection.h"
#include "view/layout.h"

#include <gtest/gtest.h>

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
    GameState = GAME_DRAWN;
}

static int TableHoldsARackValue()
{
    for (int cell = 1; cell <= TABLE_CELLS; cell++)
        if (abs(Board[cell]) == EMPTY_RACK) return 1;
    return 0;
}

// Pick a rack tile, press the hourglass, press a table cell: the picked tile went back before the
// next seat's rack was shown, so the press on the table has nothing to put there.
TEST(FinishedGame, APickedTileGoesBackBeforeTheNextSeatsRackIsShown)
{
    DrawnGame();
    ClickCell(SHOWN_RACK + 1);
    ASSERT_NE(Selection, 0);
    Point hourglass = {(CellRect[SLOT_HOURGLASS].left + CellRect[SLOT_HOURGLASS].right) / 2,
                       (CellRect[SLOT_HOURGLASS].top + CellRect[SLOT_HOURGLASS].bottom) / 2};
    Click(hourglass.x, hourglass.y);
    EXPECT_EQ(Selection, 0);
    EXPECT_EQ(CurrentSeat(), 1);
    EXPECT_EQ(RackText(), "o4 o5");
    ClickCell(Cell(4, 10));
    EXPECT_FALSE(TableHoldsARackValue()) << TableText();
    EXPECT_EQ(Board[RackBase(0) + 1], Tile("g9"));  // seat 0's rack keeps the tile that was picked
    EXPECT_EQ(GameState, GAME_DRAWN);
}
