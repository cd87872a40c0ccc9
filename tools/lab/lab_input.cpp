// lab_input.cpp — the lab replays a player's mouse input and menu commands on a saved game.
//
// Every step becomes window messages at virtual times and goes through the program's own message
// loop and window procedure, exactly as on screen; only time is virtual.
#include "model/game_state.h"
#include "model/tile_pool.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "shell/main_window.h"
#include "storage/fatal_stop.h"
#include "storage/game_file.h"
#include "tools/lab/hunt_positions.h"
#include "tools/lab/lab.h"
#include "view/selection.h"
#include "view/waits.h"

#include <stdio.h>
#include <string.h>

enum {
    MAX_STEPS = 1000,
    MAX_STEP_MESSAGES = 12,
    STEP_GAP_MS = 1000,        // at least this long from a step's last message to the next step
    LAB_DOUBLE_CLICK_MS = 500,
    MAX_COORDINATE = 32767,
    MAX_GAP_MS = 10000,
    // A wait that gets nothing it takes for this long while only the clock ticks waits for input the
    // steps never give: the program has gone deaf.
    DEAF_WAIT_MS = 60000,
};

// The offset counts milliseconds from the start of the step; LabInput adds the step's start time
// when it schedules the message.
struct TimedMessage { unsigned offset; Message msg; };

// A step with a gap (written "@MS:step") is queued together with the step before it, MS after that
// step's last message, so that fast hands can be replayed: the program has not handled the step before
// when this one arrives. gap is -1 for a step queued on its own.
struct Step {
    int count;
    int gap;
    TimedMessage messages[MAX_STEP_MESSAGES];
};

// Does not check for room: ReadStep sets count to 0 first and must add no more than
// MAX_STEP_MESSAGES.
static void Add(Step *step, unsigned offset, const Message &msg)
{
    step->messages[step->count++] = TimedMessage{offset, msg};
}

// Splits "word:a:b:..." at the colons into at most `max` fields; returns how many.
static int SplitStep(char *text, char **fields, int max)
{
    int n = 0;
    // strtok writes terminators into the text, so the fields point into the caller's buffer and
    // live only as long as it does. Colons in a row count as one.
    for (char *part = strtok(text, ":"); part && n < max; part = strtok(nullptr, ":")) fields[n++] = part;
    return strtok(nullptr, ":") ? max + 1 : n;
}

// Reads the coordinates and the trailing ctrl/shift words; 0 when they are not that.
static int ReadPoints(char **fields, int count, int coordinates, int *xy, int *keys)
{
    if (count < coordinates) return 0;
    for (int i = 0; i < coordinates; i++) {
        long long v;
        if (!ReadNumber(fields[i], 0, MAX_COORDINATE, &v)) return 0;
        xy[i] = (int)v;
    }
    *keys = 0;
    // The key words may come in either order, and repeating one changes nothing.
    for (int i = coordinates; i < count; i++) {
        if (strcmp(fields[i], "ctrl") == 0) *keys |= MOUSE_CTRL;
        else if (strcmp(fields[i], "shift") == 0) *keys |= MOUSE_SHIFT;
        else return 0;
    }
    return 1;
}

static int ReadStep(const char *text, Step *step)
{
    char copy[256], *fields[8];
    if (strlen(text) >= sizeof copy) return 0;
    strcpy(copy, text);
    int n = SplitStep(copy, fields, 8);
    if (n < 1 || n > 7) return 0;
    const char *word = fields[0];
    int xy[4], keys;
    step->count = 0;
    if (strcmp(word, "command") == 0) {
        long long id;
        if (n != 2 || !ReadNumber(fields[1], 0, 65535, &id)) return 0;
        Add(step, 0, CommandMessage((int)id, 0));
        return 1;
    }
    if (strcmp(word, "drag") == 0) {
        if (!ReadPoints(fields + 1, n - 1, 4, xy, &keys)) return 0;
        Add(step, 0, MouseMessage(MSG_LBUTTON_DOWN, xy[0], xy[1], MOUSE_LEFT | keys));
        for (int k = 1; k <= 10; k++)
            Add(step, 20 * k,
                MouseMessage(MSG_MOUSE_MOVE, xy[0] + (xy[2] - xy[0]) * k / 10, xy[1] + (xy[3] - xy[1]) * k / 10,
                      MOUSE_LEFT | keys));
        Add(step, 220, MouseMessage(MSG_LBUTTON_UP, xy[2], xy[3], keys));
        return 1;
    }
    if (!ReadPoints(fields + 1, n - 1, 2, xy, &keys)) return 0;
    if (strcmp(word, "click") == 0 || strcmp(word, "double") == 0) {
        Add(step, 0, MouseMessage(MSG_LBUTTON_DOWN, xy[0], xy[1], MOUSE_LEFT | keys));
        Add(step, 10, MouseMessage(MSG_LBUTTON_UP, xy[0], xy[1], keys));
        if (strcmp(word, "double") == 0) {
            Add(step, 50, MouseMessage(MSG_LBUTTON_DOWN, xy[0], xy[1], MOUSE_LEFT | keys));
            Add(step, 60, MouseMessage(MSG_LBUTTON_UP, xy[0], xy[1], keys));
        }
        return 1;
    }
    if (strcmp(word, "right") == 0) {
        Add(step, 0, MouseMessage(MSG_RBUTTON_DOWN, xy[0], xy[1], MOUSE_RIGHT | keys));
        Add(step, 10, MouseMessage(MSG_RBUTTON_UP, xy[0], xy[1], keys));
        return 1;
    }
    return 0;
}

