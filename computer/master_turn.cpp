// master_turn.cpp — the Mästare level's turn: the best lay found exactly, emitted tile by tile.
//
// The opening, when the seat has not opened, and then the best lay over the whole table: one search
// each, so the turn has at most two lays. Where a search passes its bound or finds no room, the turn
// is played as Expert plays it.
#include "computer/master_turn.h"

#include "computer/lay_layout.h"
#include "computer/master_lay.h"
#include "computer/planner.h"
#include "model/game_state.h"
#include "model/group_rules.h"
#include "model/moves.h"
#include "storage/fatal_stop.h"

#include <stdlib.h>

static int PlanFromBoard(int *target)
{
    static int table[TABLE_CELLS + 1], rack[RACK_CELLS];
    int rackCount = 0;
    for (int cell = 1; cell <= TABLE_CELLS; cell++) table[cell] = abs(Board[cell]);
    for (int cell = SHOWN_RACK; cell < RACK_END; cell++)
        if (Board[cell] != EMPTY_RACK) rack[rackCount++] = abs(Board[cell]);
    MasterPosition position = {table, rack, rackCount, WrapAllowed, CurrentHasOpened};
    int laid = 0;
    return PlanMasterLay(&position, target, &laid);
}

// Emits the planned tiles: a rack tile lands marked as laid this turn, a table tile keeps its mark and
// its protection. 0 when the plan cannot be made from the board as it is (a fatal stop is emitted).
static int EmitPlan(const int *target)
{
    static MovePlan plan;
    if (!PlanMoves(Board, target, &plan)) {
        EmitStop(EXIT_UNEXPECTED_ERROR, 0);
        return 0;
    }
    for (int m = 0; m < plan.count; m++) {
        int from = plan.from[m], to = plan.to[m];
        if (from >= SHOWN_RACK)
            EmitTile(to, abs(Board[from]), from, EMPTY_RACK, 1);
        else
            EmitTile(to, Board[from], from, EMPTY_TABLE, PlayMarks[from]);
    }
    return 1;
}

// The turn played as Expert plays it, the level put back after.
static int ExpertTurn()
{
    int level = Settings.Level;
    Settings.Level = LEVEL_EXPERT;
    int result = SweepTurn();
    Settings.Level = level;
    return result;
}

enum { LAY_EXPERTS = -1, LAY_STOPPED = -2 };

// One planned lay emitted: 1 laid, 0 nothing to lay, LAY_EXPERTS the turn is Expert's, LAY_STOPPED a
// fatal stop. The table must be legal after it, as after every play of the computer.
static int LayBest()
{
    static int target[TABLE_CELLS + 1];
    int planned = PlanFromBoard(target);
    if (planned == MASTER_FALL_BACK) return LAY_EXPERTS;
    if (planned == MASTER_NOTHING) return 0;
    if (!EmitPlan(target)) return LAY_STOPPED;
    EmitPause(StepDelay);
    if (!TableLegal(nullptr)) {
        EmitShowFaults();
        EmitStop(EXIT_UNEXPECTED_ERROR, 0);
        return LAY_STOPPED;
    }
    return 1;
}

int MasterTurn()
{
    int played = 0;
    if (!CurrentHasOpened) {
        int opening = LayBest();
        if (opening == LAY_STOPPED) return TURN_STOPPED;
        if (opening == LAY_EXPERTS) return ExpertTurn();
        if (opening == 0) return TURN_NOTHING;
        MarkSeatOpened();
        played = 1;
    }
    int lay = LayBest();
    if (lay == LAY_STOPPED) return TURN_STOPPED;
    if (lay == LAY_EXPERTS) {
        int expert = ExpertTurn();
        return expert == TURN_NOTHING && played ? TURN_PLAYED : expert;
    }
    if (CountRackTiles(SHOWN_RACK) == 0) return TURN_WON;
    if (played || lay) MakeRoom();
    return played || lay ? TURN_PLAYED : TURN_NOTHING;
}
