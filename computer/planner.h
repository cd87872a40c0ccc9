// planner.h — the computer's turn: the opening, then a fixed sweep of strategies until nothing plays.
#pragma once

enum { MIN_FREE_STRETCH = 8 };
enum { EXIT_UNEXPECTED_ERROR = 10, EXIT_NO_ROOM = 406 };

// 0 while the game goes on; the message id (10 or 406) once a fatal exit has asked to close the window.
// Whatever is still running then abandons its play: ComputerTurn returns -1, TurnCycle and EndGame stop.
extern int FatalExit;

int ComputerTurn();   // 1 played, 0 nothing played, -1 the seat has won (EndGame has run) or a fatal exit
int MakeRoom();       // 1 when a stretch of 8 empty cells exists or was made
void ReportUnexpectedError();
// Copies the rack tiles into Scratch from SCRATCH_RACK on, sorted by code; returns the end slot.
int SortedRackCopy();
