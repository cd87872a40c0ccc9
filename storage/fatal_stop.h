// fatal_stop.h — the end of a game that cannot go on: the message, one chance to save, the window closed.
#pragma once
#include "ids/ids.h"

// 0 while the game goes on; the message id (10 or 406) once a fatal stop has asked to close the window.
// Whatever is still running then abandons its play: ComputerTurn returns -1, TurnCycle and EndGame stop.
extern int FatalExit;

// Shows message `messageId` (with `arg` put into it), asks once whether to save, and closes the window.
void FatalStop(int messageId, const char *arg);
// The program ends without further questions: a quit is posted, which the message loop takes before
// anything else still waiting.
void PostQuit();

void ResetFatalStop();  // the tables of this file at their program-start values
