// reading_waits_test.cpp — the player is never deaf while reading a refusal: a press, a key or a
// command made during the wait ends it and is handled at once, as if no wait had run.
#include "board_fixture.h"
#include "ids/ids.h"
#include "model/board_writer.h"
#include "model/game_state.h"
#include "mouse_script.h"
#include "platform/headless/headless.h"
#include "platform/message_queue.h"
#include "turns/turn_cycle.h"
#include "view/cells.h"
#include "view/draw.h"
#include "view/layout.h"
#include "view/selection.h"

#include <gtest/gtest.h>
#include <string.h>

// Two seats at normal level, seat 0 on turn: it has laid b1 b2 from its rack, no group, so the
// hourglass is refused.
static void LaidAnInvalidRow()
{
    NewMouseFixture();
    LastPlayer = Settings.LastPlayerSetting = 1;
    Settings.Level = LEVEL_NORMAL;
    TurnCounter = 0;
    BeginTurnWith("b1 b2 g5 r9 o12");
    LayFromRack(2, 3, 5);
}

enum { ACT_AT = 1000, REFUSAL_READ_MS = 3000 };

struct ReadingCase {
    const char *what;
    Message act;
    int pickedCell;   // the cell picked up by the act, or 0
    int cell, tile;   // and what a cell then holds
};

// The refusal of the hourglass lets the player read it for three seconds; whatever the player does a
// second in is done before those seconds are up.
TEST(ReadingWait, APressAKeyOrACommandDuringTheRefusalIsHandledAtOnce)
{
    LaidAnInvalidRow();
    const Point rackTile = CellCentre(SHOWN_RACK + 3);
    const ReadingCase cases[] = {
        {"a press on a rack tile", MouseMessage(MSG_LBUTTON_DOWN, rackTile.x, rackTile.y, MOUSE_LEFT), SHOWN_RACK + 3,
         Cell(3, 5), Tile("b1")},
        {"S, the rack sorted by number", KeyMessage('S', 0), 0, SHOWN_RACK + 4, Tile("g5")},  // 5 at the fifth cell
        {"Ctrl+A, the table put back", CommandMessage(CMD_RESTORE, 1), 0, SHOWN_RACK, Tile("b1")},
    };
    for (const ReadingCase &c : cases) {
        SCOPED_TRACE(c.what);
        LaidAnInvalidRow();
        unsigned start = HeadlessNow();
        const Rect &glass = CellRect[SLOT_HOURGLASS];
        int x = (glass.left + glass.right) / 2, y = (glass.top + glass.bottom) / 2;
        HeadlessAt(start + 10, MouseMessage(MSG_LBUTTON_DOWN, x, y, MOUSE_LEFT));
        HeadlessAt(start + 60, MouseMessage(MSG_LBUTTON_UP, x, y, 0));
        HeadlessAt(start + ACT_AT, c.act);
        RunMessages();
        EXPECT_EQ(TurnCounter, 0) << "the turn did not pass";
        EXPECT_LT(HeadlessNow(), start + REFUSAL_READ_MS) << "the refusal's wait ended at the act";
        EXPECT_EQ(abs(Selection), c.pickedCell);
        EXPECT_EQ(abs(Board[c.cell]), c.tile);
    }
}
