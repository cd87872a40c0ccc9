// board_buttons.h — presses outside the cells: the tool buttons, the broom, the hourglass, the draw icon.
#pragma once

void PressBoardButton(int y, int x);
