// waits.cpp — ticks of 1/60 s, the waits that pace the game, and the pictures of tiles laid over the table.
//
// The waits never dispatch what they take: a wait ends on the next timer message of the window (its own
// one-shot timer 2, or a clock tick of timer 1 that happens to come first) and nothing else is handled
// meanwhile, so a computer turn runs as one uninterrupted call. A wait for the player to read a message
// ends early at the player's press, key or command, and leaves it for the loop to handle.
#include "view/waits.h"

#include "model/game_state.h"
#include "platform/platform.h"
#include "view/clock.h"

unsigned TickNow;
int PictureMode;
const int *PictureCells;
int PictureCellCount;

enum { LONG_WAIT_MS = 500, WAIT_SLICES = 6 };

// PAUSE in block letters, table rows 1..6, in the order the tiles are laid.
const int PAUSE_PICTURE[PAUSE_PICTURE_CELLS] = {
    145, 121, 97, 73, 49, 25, 26, 27, 52, 76, 99, 98,                 // P
    150, 126, 102, 78, 54, 31, 32, 57, 81, 105, 129, 153, 103, 104,  // A
    35, 59, 83, 107, 131, 156, 157, 134, 110, 86, 62, 38,            // U
    67, 42, 41, 64, 89, 114, 139, 162, 161, 136,                     // S
    47, 46, 45, 69, 93, 117, 141, 165, 166, 167, 94, 95,             // E
};

// NUBO in the same letters, for the title animation.
const int TITLE_PICTURE[TITLE_PICTURE_CELLS] = {
    146, 122, 98, 74, 50, 26, 51, 76, 101, 150, 126, 102, 78, 54, 30,  // N
    32, 56, 80, 104, 128, 153, 154, 155, 132, 108, 84, 60, 36,         // U
    158, 134, 110, 86, 62, 38, 39, 40, 65, 88, 87, 113, 137, 160, 159, // B
    45, 44, 67, 91, 115, 139, 164, 165, 142, 118, 94, 70,              // O
};

static unsigned TicksToMs(int ticks) { return (unsigned)ticks * 100 / 6; }

void ReadTicks() { TickNow = Sys->Milliseconds() * 6u / 100u; }

// Waits for the window's next timer message with timer 2 set to `ms`; the message is taken, not handled.
// A clock tick that ends it still moves the clock shown.
static void WaitForTimer(unsigned ms)
{
    Message m;
    Sys->StartTimer(WAIT_TIMER, (int)ms);
    Sys->WaitMessage(&m, MSG_TIMER, MSG_TIMER);
    Sys->StopTimer(WAIT_TIMER);
    if (m.kind == MSG_TIMER && m.param == CLOCK_TIMER) ClockTickDuringWait();
}

// A press of any button, a key or a command is waiting: the player has acted.
static int PlayerActed()
{
    static const int KINDS[] = {MSG_LBUTTON_DOWN, MSG_LBUTTON_DOUBLE, MSG_RBUTTON_DOWN, MSG_RBUTTON_DOUBLE,
                                MSG_MBUTTON_DOWN, MSG_MBUTTON_DOUBLE, MSG_KEY, MSG_COMMAND};
    Message m;
    for (int kind : KINDS)
        if (Sys->FindMessage(&m, kind, kind, 0)) return 1;
    return 0;
}

// The moves and releases of the mouse waiting: nothing the player means for the board.
static void DiscardMovesAndReleases()
{
    static const int KINDS[] = {MSG_MOUSE_MOVE, MSG_LBUTTON_UP, MSG_RBUTTON_UP, MSG_MBUTTON_UP};
    Message m;
    for (int kind : KINDS)
        while (Sys->FindMessage(&m, kind, kind, 1)) {
        }
}

void DiscardMouseMessages()
{
    Message m;
    while (Sys->FindMessage(&m, MSG_MOUSE_FIRST, MSG_MOUSE_LAST, 1)) {
    }
}

void DiscardKeyMessages()
{
    Message m;
    while (Sys->FindMessage(&m, MSG_KEY, MSG_KEY, 1)) {
    }
}

int TakeMessage(int first, int last)
{
    Message m;
    return Sys->FindMessage(&m, first, last, 1);
}

void Pause(int ticks)
{
    if (ticks <= 0) return;
    WaitForTimer(TicksToMs(ticks));
}

// A wait that lets the player read a message. A long one (half a second or more) runs in six slices
// and ends after the slice in which the player pressed a button or a key or chose a command; that
// message stays in the queue and is handled as if no wait had run. A short one runs in one slice, so
// only its timer ends it.
void WaitTicks(int ticks)
{
    if (ticks <= 0) return;
    DiscardMovesAndReleases();
    unsigned ms = TicksToMs(ticks);
    int slices = ms >= LONG_WAIT_MS ? WAIT_SLICES : 1;
    for (int i = 0; i < slices; i++) {
        WaitForTimer(ms / slices);
        if (PlayerActed()) break;
    }
}

// The letters fill with the numbers 1..13 of one colour, over and over, or all with jokers.
int PictureTile(int n)
{
    if (n > 56) return JOKER;
    if (n % 14 == 0) return n - 13;
    return n;
}

void ResetWaits()
{
    TickNow = 0;
    PictureMode = 0;
    PictureCells = nullptr;
    PictureCellCount = 0;
}
