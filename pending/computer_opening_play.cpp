// Placeholders for computer/opening_play.h until its operations are built; delete an entry when you build it.
#include "computer/opening_play.h"

int ComputerOpening() { return 0; }
