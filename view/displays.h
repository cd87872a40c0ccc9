// displays.h — the small displays around the board: draw button, monitor, hourglass.
#pragma once

extern int HourglassPhase;  // the hourglass frame shown

void ShowDrawButton(int sprite);
void ShowComputerTurn();
void ShowHourglass(int phase);
void UpdateDrawIcon(int hide);
void ErrorSound();

void ResetDisplays();  // the tables of this file at their program-start values
