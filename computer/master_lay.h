// master_lay.h — the Mästare level's choice of a move: the best lay, found exactly, as a new table.
#pragma once

#include "computer/lay_search.h"

// One seat's position in plain terms: the table's cells 1..192 (tile codes or EMPTY_TABLE), the rack's
// tile codes, the 12-13-1 rule, and whether the seat has opened.
struct MasterPosition {
    const int *table;
    const int *rack;
    int rackCount;
    int wrap;
    int opened;
};

enum {
    MASTER_NOTHING = 0,     // no lay: the seat draws
    MASTER_LAY = 1,         // `target` holds the table after the lay
    MASTER_FALL_BACK = -1,  // the search passed its bound or found no room: the seat plays as Expert
};

// Before the opening only groups of the rack worth 30 or more by the opening's count, put in free room;
// after it the best lay with any rearrangement of the table, groups it need not touch left alone.
// `target` gets cells 1..192; *tilesLaid the rack tiles laid.
int PlanMasterLay(const MasterPosition *position, int *target, int *tilesLaid);

// The opening's count of one group as the game values a person's laid stretch, in the order of the
// tiles that values highest among the orders the group rule accepts; the tiles are left in that order.
int BestOpeningOrder(int *tiles, int length);
