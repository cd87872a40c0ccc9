// pointer.cpp — one press of a mouse button: hit test, the click action, dragging, the drop, the double click.
//
// A press on a cell is first that cell's click action (RackClick or TableClick). While the button is
// held the picked tiles follow the pointer, drawn over a saved strip of the board; the release then acts
// as a second press on the cell under it. A second press on the same cell soon after, or a press with
// the right button, places the picked tiles by themselves (AutoPlace).
#include "input/pointer.h"

#include "ids/ids.h"
#include "input/auto_place.h"
#include "input/board_buttons.h"
#include "input/selection_drop.h"
#include "model/game_state.h"
#include "model/group_rules.h"
#include "model/moves.h"
#include "platform/platform.h"
#include "turns/table_tools.h"
#include "turns/turn_cycle.h"
#include "view/cell_drawing.h"
#include "view/clock.h"
#include "view/draw.h"
#include "view/layout.h"
#include "view/pictures.h"
#include "view/refusal.h"
#include "view/selection.h"
#include "view/waits.h"

#include <stdlib.h>

int RightHeld;

enum {
    DRAG_BUFFER = 1,          // the flights of view/animation use buffer 0
    DRAG_THRESHOLD = 6,       // pixels the pointer must move (both directions summed) before the image moves
    DOUBLE_CLICK_ROUNDS = 3,  // three quarters of the system's double-click time
    LAST_CELL = RACK_END - 1,
};

// ---- Small shared rules -----------------------------------------------------------------------------

static int AnyMarkLaidThisTurn()
{
    for (int cell = 1; cell <= TABLE_CELLS; cell++)
        if (PlayMarks[cell] == 1) return 1;
    return 0;
}

// ---- Hit tests --------------------------------------------------------------------------------------

// The cells are scanned from 1 upward, a row at a time. The slack widens the cells for a drop: `below`
// pixels under a row still belong to it, `above` pixels over a shelf, `beside` pixels right of a cell
// and left of a rack cell. The gap left of a table cell and the gap above a table row belong to it.
static int ScanCells(Point p, int below, int above, int beside)
{
    int x = p.x, y = p.y;
    int cell = 1;
    while (cell <= LAST_CELL) {
        const Rect *r = &CellRect[cell];
        int onRack = cell >= SHOWN_RACK;
        if (y > r->bottom + below) {
            cell += onRack ? RACK_SHELF : TABLE_COLUMNS;
            continue;
        }
        if (onRack && y < r->top - above) return 0;
        if (x > r->right + beside) {
            cell++;
            continue;
        }
        if (!onRack) return IsSeparator(cell) ? 0 : cell;
        return x < r->left - beside ? 0 : cell;
    }
    return 0;
}

int PressedCell(Point p) { return ScanCells(p, 0, 0, 0); }

int DropTarget(Point p) { return ScanCells(p, 1, 2, 2); }

// ---- Dragging ---------------------------------------------------------------------------------------

struct Drag {
    int pressed, count;
    int pressX, pressY;
    int drawnDx, drawnDy;  // the offset the image was last drawn at
    int imageX, imageY;    // the top-left of the strip under the image
    int x, y;              // the last pointer position read
    int dragged;
};

static int IsRelease(int kind)
{
    return kind == MSG_LBUTTON_UP || kind == MSG_RBUTTON_UP || kind == MSG_MBUTTON_UP;
}

// Waits for the next mouse message and records where it happened; 0 when it releases a button (or when
// no message can come any more, which ends the drag as a release would).
static int NextMouseEvent(Drag *d)
{
    Message m;
    if (!Sys->WaitMessage(&m, MSG_MOUSE_FIRST, MSG_MOUSE_LAST)) return 0;
    d->x = m.x;
    d->y = m.y;
    return !IsRelease(m.kind);
}

// The picked cell drawn at position i of the image: rightward from the pressed cell, leftward with Shift.
static int ImageCell(const Drag *d, int i) { return ShiftHeld ? d->pressed - i : d->pressed + i; }

static void SaveStrip(const Drag *d)
{
    Rect area = {d->imageX, d->imageY, d->imageX + d->count * CellPitch(), d->imageY + TileHeight()};
    Sys->SaveArea(DRAG_BUFFER, &area);
}

static void DrawImage(const Drag *d, int dx, int dy)
{
    int top = CellRect[d->pressed].top + dy;
    for (int i = 0; i < d->count; i++) {
        int cell = ImageCell(d, i);
        if (cell < 1 || cell > LAST_CELL) continue;
        int tile = abs(Board[cell]);
        if (!IsTileCode(tile)) continue;
        int left = CellRect[cell].left + dx;
        CellRect[0] = Rect{left, top, left + TileWidth(), top + TileHeight()};
        DrawCell(tile, 0);
    }
}

