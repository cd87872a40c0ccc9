// board_buttons.h — presses outside the cells: the tool buttons, the broom, the hourglass, the draw icon.
#pragma once

#include "platform/platform.h"  // Point

void PressBoardButton(Point p);
