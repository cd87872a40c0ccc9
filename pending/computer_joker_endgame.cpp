// Placeholders for computer/joker_endgame.h until its operations are built; delete an entry when you build it.
#include "computer/joker_endgame.h"

int JokerEndgame() { return 0; }
