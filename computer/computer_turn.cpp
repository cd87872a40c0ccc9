// computer_turn.cpp — the computer's turn at the level set: Mästare by search, the others by the sweep.
#include "computer/computer_turn.h"

#include "computer/master_turn.h"
#include "model/game_state.h"

int ComputerTurn() { return Settings.Level == LEVEL_MASTER ? MasterTurn() : SweepTurn(); }
