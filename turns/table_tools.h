// table_tools.h — the rack and table tools: sorting, tidying and presses on the rack.
#pragma once

void SortRack(int byNumber);
void TidyTable();
void RackClick(int cell);

void ResetTableTools();  // the tables of this file at their program-start values
