// Placeholders for computer/table_space.h until its operations are built; delete an entry when you build it.
#include "computer/table_space.h"

int FindFreeCells(int, int, int, int) { return 0; }
int FindEmptyStretch(int, int) { return 0; }
void QuitForLackOfRoom(int) {}
int IsSetTriple(int, int, int) { return 0; }
