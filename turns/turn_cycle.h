// turn_cycle.h — the end of a turn and its checks, passing the racks, drawing, the end of a game.
#pragma once

enum { DRAW_FOR_PERSON = 7, DRAW_FOR_COMPUTER = 9 };
enum { DRAW_RACK_FULL = -1 };  // DrawTileForTurn: the rack had no free cell, the tile stayed in the pool

extern int ExpertGraceUsed;

void TurnCycle();
int DrawTileForTurn(int kind);  // the rack cell that received the tile, 0 (pool empty) or DRAW_RACK_FULL
void EndGame();
void RestoreTurn();  // the table and the racks put back as the turn began, every mark the table's again
// The computer's turn for the seat on turn, decided and then shown; a win ends the game here.
// 1 played, 0 nothing played (the seat is to draw), -1 the game has ended (won, or a fatal stop).
int PlayComputerTurn();

void ResetTurnCycle();  // the tables of this file at their program-start values
