// board_fixture.h — small pictures of a game for tests: tiles by name, table rows and racks as text.
//
// Tiles are written by colour letter and number: b black, g green, o orange, r red ("b7", "r13"),
// "J" the joker, "." an empty cell. A leading '-' writes the tile highlighted.
#pragma once

#include "model/moves.h"
#include "turns/move_player.h"

#include <string>

int Tile(const char *name);

// A fresh game on the headless platform: start-up tables, an empty table and racks, seat 0 on turn.
void NewFixture();

// A fresh fixture dealt by `seed` with these settings, the computer playing every seat: the
// demonstration has started, and each DemoStep() plays one turn.
void StartDemonstration(int players, int level, int rules, unsigned seed);

// Lays `tiles` on table row `row` (0..7) from column `column` (1..23), each with `mark`.
void LayRow(int row, int column, const char *tiles, int mark = 0);
// Lays `tiles` into the shown rack from its first cell.
void LayRack(const char *tiles);
// Lays `tiles` into seat `seat`'s stored rack from its first cell, the rest of it emptied.
void LayStoredRack(int seat, const char *tiles);
// Makes `tiles` the whole pool, in that order from its first slot.
void LayPool(const char *tiles);
// Seat 0's turn begins with `tiles` in its shown and stored rack and the table as it stands (the
// turn's snapshot taken).
void BeginTurnWith(const char *tiles);
// Moves the shown rack's first `count` tiles onto table row `row` (0..7) from column `column`, marked
// as laid this turn, their rack cells left empty.
void LayFromRack(int count, int row, int column);
// Brings the tile into shown-rack cell `cell`, swapping it with whatever holds it further on in the
// rack, in another seat's rack or in the pool, so that the game keeps its whole tile set.
void BringToRack(int cell, const char *name);
// A game dealt by seed 11 whose shown rack starts with a red 9, 10, 11 and an empty cell after them (so
// a Ctrl pick takes just those three), the seat's stored rack matching: a 30-point opening at hand.
void DealWithARedRunFirst();

// The table row's 23 usable cells as text, trailing empty cells left out ("b1 b2 . g5").
std::string TableRow(int row);
// The marks of a table row's cells, as far as TableRow shows them ("1 1 0 -1").
std::string MarkRow(int row);
// Every group on the table in table order, groups separated by " | " ("b1 b2 b3 | g7 o7 J").
std::string TableGroups();
// The tiles of the shown rack in cell order, empty cells left out.
std::string RackText();
// Every tile on the table, in the shown rack, in the other seats' stored racks and in the pool.
int CountAllTiles();
// Makes a small picture a whole game that a file may hold: every tile of the set not yet on the table,
// in the shown rack, in another seat's stored rack or in the pool goes into the stored racks of the
// playing seats not on turn (one first to each that holds none, the rest from the last seat back),
// and what they cannot hold to the bottom of the pool.
void CompleteTheSet();
// `count` empty cells as TableRow writes them before a tile (". . . ").
std::string BlankCells(int count);
// Every non-empty table row as "row: tiles", rows joined by " / " ("0: b1 b2 b3 / 4: . . g5").
std::string TableText();

// Shows the moves `decide` emits as the turn cycle does (BeginMoves, the call, PlayMoves), so a test
// sees the board as the player does; the call's result.
template <typename Decide> int Shown(Decide decide)
{
    BeginMoves();
    int result = decide();
    PlayMoves();
    return result;
}
