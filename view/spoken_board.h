// spoken_board.h — what a screen reader is told about the board: the cell under the cursor, the buttons, the status line, the clock, each computer turn, and what the reading keys ask for.
#pragma once

enum { SPOKEN_SIZE = 1024 };  // room for the longest spoken text: a table row or a computer's whole turn

// The cell (1..272, no row-end cell) as a player would say it: "Röd 7, bordet rad 3 kolumn 5, i serien
// röd 5–8", "Tom ruta, bordet rad 1 kolumn 2", "Din brickhållare, plats 4: svart 12, vald".
void CellName(int cell, char *text, int size);
// The keyboard cursor stands on the cell: the reader's focus, told again only when its name changed.
void TellCursor(int cell);
void TellStatus(const char *text);  // the status line's new text; the buttons' states with it
void TellButtons();                 // each board button's name, and whether it can be pressed now
// The clock's time, or with `left` the time left of the turn's limit.
void TellClock(unsigned minutes, unsigned seconds, int left);

// A computer seat's turn: the table noted before it, then said when it ended: "Nubo 2 lade 3 brickor:
// röd 5, röd 6, röd 7; 9 kvar", or "Nubo 2 drog en bricka; 12 kvar". `drew` is the rack cell a drawn
// tile went to, 0 or less for none.
void NoteTableBeforeTurn();
void AnnounceComputerTurn(int seat, int drew);

// The reading keys: the row (its groups) under a table cell, or the whole rack under a rack cell; the
// rack; whose turn it is with every seat's tiles and the pool; the clock.
void AnnounceRowAt(int cell);
void AnnounceRack();
void AnnounceTurn();
void AnnounceClock();

void ResetSpokenBoard();  // the tables of this file at their program-start values
