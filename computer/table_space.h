// table_space.h — where new groups go on the table: home places, free stretches, the full table.
#pragma once

int FindFreeCells(int tile, int size, int isSet, int joinCount);
int FindEmptyStretch(int size, int start);
void QuitForLackOfRoom(int size);
int IsSetTriple(int a, int b, int c);
