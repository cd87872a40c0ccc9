// Placeholders for computer/borrowed_groups.h until its operations are built; delete an entry when you build it.
#include "computer/borrowed_groups.h"

int SetWithTwoTakenTiles(int) { return 0; }
int RunWithTwoTakenTiles(int) { return 0; }
