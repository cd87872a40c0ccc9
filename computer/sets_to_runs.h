// sets_to_runs.h — regrouping sets of consecutive numbers into runs so that a rack tile fits.
#pragma once

int SetsToRuns(int tile);
// Runs first (ascending codes), then the leftover sets (ascending numbers); the number of run tiles,
// or 0 when the tiles do not regroup into three runs and valid sets.
int SplitIntoRuns(int *codes, int *cells, int count);
