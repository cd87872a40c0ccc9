// selection_drop.h — placing the person's selection on the table: free cells, groups, joins, refusals.
#pragma once

void TableClick(int cell);
int DropFits(int cell, int tile);
// A set goes to a set's place: at a run's place it could touch a run of its key's colour and join it.
int FindRoomForSelection(int tile, int size, int isSet);
void FinishTableDrop();
