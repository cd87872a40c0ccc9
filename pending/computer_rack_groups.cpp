// Placeholders for computer/rack_groups.h until its operations are built; delete an entry when you build it.
#include "computer/rack_groups.h"

int LayRackGroup(int) { return 0; }
int FindReplaceableJoker(int, int *) { return 0; }
int PairWithJoker(int) { return 0; }
int JokerSwap() { return 0; }
int RunPairFromTable() { return 0; }
int SetPairFromTable() { return 0; }
int GapFromTable() { return 0; }
int LayPairWithTakenTile(int, int, int, int) { return 0; }
