// joker_finish.h — laying out a short rack with its joker, or one rack tile with a joker.
#pragma once

int FinishRackWithJoker(int end);  // -1 laid, 0 nothing, 1 the rack is a single joker
int PlayTileWithJoker(int tile);
