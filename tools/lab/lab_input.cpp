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
};

struct TimedMessage { unsigned offset; Message msg; };

struct Step {
    int count;
    TimedMessage messages[MAX_STEP_MESSAGES];
};

static void Add(Step *step, unsigned offset, const Message &msg)
{
    step->messages[step->count++] = TimedMessage{offset, msg};
}

// Splits "word:a:b:..." at the colons into at most `max` fields; returns how many.
static int SplitStep(char *text, char **fields, int max)
{
    int n = 0;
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
        Message m = {};
        m.kind = MSG_COMMAND;
        m.param = (int)id;
        Add(step, 0, m);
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

// Handles messages until the program waits with nothing left to come from the script.
static void RunUntilIdle()
{
    while (MessageLoopRunning && !FatalExit && (HeadlessPending() > 0 || HeadlessQueued() > 0)) PumpMessage();
}

static Step Steps[MAX_STEPS];

int LabInput(int argc, char **argv)
{
    long long seed;
    if (argc < 4) return BadArguments("input needs IN OUT SEED LAYOUT STEP...");
    if (!ReadNumber(argv[2], 0, 0xFFFFFFFFll, &seed)) return BadArguments("SEED '%s' is not a number", argv[2]);
    int large = strcmp(argv[3], "large") == 0;
    if (!large && strcmp(argv[3], "small") != 0) return BadArguments("LAYOUT must be small or large");
    int steps = argc - 4;
    if (steps > MAX_STEPS) return BadArguments("more than %d steps", MAX_STEPS);
    for (int i = 0; i < steps; i++)
        if (!ReadStep(argv[4 + i], &Steps[i])) return BadArguments("step '%s' is not one of click, right, double, drag, command", argv[4 + i]);

    StartLabProgram(large);
    HeadlessSetDoubleClickTime(LAB_DOUBLE_CLICK_MS);
    int verdict = OpenLabGame(argv[0]);
    if (verdict != FILE_ACCEPTED) return verdict == FILE_REFUSED ? 0 : 2;
    SeedRandom((unsigned)seed);
    SetUpSeatOnTurn();

    MessageLoopRunning = 1;
    Sys->StartTimer(CLOCK_TIMER, 1000);
    unsigned t = HeadlessNow();
    for (int i = 0; i < steps && MessageLoopRunning && !FatalExit; i++) {
        const Step &step = Steps[i];
        for (int m = 0; m < step.count; m++) HeadlessAt(t + step.messages[m].offset, step.messages[m].msg);
        RunUntilIdle();
        unsigned next = t + step.messages[step.count - 1].offset + STEP_GAP_MS;
        t = HeadlessNow() > next ? HeadlessNow() : next;
    }
    if (ReportFatalExit()) return 0;
    if (!SaveLabGame(argv[1])) return BadArguments("cannot write %s", argv[1]);
    printf("selection %d state %d\n", Selection, GameState);
    return 0;
}
