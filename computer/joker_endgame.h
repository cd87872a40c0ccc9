// joker_endgame.h — the last strategy: a short rack holding a joker.
#pragma once

int JokerEndgame();
