// sets_to_runs.h — regrouping sets of consecutive numbers into runs so that a rack tile fits.
#pragma once

int SetsToRuns(int tile);
