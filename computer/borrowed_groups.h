// borrowed_groups.h — new sets and runs of three from a rack tile and two borrowed table tiles.
#pragma once

int SetWithTwoTakenTiles(int rackCell);
int RunWithTwoTakenTiles(int rackCell);
