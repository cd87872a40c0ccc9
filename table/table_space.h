// table_space.h — where new groups go on the table: home places, free stretches, the full table.
#pragma once

// The cell for the group's first tile. 0 when joinCount < 0 and there is no room, and also when the
// game has just ended for lack of room (MovesStopped is set): the caller then abandons its play.
int FindFreeCells(int tile, int size, int isSet, int joinCount);
// The first cell of a free stretch; 0 when there is none (with start 0 the game has then ended).
int FindEmptyStretch(int size, int start);
void QuitForLackOfRoom(int size);
int IsSetTriple(int a, int b, int c);
