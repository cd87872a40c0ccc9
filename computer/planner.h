// planner.h — the computer's turn: the opening, then a fixed sweep of strategies until nothing plays.
#pragma once

enum { MIN_FREE_STRETCH = 8 };
int ComputerTurn();   // 1 played, 0 nothing played, -1 the seat has won (EndGame has run) or a fatal stop
int MakeRoom();       // 1 when a stretch of 8 empty cells exists or was made
// Copies the rack tiles into Scratch from SCRATCH_RACK on, sorted by code; returns the end slot.
int SortedRackCopy();
