// opening_play.h — the computer's 30-point opening from its own rack.
#pragma once

int ComputerOpening();  // 1 when groups worth 30 or more were laid

void ResetOpeningPlay();  // the tables of this file at their program-start values
