// sorted_rack.h — the computer's copy of its rack, sorted, that its strategies scan.
#pragma once

// Copies the rack tiles into Scratch from SCRATCH_RACK on, sorted by code; returns the end slot.
int SortedRackCopy();
