// Placeholders for computer/add_to_group.h until its operations are built; delete an entry when you build it.
#include "computer/add_to_group.h"

int AddTileToGroup(int) { return 0; }
