// selection.cpp — what the person has picked up, the modifier keys of the last press, and letting go.
#include "view/selection.h"

#include "ids/ids.h"
#include "model/game_state.h"
#include "view/cell_drawing.h"
#include "view/draw.h"

#include <stdlib.h>

int Selection;
int CtrlHeld;
int ShiftHeld;
int LastGroupCell;

enum { RACK_LAST = RACK_END - 1 };

int PickedRunLength(int first)
{
    if (first < 1) return 0;
    int limit = first > TABLE_CELLS ? RACK_END - 1 : TABLE_CELLS;
    int n = 0;
    while (first + n <= limit && Board[first + n] < 0) n++;
    return n;
}

void CancelSelection()
{
    int first = abs(Selection);
    if (first == 0) return;
    for (int cell = first; cell <= RACK_LAST; cell++)
        if (Board[cell] < 0) ToggleSelect(cell);
    Selection = 0;
    SetCursorShape(CURSOR_READY);
    ShowStatus(TEXT_YOUR_TURN, 0);
}

void ResetSelection()
{
    Selection = 0;
    CtrlHeld = 0;
    ShiftHeld = 0;
    LastGroupCell = 0;
}
