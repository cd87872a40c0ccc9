// waits.cpp — the waits that pace the game, in ticks of 1/60 s.
//
// The waits never dispatch what they take: a wait ends on the next timer message of the window (its own
// one-shot timer 2, or a clock tick of timer 1 that happens to come first) and nothing else is handled
// meanwhile, so a computer turn runs as one uninterrupted call. A wait for the player to read a message
// ends early at the player's press, key or command, and leaves it for the loop to handle.
#include "view/waits.h"

#include "platform/platform.h"
#include "view/clock.h"

enum { LONG_WAIT_MS = 500, WAIT_SLICES = 6 };

static unsigned TicksToMs(int ticks) { return (unsigned)ticks * 100 / 6; }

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
