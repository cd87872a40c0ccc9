// Placeholders for computer/three_runs.h until its operations are built; delete an entry when you build it.
#include "computer/three_runs.h"

int ThreeRunsToSets(int) { return 0; }