static void MoveImage(Drag *d, int dx, int dy)
{
    if (!d->dragged) {
        d->imageX = CellRect[d->pressed].left - (ShiftHeld ? (d->count - 1) * CellPitch() : 0);
        d->imageY = CellRect[d->pressed].top;
        SaveStrip(d);
        d->dragged = 1;
    }
    Sys->RestoreArea(DRAG_BUFFER, d->imageX, d->imageY);
    d->imageX += dx - d->drawnDx;
    d->imageY += dy - d->drawnDy;
    SaveStrip(d);
    DrawImage(d, dx, dy);
    Pause(1);
    d->drawnDx = dx;
    d->drawnDy = dy;
}

// Follows the pointer until the button is released. A press that left nothing picked drags too: its
// image holds no tile, and its release is a press on the cell under it like any other drop.
static void TrackDrag(Drag *d)
{
    while (NextMouseEvent(d)) {
        Sys->PointerPosition(&d->x, &d->y);
        int dx = d->x - d->pressX, dy = d->y - d->pressY;
        if (abs(dx - d->drawnDx) + abs(dy - d->drawnDy) > DRAG_THRESHOLD) MoveImage(d, dx, dy);
    }
}

// ---- The drop ---------------------------------------------------------------------------------------

// With Shift the image hangs left of the pressed cell, so the drop names the row's last cell. That holds
// only while the pressed cell ends the picked row; a press elsewhere (refused, the row kept) drops plainly.
static int ShiftedDrop(int pressed, int count)
{
    return ShiftHeld && count > 0 && abs(Selection) == pressed - count + 1;
}

// The release as a second press on the cell under it; 0 when the drop is refused (with a beep).
static int Drop(const Drag *d)
{
    int t = DropTarget(Point{d->x, d->y});
    if (t == 0) {
        RefuseAt(SLOT_STATUS);
        return 0;
    }
    int n = d->count;
    if (ShiftedDrop(d->pressed, n)) {
        for (int j = 0; j < n && t <= TABLE_CELLS; j++)
            if ((t - j) % TABLE_COLUMNS == 0) {  // a row-end cell, or past the table's first cell
                RefuseAt(t);
                return 0;
            }
        if (n > 1) {
            t = t - n + 1;
            if (t <= TABLE_CELLS && t + n - 1 > TABLE_CELLS) {  // from the rack's edge into the table
                RefuseAt(t + n - 1);
                return 0;
            }
            Selection = -(d->pressed - n + 1);
        }
    }
    if (t <= TABLE_CELLS) {
        ClearOthersMarks();
        TableClick(t);
    } else {
        RackClick(t);
    }
    return t;
}

// ---- The double click -------------------------------------------------------------------------------

static int IsPress(int kind)
{
    return kind == MSG_LBUTTON_DOWN || kind == MSG_LBUTTON_DOUBLE || kind == MSG_RBUTTON_DOWN ||
           kind == MSG_RBUTTON_DOUBLE || kind == MSG_MBUTTON_DOWN || kind == MSG_MBUTTON_DOUBLE;
}

// Removes the button releases queued before the first pending press and finds that press (1). A release
// queued after the press belongs to it and stays: the press's own drag waits for it.
static int FindPressAfterReleases(Message *press)
{
    Message m;
    while (Sys->FindMessage(&m, MSG_LBUTTON_DOWN, MSG_MOUSE_LAST, 0)) {
        if (IsPress(m.kind)) {
            *press = m;
            return 1;
        }
        Sys->FindMessage(&m, MSG_LBUTTON_DOWN, MSG_MOUSE_LAST, 1);
    }
    return 0;
}

// A second press on the cell within three quarters of the double-click time. A press elsewhere is left
// in the queue to be handled as a press of its own.
static int WaitDoubleClick(int cell)
{
    int quarter = Sys->DoubleClickTime() / 4;
    Message press, tick;
    int found = 0;
    for (int round = 0; round < DOUBLE_CLICK_ROUNDS && !found; round++) {
        Sys->StartTimer(WAIT_TIMER, quarter);
        Sys->WaitMessage(&tick, MSG_TIMER, MSG_TIMER);
        found = FindPressAfterReleases(&press);
    }
    Sys->StopTimer(WAIT_TIMER);
    if (!found) return 0;
    const Rect *r = &CellRect[cell];
    if (press.x < r->left || press.x > r->right || press.y < r->top || press.y > r->bottom) return 0;
    DiscardMouseMessages();
    return 1;
}

