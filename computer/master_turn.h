// master_turn.h — the Mästare level's turn: the best lay found exactly, emitted tile by tile.
#pragma once

// Decides the turn and emits its moves, with the answers of ComputerTurn (computer/planner.h).
int MasterTurn();
