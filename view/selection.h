// selection.h — what the person has picked up, the modifier keys of the last press, and letting go.
#pragma once

// What the person has picked up: 0 nothing, a positive cell for one tile, a negative value for a row.
extern int Selection;
// The modifier state of the last button press: Ctrl picks a row, Shift extends it to the left.
extern int CtrlHeld;
extern int ShiftHeld;
// The first cell of what was still picked after the previous press; 0 when nothing was.
extern int LastGroupCell;

// The number of picked (highlighted) cells from `first` on, within the table or within the rack.
int PickedRunLength(int first);
void CancelSelection();  // every picked tile put down where it lies, the cursor ready again

void ResetSelection();  // the tables of this file at their program-start values
