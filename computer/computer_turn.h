// computer_turn.h — the computer's turn at the level set: Mästare by search, the others by the sweep.
#pragma once

#include "computer/planner.h"  // the TURN_* answers

// Decides the turn of the seat on turn and emits its moves (model/moves.h) after the caller's
// BeginMoves; one of the TURN_* answers.
int ComputerTurn();
