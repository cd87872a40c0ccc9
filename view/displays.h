// displays.h — the small displays around the board: draw button, monitor, hourglass, the seats.
#pragma once

extern int HourglassPhase;  // the hourglass frame shown

void ShowDrawButton(int sprite);
void ShowComputerTurn();
void ShowHourglass(int phase);
// The seats' display beside the rack: each seat's number and how many tiles it holds (a hidden rack
// by its count only), the seat on turn in red. Drawn with every change of a rack's count or of turn.
enum { SEATS_FONT_HEIGHT = 12 };
void ShowSeats();
void ShowSeatOnTurn();  // the line of the seat on turn alone, when only its count changed
void UpdateDrawIcon(int hide);
void ErrorSound();

void ResetDisplays();  // the tables of this file at their program-start values
