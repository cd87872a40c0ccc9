// Placeholders for computer/joker_finish.h until its operations are built; delete an entry when you build it.
#include "computer/joker_finish.h"

int FinishRackWithJoker(int) { return 0; }
int PlayTileWithJoker(int) { return 0; }