// Reads an optional "@MS:" in front of a step into step->gap and moves *text past it; 0 when the
// prefix is there but MS is not a whole number in 0..MAX_GAP_MS.
static int ReadGap(const char **text, Step *step)
{
    step->gap = -1;
    if ((*text)[0] != '@') return 1;
    const char *colon = strchr(*text, ':');
    char number[16];
    size_t length = colon ? (size_t)(colon - *text - 1) : sizeof number;
    if (length >= sizeof number) return 0;
    memcpy(number, *text + 1, length);
    number[length] = 0;
    long long ms;
    if (!ReadNumber(number, 0, MAX_GAP_MS, &ms)) return 0;
    step->gap = (int)ms;
    *text = colon + 1;
    return 1;
}

// Handles messages until the program waits with nothing left to come from the script.
static void RunUntilIdle()
{
    while (MessageLoopRunning && !FatalExit && (HeadlessPending() > 0 || HeadlessQueued() > 0)) PumpMessage();
}

static Step Steps[MAX_STEPS];

static unsigned LastOffset(const Step &step) { return step.messages[step.count - 1].offset; }

static void QueueStep(const Step &step, unsigned at)
{
    for (int m = 0; m < step.count; m++) HeadlessAt(at + step.messages[m].offset, step.messages[m].msg);
}

// Queues step `first` at `at` and the steps with a gap that follow it, each its gap after the last
// message of the one before; returns the index of the last step queued and its time in *lastAt.
static int QueueChain(int first, int steps, unsigned at, unsigned *lastAt)
{
    int last = first;
    QueueStep(Steps[first], at);
    while (last + 1 < steps && Steps[last + 1].gap >= 0) {
        at += LastOffset(Steps[last]) + (unsigned)Steps[last + 1].gap;
        QueueStep(Steps[++last], at);
    }
    *lastAt = at;
    return last;
}

int LabInput(int argc, char **argv)
{
    long long seed;
    if (argc < 4) return BadArguments("input needs IN OUT SEED LAYOUT STEP...");
    if (!ReadNumber(argv[2], 0, 0xFFFFFFFFll, &seed)) return BadArguments("SEED '%s' is not a number", argv[2]);
    int large = strcmp(argv[3], "large") == 0;
    if (!large && strcmp(argv[3], "small") != 0) return BadArguments("LAYOUT must be small or large");
    int steps = argc - 4;
    if (steps > MAX_STEPS) return BadArguments("more than %d steps", MAX_STEPS);
    for (int i = 0; i < steps; i++) {
        const char *text = argv[4 + i];
        if (!ReadGap(&text, &Steps[i])) return BadArguments("step '%s' has no gap @0..@%d", argv[4 + i], MAX_GAP_MS);
        if (i == 0 && Steps[i].gap >= 0) return BadArguments("the first step '%s' has no step before it", argv[4]);
        if (!ReadStep(text, &Steps[i])) return BadArguments("step '%s' is not one of click, right, double, drag, command", argv[4 + i]);
    }

    StartLabProgram(large);
    HeadlessSetDoubleClickTime(LAB_DOUBLE_CLICK_MS);
    HeadlessSetWaitLimit(DEAF_WAIT_MS);
    int verdict = OpenLabGame(argv[0]);
    if (verdict != FILE_ACCEPTED) return verdict == FILE_REFUSED ? 0 : 2;
    SeedRandom((unsigned)seed);
    SetUpSeatOnTurn();

    MessageLoopRunning = 1;
    Sys->StartTimer(CLOCK_TIMER, 1000);
    unsigned t = HeadlessNow();
    for (int i = 0; i < steps && MessageLoopRunning && !FatalExit; i++) {
        unsigned lastAt;
        i = QueueChain(i, steps, t, &lastAt);
        RunUntilIdle();
        unsigned next = lastAt + LastOffset(Steps[i]) + STEP_GAP_MS;
        t = HeadlessNow() > next ? HeadlessNow() : next;
    }
    if (ReportFatalExit()) return 0;
    if (HeadlessStuck) {
        fprintf(stderr, "nubo-lab: the program waited for input that never came\n");
        return 1;
    }
    // Saving puts a picked selection back: what the player left picked is read first.
    int selection = Selection;
    if (!SaveLabGame(argv[1])) return BadArguments("cannot write %s", argv[1]);
    printf("selection %d state %d\n", selection, GameState);
    return 0;
}
