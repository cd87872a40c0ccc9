// seeded_deal.cpp — the benchmarks' seeded demonstration games, dealt as the lab's simulator deals them.
#include "seeded_deal.h"

#include "ids/ids.h"
#include "model/game_state.h"
#include "model/tile_pool.h"
#include "platform/headless/headless.h"
#include "shell/reset.h"
#include "storage/fatal_stop.h"
#include "turns/commands.h"
#include "turns/game_phase.h"
#include "turns/level.h"

#include <string.h>

// Puts the platform, the tables and the defaults back first, so one process can play many games in
// a row, then writes this game's settings over them, seeds, deals and starts the demonstration.
// Callers then step the game for as long as GameGoesOn holds.
void DealDemonstration(int level, int rules, int players, unsigned seed, int everySeatAPerson)
{
    HeadlessReset();
    ResetGameTables();
    InitDefaults();
    Settings.Rules = rules;
    WrapAllowed = RulesAllowWrap(rules);
    // Seats count from 0, so four players give a last seat of 3.
    Settings.LastPlayerSetting = LastPlayer = players - 1;
    if (everySeatAPerson) {
        ComputerOpponents = 0;
        for (int seat = 0; seat < NUM_SEATS; seat++) {
            IsComputer[seat] = 0;
            memcpy(PlayerNames + NAME_FIELD * seat, "Anna", 4);
        }
    }
    ApplyLevel(level);
    // Seeded right before the deal, so that nothing earlier in the setup draws from this game's
    // random sequence.
    SeedRandom(seed);
    DealNewGame();
    DoCommand(CMD_DEMONSTRATION);
}

// Any one failing condition ends the caller's step loop, a negative GameState included.
int GameGoesOn() { return DemoMode && GameState >= 0 && !FatalExit && !HeadlessStuck; }
