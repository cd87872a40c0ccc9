// rack_groups.h — runs and sets from the rack, pairs completed with a joker or a table tile, joker swaps.
#pragma once

// The candidate group or pair lies in Scratch slots 0.. (slot 2 the third tile).
int LayRackGroup(int count);
int FindReplaceableJoker(int protectPair, int *rackCell);
int PairWithJoker(int position);
int JokerSwap();
int RunPairFromTable();
int SetPairFromTable();
int GapFromTable();
int LayPairWithTakenTile(int tile, int before, int mark, int fromCell);
