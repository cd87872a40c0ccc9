// cell_drawing.h — drawing one sprite into one slot, clearing a slot, writing and highlighting a cell.
#pragma once

void DrawCell(int sprite, int slot);
void FillSlot(int slot);
void PutCell(int cell, int value);  // the board cell written and drawn; a negative value highlighted
void ToggleSelect(int cell);        // the cell's tile highlighted, or its highlight taken off
