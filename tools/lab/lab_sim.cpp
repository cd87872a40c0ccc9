// lab_sim.cpp — demonstration games in virtual time: the computer plays every seat, one line per game.
//
// Each game is dealt and then played exactly as the program's demonstration plays it (the command that
// starts it, then one demonstration step after another) on the headless platform, where waits cost no
// real time. A fatal exit of the computer player ends the game being played, not the lab.
#include "ids/ids.h"
#include "model/game_state.h"
#include "model/invariants.h"
#include "model/tile_pool.h"
#include "platform/headless/headless.h"
#include "shell/reset.h"
#include "storage/fatal_stop.h"
#include "storage/game_file.h"
#include "tools/lab/lab.h"
#include "turns/commands.h"
#include "turns/game_phase.h"
#include "turns/level.h"
#include "turns/timing.h"

#include <stdio.h>
#include <string.h>
#include <time.h>

enum {
    MAX_SIM_GAMES = 1000000,
    // No game comes near this: every cycle lays tiles or draws one. Reaching it means the
    // demonstration stopped making progress, and the game is reported as stuck.
    MAX_SIM_TURNS = 20000,
};

struct SimOptions {
    long long games = 1, seed = 1, players = 4, level = LEVEL_NORMAL, rules = RULES_STANDARD;
    int seatLevels[NUM_SEATS] = {};  // a level per seat, all 0 when --seat-levels is not given
};

// "12,11": one level per seat from seat 0, as many as there are seats. 0 after reporting bad arguments.
static int ReadSeatLevels(const char *text, SimOptions *options)
{
    char copy[64];
    snprintf(copy, sizeof copy, "%s", text);
    int seats = 0;
    for (char *item = strtok(copy, ","); item; item = strtok(nullptr, ",")) {
        long long level;
        if (seats == NUM_SEATS || !ReadNumber(item, LEVEL_BEGINNER, LEVEL_MASTER, &level))
            return !BadArguments("sim: --seat-levels '%s' is not one level %d..%d per seat", text, LEVEL_BEGINNER,
                                 LEVEL_MASTER);
        options->seatLevels[seats++] = (int)level;
    }
    if (seats != options->players)
        return !BadArguments("sim: --seat-levels gives %d levels for %lld seats", seats, options->players);
    return 1;
}

// Reads the options into `options`; 0 after reporting bad arguments. --seat-levels, a list, is read
// after the numbers, once the number of seats is known.
static int ReadSimOptions(int argc, char **argv, SimOptions *options)
{
    const LabOption table[] = {
        {"--games", &options->games, 1, MAX_SIM_GAMES},
        {"--seed", &options->seed, 0, 0xFFFFFFFFll},
        {"--players", &options->players, 2, NUM_SEATS},
        {"--level", &options->level, LEVEL_BEGINNER, LEVEL_MASTER},
        {"--rules", &options->rules, RULES_STANDARD, RULES_WRAP_NO_JOKERS},
    };
    char *numbers[64];
    const char *seatLevels = nullptr;
    int count = 0;
    for (int i = 0; i < argc && count < 64; i++) {
        if (strcmp(argv[i], "--seat-levels") == 0 && i + 1 < argc) seatLevels = argv[++i];
        else numbers[count++] = argv[i];
    }
    if (!ReadLabOptions("sim", count, numbers, table, sizeof table / sizeof table[0])) return 0;
    return !seatLevels || ReadSeatLevels(seatLevels, options);
}

static int HasSeatLevels(const SimOptions &options) { return options.seatLevels[0] != 0; }

struct SimResult {
    int turns, tilesLost, stuck, saveRefused;
};

// With a level per seat every seat is a person's in the demonstration, so that each step is one seat's
// turn and the level can be set for the seat about to play.
static void EverySeatAPerson()
{
    ComputerOpponents = 0;
    for (int seat = 0; seat < NUM_SEATS; seat++) IsComputer[seat] = 0;
    memset(PlayerNames, ' ', NAME_BYTES);
}

