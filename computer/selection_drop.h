// selection_drop.h — placing the person's selection on the table: free cells, groups, joins, refusals.
#pragma once

void TableClick(int cell);
int DropFits(int cell, int tile);
int FindRoomForSelection(int tile, int size);
void FinishTableDrop();
