// cells.h — SetCell, the one writer of board cells 1..272 that also redraws them.
#pragma once

void SetCell(int cell, int value, int delay);  // board cells 1..272, redrawn; delay in ticks
