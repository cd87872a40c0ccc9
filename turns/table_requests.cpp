// table_requests.cpp — what the board buttons and their menu commands both do: the played tiles shown,
// the table checked, the table tidied.
#include "turns/table_requests.h"

#include "ids/ids.h"
#include "model/game_state.h"
#include "platform/platform.h"
#include "turns/table_tools.h"
#include "view/cell_drawing.h"
#include "view/draw.h"
#include "view/layout.h"
#include "view/selection.h"
#include "view/sounds.h"
#include "view/table_check.h"
#include "view/waits.h"

enum {
    BROOM_PRESS_TICKS = TICKS_PER_SECOND / 2,
    TIDY_REFUSAL_TICKS = 2 * TICKS_PER_SECOND,  // the faults that refused the tidying
};

int RefuseFaultyTable(int textId, int wait, int ticks)
{
    if (CheckTable()) return 0;
    Beep();
    ShowStatus(textId, wait);
    WaitTicks(ticks);
    CheckTable();
    return 1;
}

// An empty cell keeps mark 0 (a whole game has no mark on one), so only tiles are highlighted.
static void ToggleTilesWithMarks()
{
    for (int cell = 1; cell <= TABLE_CELLS; cell++)
        if (PlayMarks[cell] != 0 && Board[cell] != EMPTY_TABLE) ToggleSelect(cell);
}

static int AnyTileWithMark()
{
    for (int cell = 1; cell <= TABLE_CELLS; cell++)
        if (PlayMarks[cell] != 0 && Board[cell] != EMPTY_TABLE) return 1;
    return 0;
}

int ShowPlayedTiles(int ticks, int wait)
{
    if (!AnyTileWithMark()) return 0;
    ToggleTilesWithMarks();
    ShowStatus(TEXT_PLAYED_TILES, 0);
    WaitTicks(ticks);
    ShowStatus(TEXT_YOUR_TURN, wait);
    ToggleTilesWithMarks();
    return 1;
}

void CheckTableShown(int faultTicks, int validWait)
{
    if (RefuseFaultyTable(TEXT_NOT_A_GROUP, 0, faultTicks)) return;
    ShowStatus(TEXT_ALL_GROUPS_VALID, validWait);
}

void TidyTool(int broom)
{
    CancelSelection();
    if (RefuseFaultyTable(TEXT_NOT_ALL_GROUPED, 1, TIDY_REFUSAL_TICKS)) return;
    if (broom) {
        DrawCell(SPRITE_BROOM, SLOT_BROOM);
        Pause(BROOM_PRESS_TICKS);
    }
    TidyTable();
    ShowStatus(TEXT_YOUR_TURN, 0);  // no refusal nor fault of the table before stands over the tidied one
    if (broom) {
        Sys->Invalidate(&CellRect[SLOT_BROOM]);
        PaintWindow();
    }
}
