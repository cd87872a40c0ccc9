// joker_endgame.h — the last strategy: a short rack holding a joker goes out around it.
#pragma once

int JokerEndgame();
int JokerTrio(int tile);
int TwoJokerRun(int a, int b);
int OneJokerRun(int a, int b);
int JokerGroupFromThree(const int *tiles);
int TwoJokerSplit(int a, int b, int c);
