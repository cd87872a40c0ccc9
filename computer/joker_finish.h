// joker_finish.h — laying out a short rack with its joker, or one rack tile with a joker.
#pragma once

// The sorted rack copy (SortedRack 0..end-1): -1 laid, 0 nothing, 1 the rack is a single joker.
int FinishRackWithJoker(int end);
int PlayTileWithJoker(int tile);
