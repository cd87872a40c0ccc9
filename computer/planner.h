// planner.h — the computer's turn: the opening, then a fixed sweep of strategies until nothing plays.
#pragma once

enum { MIN_FREE_STRETCH = 8 };
enum { TURN_STOPPED = -1, TURN_NOTHING = 0, TURN_PLAYED = 1, TURN_WON = 2 };
// The answers of a computer's turn (ComputerTurn, computer/computer_turn.h): TURN_PLAYED, TURN_NOTHING
// (the seat draws), TURN_WON (the rack is empty: the caller ends the game once the moves are shown) or
// TURN_STOPPED (the moves end in a fatal stop).
// Decides the turn of the seat on turn by the sweep of strategies, whatever the level, and emits its
// moves (model/moves.h) after the caller's BeginMoves.
int SweepTurn();
// Marks the seat on turn as opened after its first lay; a person's seat played by the computer also
// emits the game's start.
void MarkSeatOpened();
int MakeRoom();       // 1 when a stretch of 8 empty cells exists or was made (emitting the moves)