// A fresh program as start-up leaves it, with the game's settings, then the deal.
static void DealSimGame(const SimOptions &options, unsigned seed)
{
    HeadlessReset();
    ResetGameTables();
    InitDefaults();
    Settings.Rules = (int)options.rules;
    WrapAllowed = RulesAllowWrap(Settings.Rules);
    Settings.LastPlayerSetting = LastPlayer = (int)options.players - 1;
    ApplyLevel((int)options.level);
    if (HasSeatLevels(options)) EverySeatAPerson();
    SeedRandom(seed);
    DealNewGame();
}

static int GameGoesOn() { return DemoMode && GameState >= 0 && !FatalExit && !HeadlessStuck; }

static void NoteInvariants(SimResult *result)
{
    int fault = CheckInvariants();
    if (fault == INVARIANTS_HOLD) return;
    if (fault != INVARIANT_TABLE_GROUPS) result->tilesLost = 1;
    fflush(stdout);  // the note stands after the lines of the games before it
    fprintf(stderr, "nubo-lab sim: fault %d after turn %d\n", fault, TurnCounter);
}

static SimResult PlaySimGame(const SimOptions &options)
{
    SimResult result = {};
    if (HasSeatLevels(options)) Settings.Level = options.seatLevels[CurrentSeat()];
    DoCommand(CMD_DEMONSTRATION);
    NoteInvariants(&result);
    while (GameGoesOn()) {
        if (TurnCounter >= MAX_SIM_TURNS) {
            result.stuck = 1;
            break;
        }
        int turnBefore = TurnCounter;
        if (HasSeatLevels(options)) Settings.Level = options.seatLevels[CurrentSeat()];
        DemoStep();
        if (TurnCounter == turnBefore && GameGoesOn()) result.stuck = 1;
        NoteInvariants(&result);
        if (result.stuck) break;
    }
    result.stuck |= HeadlessStuck;
    result.turns = TurnCounter + 1;
    return result;
}

// A played game always makes a save the game opens again: the game's last position is checked as the
// Save command would write it and Open would read it. 1 when it would be refused.
static int LastSaveRefused()
{
    char report[160];
    if (CheckGameAsSaved(report, sizeof report) == FILE_ACCEPTED) return 0;
    fflush(stdout);
    fprintf(stderr, "nubo-lab sim: the game's last save is refused: %s\n", report);
    return 1;
}

static int SeatTiles(int seat)
{
    if (seat > LastPlayer) return 0;
    return CountRackTiles(seat == CurrentSeat() ? SHOWN_RACK : RackBase(seat));
}

// The result word of the game line, and which total it counts towards.
enum { SIM_WON, SIM_DRAWN, SIM_ERROR };
static int DescribeResult(const SimResult &result, char *text, int size)
{
    if (FatalExit) {
        snprintf(text, size, "error %d", FatalExit);
        return SIM_ERROR;
    }
    if (result.stuck) {
        snprintf(text, size, "error stuck");
        return SIM_ERROR;
    }
    if (result.saveRefused) {
        snprintf(text, size, "error save refused");
        return SIM_ERROR;
    }
    if (GameState == GAME_HUMAN_WON || GameState == GAME_COMPUTER_WON) {
        snprintf(text, size, "won %d", CurrentSeat());
        return SIM_WON;
    }
    snprintf(text, size, "drawn");
    return SIM_DRAWN;
}

int LabSim(int argc, char **argv)
{
    SimOptions options;
    if (!ReadSimOptions(argc, argv, &options)) return 2;
    clock_t started = clock();
    long long totals[3] = {}, lost = 0;
    for (long long i = 0; i < options.games; i++) {
        unsigned seed = (unsigned)(options.seed + i);
        DealSimGame(options, seed);
        SimResult result = PlaySimGame(options);
        result.saveRefused = LastSaveRefused();
        char word[32];
        totals[DescribeResult(result, word, sizeof word)]++;
        lost += result.tilesLost;
        printf("game %lld seed %u result %s turns %d pool %d racks %d %d %d %d\n", i, seed, word, result.turns,
               PoolCount, SeatTiles(0), SeatTiles(1), SeatTiles(2), SeatTiles(3));
    }
    long long cpuMs = (long long)(clock() - started) * 1000 / CLOCKS_PER_SEC;
    printf("total games %lld won %lld drawn %lld errors %lld lost_tiles %lld cpu_ms %lld\n", options.games,
           totals[SIM_WON], totals[SIM_DRAWN], totals[SIM_ERROR], lost, cpuMs);
    return 0;
}
