// Placeholders for computer/selection_drop.h until its operations are built; delete an entry when you build it.
#include "computer/selection_drop.h"

void TableClick(int) {}
int DropFits(int, int) { return 0; }
int FindRoomForSelection(int, int) { return 0; }
void FinishTableDrop() {}
