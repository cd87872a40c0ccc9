// move_player.cpp — showing a list of moves (model/moves.h) on the board, with its flights and waits.
#include "turns/move_player.h"

#include "model/game_state.h"
#include "model/moves.h"
#include "model/table_groups.h"
#include "platform/platform.h"
#include "storage/fatal_stop.h"
#include "turns/game_phase.h"
#include "view/animation.h"
#include "view/cells.h"
#include "view/draw.h"
#include "view/messages.h"
#include "view/table_check.h"
#include "view/waits.h"

#include <stdio.h>

// Replays the recorded move list on the board. PlayMoves rewinds to where the list began and
// passes the entries in order to PlayMove, which picks the drawing, waiting or message call by
// kind; what the fields a to e mean depends on that kind. A stop entry goes to FatalStop with its
// size as text, or an empty text for 0.
static void PlayStop(int textId, int size)
{
    char number[16] = "";
    if (size != 0) snprintf(number, sizeof number, "%d", size);
    FatalStop(textId, number);
}

static void PlayMove(const Move &m)
{
    switch (m.kind) {
    case MOVE_TILE:
        MoveTile(m.a, m.b, m.c, m.d);
        if (m.a >= 0 && m.a < MARK_CELLS) PlayMarks[m.a] = m.e;
        break;
    case MOVE_SHIFT: ShiftGroup(m.a, m.b, m.c, m.d); break;
    case MOVE_LIFT: SetCell(m.a, EMPTY_TABLE, m.b); break;
    case MOVE_PROTECT: ApplyProtect(m.a, m.b, m.c); break;
    case MOVE_STATUS: ShowStatus(m.a, m.b); break;
    case MOVE_PAUSE: Pause(m.a); break;
    case MOVE_CURSOR: SetCursorShape(m.a); break;
    case MOVE_MESSAGE: ShowMessage(m.a, m.b, BOX_OK, ""); break;
    case MOVE_SHOW_FAULTS: CheckTable(); break;
    case MOVE_GAME_STARTED: MarkGameStarted(); break;
    case MOVE_STOP: PlayStop(m.a, m.b); break;
    default: break;
    }
}

void PlayMoves()
{
    // Saved before the rewind and put back after the last move, so the replay leaves the table
    // groups as they were.
    TableGroupsState before = TableGroupsNow();
    RewindMoves();
    for (int i = 0; i < MoveCount; i++) PlayMove(Moves[i]);
    TableGroupsBack(before);
    BeginMoves();
}
