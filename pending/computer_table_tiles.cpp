// Placeholders for computer/table_tiles.h until its operations are built; delete an entry when you build it.
#include "computer/table_tiles.h"

int TakeTableTile(const int *, int, int, int *) { return 0; }
int TakeTileFromSet(int, int *) { return 0; }
