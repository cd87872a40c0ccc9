// Placeholders for computer/sets_to_runs.h until its operations are built; delete an entry when you build it.
#include "computer/sets_to_runs.h"

int SetsToRuns(int) { return 0; }
