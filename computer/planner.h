// planner.h — the computer's turn: the opening, then a fixed sweep of strategies until nothing plays.
#pragma once

enum { MIN_FREE_STRETCH = 8 };
enum { TURN_STOPPED = -1, TURN_NOTHING = 0, TURN_PLAYED = 1, TURN_WON = 2 };
// Decides the turn of the seat on turn and emits its moves (model/moves.h) after the caller's
// BeginMoves: TURN_PLAYED, TURN_NOTHING (the seat draws), TURN_WON (the rack is empty: the caller ends
// the game once the moves are shown) or TURN_STOPPED (the moves end in a fatal stop). Mästare decides
// by search (computer/master_turn.h), the other levels by the sweep of strategies.
int ComputerTurn();
int SweepTurn();      // the same by the sweep of strategies, whatever the level
int MakeRoom();       // 1 when a stretch of 8 empty cells exists or was made (emitting the moves)