// ---- One press --------------------------------------------------------------------------------------

// After a press that left nothing picked, the group at the cell is the one AutoPlace tries to extend.
static void RememberGroupAt(int cell)
{
    if (cell < 1 || cell > TABLE_CELLS || Board[cell] == EMPTY_TABLE || cell == LastGroupCell) return;
    int last = cell;
    while (last + 1 <= TABLE_CELLS && !IsSeparator(last + 1) && Board[last + 1] != EMPTY_TABLE) last++;
    GroupCursor = last;
}

static void EndOfPress()
{
    if (Selection != 0) {
        SetCursorShape(CURSOR_TARGET);
        if (!RefusalShown) ShowStatus(TEXT_MOVE_THE_GROUP, 0);  // a refusal's reason stays readable
        LastGroupCell = abs(Selection);
        return;
    }
    LastGroupCell = 0;
    if (CountRackTiles(SHOWN_RACK) == 0 && TableAllValid() && GameState > 0) EndGame();
}

static void ClickAction(int cell)
{
    if (cell <= TABLE_CELLS) {
        TableClick(cell);
        if (AnyMarkLaidThisTurn()) ClearOthersMarks();
    } else {
        RackClick(cell);
    }
}

void HandleClick(Point p)
{
    if (PictureMode != 0) return;
    RefusalShown = 0;
    if (DemoMode) {
        RefuseAt(SLOT_STATUS);
        return;
    }
    int pressed = PressedCell(p);
    if (pressed == 0) {
        PressBoardButton(p);
        return;
    }
    // After the game the racks are only shown, one after another: a tile that went from a shown
    // rack onto the table would stay there beside its copy in the seat's rack.
    if (GameState < 0) {
        RefuseAt(SLOT_STATUS);
        return;
    }
    ClickAction(pressed);
    int n = PickedRunLength(abs(Selection));
    SetCursorShape(CURSOR_HOLDING);
    if (RightHeld) {
        if (Selection != 0) AutoPlace(pressed, n);
        EndOfPress();
        return;
    }

    Drag d = {};
    d.pressed = pressed;
    d.count = n;
    d.pressX = d.x = p.x;
    d.pressY = d.y = p.y;
    TrackDrag(&d);
    SetCursorShape(CURSOR_READY);
    int target = 0;
    if (d.dragged) {
        Sys->RestoreArea(DRAG_BUFFER, d.imageX, d.imageY);
        target = Drop(&d);
        if (target == 0) {
            EndOfPress();
            return;
        }
    }
    if (Selection == 0) {
        RememberGroupAt(d.dragged ? target : pressed);
    } else if (WaitDoubleClick(pressed)) {
        AutoPlace(pressed, n);
    }
    EndOfPress();
}

void OnMouseButton(int flags, Point p)
{
    CtrlHeld = (flags & MOUSE_CTRL) != 0;
    RightHeld = (flags & MOUSE_RIGHT) != 0;
    ShiftHeld = (flags & MOUSE_SHIFT) != 0;
    HandleClick(p);
    if (PictureMode == 0) ShowClock();
}

// ---- The cursor -------------------------------------------------------------------------------------

static int OverGameCursorArea(Point p)
{
    if (p.y <= CellRect[TABLE_CELLS - TABLE_COLUMNS + 1].bottom) return 1;  // the table
    if (p.y > CellRect[SHOWN_RACK].top && p.x <= CellRect[SHOWN_RACK + RACK_SHELF - 1].right) return 1;  // the rack
    if (CursorKind == CURSOR_TARGET) return 0;
    if (InSlot(p, SLOT_PLAYER_ICON)) return 1;
    return InSlot(p, SLOT_DRAW) && GameState >= 0 && TurnCounter >= 0 &&
           CountRackTiles(SHOWN_RACK) >= CountRackTiles(RackBase(CurrentSeat()));
}

void UpdateCursor(Point p)
{
    if (!InSlot(p, SLOT_BOARD)) {
        Sys->ShowCursor(CURSOR_ARROW);
        return;
    }
    if (DemoMode) return;
    if (OverGameCursorArea(p)) {
        SetCursorShape(CursorKind);
    } else {
        Sys->ShowCursor(CURSOR_ARROW);
    }
}

void ResetPointer()
{
    RightHeld = 0;
}
