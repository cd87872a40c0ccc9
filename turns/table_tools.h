// table_tools.h — the rack and table tools: sorting, tidying, the selection and presses on the rack.
#pragma once

// What the person has picked up: 0 nothing, a positive cell for one tile, a negative value for a row.
extern int Selection;

void SortRack(int byNumber);
void TidyTable();
void CancelSelection();
void RackClick(int cell);
// The number of picked (highlighted) cells from `first` on, within the table or within the rack.
int PickedRunLength(int first);
