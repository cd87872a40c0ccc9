// opening.h — the value of the tiles a person lays in a turn and the 30-point opening.
#pragma once

enum { OPENING_POINTS = 30 };

int LaidStretchValue(const int *tiles, int count);  // value of one laid stretch, jokers from context
int LaidValue();  // the value of every stretch of three or more tiles laid this turn (mark 1)
void EvaluateOpening();
