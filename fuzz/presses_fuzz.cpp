// presses_fuzz.cpp — any sequence of presses, drags, clicks, commands and pauses on a game opened
// from a file, through the main window's own procedure: the game stays whole after every message, the
// computer never reaches its unexpected-error stop, and no wait goes without an end.
//
// Input: players, level, rules, two seed bytes and the number of turns played before the file is
// saved and opened again; then records of four bytes: what, two arguments, modifier keys.
#include "fuzz/fuzz_program.h"
#include "ids/ids.h"
#include "model/game_state.h"
#include "model/invariants.h"
#include "model/tile_pool.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "shell/main_window.h"
#include "storage/fatal_stop.h"
#include "storage/game_file.h"
#include "tests/message_checks.h"
#include "turns/game_opening.h"
#include "turns/game_phase.h"
#include "turns/level.h"
#include "turns/turn_cycle.h"
#include "view/layout.h"

#include <string.h>

enum {
    HEADER_BYTES = 6,
    RECORD_BYTES = 4,
    MAX_RECORDS = 256,
    TURNS_BEFORE = 32,
    PRESS_INTERVAL_MS = 2000,
    WAIT_LIMIT_MS = 30 * 60 * 1000,
    // After the input runs out, a person still answers a wait by pressing and releasing now and then,
    // for longer than any wait may last: a wait that a press ends always gets one, and one that never
    // ends is found by the wait limit, not by the presses running out.
    LAST_PRESSES = WAIT_LIMIT_MS / PRESS_INTERVAL_MS + 1,
};

static unsigned ScriptTime;
static int FedPresses;

static void Script(int kind, int x, int y, int flags, int param, int code, unsigned after)
{
    Message m = {};
    m.kind = kind;
    m.x = x;
    m.y = y;
    m.flags = flags;
    m.param = param;
    m.code = code;
    ScriptTime += after;
    HeadlessAt(ScriptTime, m);
}

static Point SlotPoint(int slot, int offset)
{
    const Rect &r = CellRect[slot % SLOT_COUNT];
    int w = r.right - r.left, h = r.bottom - r.top;
    if (w <= 0 || h <= 0) return Point{r.left, r.top};
    return Point{r.left + (offset * 7) % w, r.top + (offset * 5) % h};
}

static void ScriptClick(int down, int up, int button, Point p, int flags)
{
    Script(down, p.x, p.y, button | flags, 0, 0, 30);
    Script(up, p.x, p.y, flags, 0, 0, 40);
}

static void ScriptRecord(const uint8_t *r)
{
    int flags = (r[3] & 1 ? MOUSE_SHIFT : 0) | (r[3] & 2 ? MOUSE_CTRL : 0);
    int slot = r[1] + (r[3] & 4 ? 256 : 0);
    Point p = SlotPoint(slot, r[2]);
    switch (r[0] % 8) {
    case 0: ScriptClick(MSG_LBUTTON_DOWN, MSG_LBUTTON_UP, MOUSE_LEFT, p, flags); break;
    case 1: ScriptClick(MSG_RBUTTON_DOWN, MSG_RBUTTON_UP, MOUSE_RIGHT, p, flags); break;
    case 2:
        ScriptClick(MSG_LBUTTON_DOWN, MSG_LBUTTON_UP, MOUSE_LEFT, p, flags);
        Script(r[3] & 8 ? MSG_LBUTTON_DOUBLE : MSG_LBUTTON_DOWN, p.x, p.y, MOUSE_LEFT | flags, 0, 0, 60);
        Script(MSG_LBUTTON_UP, p.x, p.y, flags, 0, 0, 40);
        break;
    case 3: {
        Point to = SlotPoint(r[2] + (r[3] & 8 ? 256 : 0), r[1]);
        Script(MSG_LBUTTON_DOWN, p.x, p.y, MOUSE_LEFT | flags, 0, 0, 30);
        Script(MSG_MOUSE_MOVE, (p.x + to.x) / 2, (p.y + to.y) / 2, MOUSE_LEFT | flags, 0, 0, 30);
        Script(MSG_MOUSE_MOVE, to.x, to.y, MOUSE_LEFT | flags, 0, 0, 30);
        Script(MSG_LBUTTON_UP, to.x, to.y, flags, 0, 0, 30);
        break;
    }
    case 4: {
        int id = r[1] % COMMAND_IDS;
        if (id == CMD_OPEN || id == CMD_SAVE || id == CMD_SAVE_AS) HeadlessAnswerFile(nullptr);
        Script(MSG_COMMAND, 0, 0, 0, r[2] == 0 ? CMD_ABOUT : id, r[3] & 1, 50);
        break;
    }
    case 5: Script(MSG_MOUSE_MOVE, p.x, p.y, flags, 0, 0, 20); break;
    case 6: ScriptTime += 250u * r[1]; break;  // the player waits: clocks, time limits and the demonstration run on
    default: ScriptClick(MSG_LBUTTON_DOWN, MSG_LBUTTON_UP, MOUSE_LEFT, Point{r[1] * 4, r[2] * 3}, flags); break;
    }
}

