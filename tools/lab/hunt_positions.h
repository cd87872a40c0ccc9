// hunt_positions.h — the hunt: legal positions built from bytes, one computer turn on each, judged.
//
// Shared by `nubo-lab hunt` (bytes from a seeded generator, for long runs) and the hunt fuzz target
// (bytes from libFuzzer). The program must be started before each position is made.
#pragma once

#include <stddef.h>
#include <stdint.h>

enum { HUNT_POSITION_BYTES = 512 };  // what the lab feeds each position: more than one ever reads
// The bytes of the lab's position `seed` (splitmix64), `count` of them.
void HuntBytes(unsigned seed, uint8_t *bytes, int count);

// The levels every position is played at, in the order they are played.
extern const int HUNT_LEVELS[];
extern const int HUNT_LEVEL_COUNT;

// What one computer turn on a position came to: the sound ends of a turn first, then the findings.
enum {
    HUNT_PLAYED,          // tiles were laid or moved; the table is valid and every tile in its place
    HUNT_DREW,            // nothing played, a tile drawn (or none: the rack was full)
    HUNT_WON,             // the rack went out and the game ended
    HUNT_POOL_OUT,        // nothing played and the pool was empty: a drawn game
    HUNT_NO_ROOM,         // a group found no room on the table: the game ended with message 406
    HUNT_FIRST_FINDING,
    HUNT_FATAL_STOP = HUNT_FIRST_FINDING,  // the computer's unexpected-error stop (message 10)
    HUNT_BROKEN,          // the game is not whole after the turn (*detail: the invariant fault)
    HUNT_TILE_TAKEN,      // a tile left the table for a rack, or a rack tile of another seat moved
    HUNT_HIGHLIGHT_LEFT,  // a table or rack cell is still highlighted after the turn
    HUNT_BAD_POSITION,    // the position made is not a legal game (the hunt's own fault)
    HUNT_OUTCOMES
};
const char *HuntOutcomeText(int outcome);

// Makes the position the bytes describe, with the computer to play at `level`: a deal's settings and
// seats, then table, racks and pool built from them. The same bytes always make the same position.
void MakeHuntPosition(const uint8_t *bytes, size_t size, int level);
// Plays the turn of the seat on turn as `nubo-lab turn FILE OUT 1` plays it (the random source seeded
// with 1, the seat set up as the turn cycle sets it up, a draw when nothing was played) and judges it.
// *detail: the invariant fault or the exit message, 0 otherwise.
int PlayHuntTurn(int *detail);

// The seat on turn as the turn cycle sets it up at the start of its turn.
void SetUpSeatOnTurn();
