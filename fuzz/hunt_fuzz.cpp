// hunt_fuzz.cpp — any bytes as a position of the hunt: on the legal game they describe, one computer
// turn at every level ends with the game whole, its table valid and every tile where the rules let it
// go, or with a clean draw; never with the computer's unexpected-error stop.
#include "fuzz/fuzz_program.h"
#include "tools/lab/hunt_positions.h"

enum { LONGEST_INPUT = 4096 };

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > LONGEST_INPUT) return 0;
    for (int l = 0; l < HUNT_LEVEL_COUNT; l++) {
        StartFuzzProgram();
        MakeHuntPosition(data, size, HUNT_LEVELS[l]);
        int detail;
        int outcome = PlayHuntTurn(&detail);
        if (outcome >= HUNT_FIRST_FINDING) FuzzFinding(HuntOutcomeText(outcome), detail);
    }
    return 0;
}