// A wait that still wants input after the script: a press and release somewhere harmless, a while
// later, so that whatever the clock brings first (a double-click timer, a tick) comes first.
static void FeedLastPresses()
{
    if (FedPresses++ >= LAST_PRESSES) return;
    if (ScriptTime < HeadlessNow()) ScriptTime = HeadlessNow();
    ScriptTime += PRESS_INTERVAL_MS;
    ScriptClick(MSG_LBUTTON_DOWN, MSG_LBUTTON_UP, MOUSE_LEFT, Point{2, 2}, 0);
}

// A game dealt from the header, played some turns (the person drawing each time), saved and opened.
static int OpenPosition(const uint8_t *h)
{
    Settings.LastPlayerSetting = LastPlayer = 1 + h[0] % 3;
    ApplyLevel(LEVEL_BEGINNER + h[1] % 3);
    Settings.Rules = RULES_STANDARD + h[2] % 4;
    WrapAllowed = RulesAllowWrap(Settings.Rules);
    SeedRandom(h[3] | h[4] << 8);
    DealNewGame();
    for (int turn = h[5] % TURNS_BEFORE; turn > 0 && GameState >= 0 && !FatalExit; turn--) TurnCycle();
    if (FatalExit || GameState < 0) return 0;
    strcpy(CurrentFileName, FuzzFilePath());
    SaveGame(SAVE_TO_CURRENT);
    if (LoadGame(LOAD_COMMAND_LINE) != 1) FuzzFinding("the game's own save is refused", 0);
    return 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < HEADER_BYTES || size > HEADER_BYTES + RECORD_BYTES * MAX_RECORDS) return 0;
    StartFuzzProgram();
    if (!OpenPosition(data)) return 0;
    if (CheckInvariants() != INVARIANTS_HOLD) FuzzFinding("the opened position is not whole", CheckInvariants());
    ScriptTime = HeadlessNow();
    FedPresses = 0;
    for (size_t at = HEADER_BYTES; at + RECORD_BYTES <= size; at += RECORD_BYTES) ScriptRecord(data + at);
    HeadlessSetFeeder(FeedLastPresses);
    HeadlessSetWaitLimit(WAIT_LIMIT_MS);
    MessageLoopRunning = 1;
    while (MessageLoopRunning && (HeadlessPending() > 0 || HeadlessQueued() > 0)) {
        BeforeMessage before = NoteBeforeMessage();
        Message msg;
        MessageLoopRunning = Sys->WaitMessage(&msg, MSG_ALL_FIRST, MSG_ALL_LAST);
        if (MessageLoopRunning) MainWindowProc(&msg);
        if (HeadlessStuck) FuzzFinding("a wait without an end", msg.kind);
        if (FatalExit) FuzzFinding("the computer stopped on an unexpected error", FatalExit);
        int fault = FaultAfterMessage(msg, before);
        if (fault != INVARIANTS_HOLD) FuzzFinding("the game is broken after a message", fault);
        if (SavedFileRefusal(msg, FuzzFilePath())[0]) FuzzFinding("the game's own save is refused", msg.param);
    }
    HeadlessSetFeeder(nullptr);
    return 0;
}
