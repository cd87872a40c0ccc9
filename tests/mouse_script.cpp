// mouse_script.cpp — scripted mouse input through the main window's procedure.
#include "mouse_script.h"

#include "board_fixture.h"
#include "model/game_state.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "shell/main_window.h"
#include "view/draw.h"
#include "view/layout.h"
#include "view/string_table.h"

#include <stdlib.h>
#include <string.h>

// Plays mouse gestures as timed messages. Each gesture schedules its presses, moves and releases
// at virtual times just after HeadlessNow, then RunMessages takes them out one at a time and hands
// them to MainWindowProc. The cell variants aim at the centre of the cell's CellRect, so a layout
// must be loaded first, as NewMouseFixture does.
enum { LEAD_MS = 10, HOLD_MS = 50, STEP_MS = 20, STEP_PIXELS = 4, MESSAGE_LIMIT = 100000 };

void NewMouseFixture()
{
    NewFixture();
    // Cleared before LoadLayout, so that the small layout is the one loaded.
    LargeLayout = 0;
    LoadLayout();
    GameState = GAME_STARTED;
    CurrentIsComputer = 0;
    CurrentHasOpened = 0;
}

int Cell(int row, int column) { return TABLE_COLUMNS * row + column; }

bool StatusShows(int textId) { return strstr(StatusText, StringText(textId)) != nullptr; }

int Inside(const Rect &inner, const Rect &outer)
{
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

Point CellCentre(int cell)
{
    const Rect &r = CellRect[cell];
    return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void RunMessages()
{
    Message m;
    // Handling a message may bring new ones, so the loop checks both counts afresh each time;
    // MESSAGE_LIMIT keeps an endless supply from hanging the test.
    for (int n = 0; n < MESSAGE_LIMIT && (HeadlessPending() > 0 || HeadlessQueued() > 0); n++) {
        if (!Sys->WaitMessage(&m, MSG_ALL_FIRST, MSG_ALL_LAST)) break;
        MainWindowProc(&m);
    }
}

static void ScriptClick(unsigned at, int down, int up, int button, int x, int y, int flags)
{
    HeadlessAt(at, MouseMessage(down, x, y, button | flags));
    // The release carries only the modifier flags, because the button is no longer down by then.
    HeadlessAt(at + HOLD_MS, MouseMessage(up, x, y, flags));
}

void Click(int x, int y, int flags)
{
    ScriptClick(HeadlessNow() + LEAD_MS, MSG_LBUTTON_DOWN, MSG_LBUTTON_UP, MOUSE_LEFT, x, y, flags);
    RunMessages();
}

void ClickCell(int cell, int flags)
{
    Point p = CellCentre(cell);
    Click(p.x, p.y, flags);
}

void RightClickCell(int cell, int flags)
{
    Point p = CellCentre(cell);
    ScriptClick(HeadlessNow() + LEAD_MS, MSG_RBUTTON_DOWN, MSG_RBUTTON_UP, MOUSE_RIGHT, p.x, p.y, flags);
    RunMessages();
}

void DoubleClickCell(int cell, int flags)
{
    Point p = CellCentre(cell);
    unsigned at = HeadlessNow() + LEAD_MS;
    ScriptClick(at, MSG_LBUTTON_DOWN, MSG_LBUTTON_UP, MOUSE_LEFT, p.x, p.y, flags);
    // The second press comes 100 ms after the first and 50 ms after its release; both clicks are
    // scheduled before any message is handled.
    ScriptClick(at + 2 * HOLD_MS, MSG_LBUTTON_DOWN, MSG_LBUTTON_UP, MOUSE_LEFT, p.x, p.y, flags);
    RunMessages();
}

void Drag(int fromX, int fromY, int toX, int toY, int flags)
{
    unsigned at = HeadlessNow() + LEAD_MS;
    HeadlessAt(at, MouseMessage(MSG_LBUTTON_DOWN, fromX, fromY, MOUSE_LEFT | flags));
    int dx = toX - fromX, dy = toY - fromY;
    int distance = abs(dx) > abs(dy) ? abs(dx) : abs(dy);
    // The + 1 keeps a drag of no length from dividing by zero. With dx 10 and dy 3 there are 10 /
    // 4 + 1 = 3 steps, at offsets (3,1), (6,2) and (10,3).
    int steps = distance / STEP_PIXELS + 1;
    for (int k = 1; k <= steps; k++) {
        at += STEP_MS;
        // Multiplying before dividing makes the last move, k == steps, land exactly on the target
        // before the button is released there.
        HeadlessAt(at, MouseMessage(MSG_MOUSE_MOVE, fromX + dx * k / steps, fromY + dy * k / steps, MOUSE_LEFT | flags));
    }
    HeadlessAt(at + STEP_MS, MouseMessage(MSG_LBUTTON_UP, toX, toY, flags));
    RunMessages();
}

void DragCell(int from, int to, int flags)
{
    Point a = CellCentre(from), b = CellCentre(to);
    Drag(a.x, a.y, b.x, b.y, flags);
}
