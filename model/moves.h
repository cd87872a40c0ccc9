// moves.h — the moves a player decides on, kept as data: applied to the tables at once, shown later.
//
// A strategy decides on the tables as they stand and emits each move through an Emit… call: the move
// changes the board and the marks at once, exactly as showing it will, and is appended to the list, so
// the strategy goes on deciding on the table it has made. Nothing is shown here. Whoever asked for the
// moves then plays the list on screen (PlayMoves, turns/move_player.h): the board is put back as it
// was at BeginMoves and every move is shown in order, each redoing its own change as it is drawn.
#pragma once

enum MoveKind {
    MOVE_TILE,          // a tile flies from cell `src` to `dst`; `src` becomes `empty` unless that is 0
    MOVE_SHIFT,         // `count` tiles from `first` fly as a row to `dest`, their marks going along
    MOVE_LIFT,          // the tile in `cell` flashes highlighted for `ticks`, then its cell is emptied
    MOVE_PROTECT,       // cells first..last protected (tiles stored negative) or freed (on 0), unseen;
                        // d: 1 when no cell of the range was highlighted before it was protected
    MOVE_STATUS,        // the status line shows text `text` and waits `wait` steps
    MOVE_PAUSE,         // a wait of `ticks`
    MOVE_CURSOR,        // the pointer takes shape `shape`
    MOVE_MESSAGE,       // message box `text` with `icon` and an OK button
    MOVE_SHOW_FAULTS,   // the table's faulty groups shown highlighted
    MOVE_GAME_STARTED,  // the game has had its first play
    MOVE_STOP,          // the game cannot go on: fatal stop `text`, with `size` (when not 0) in it
};

// One move; which fields count depends on the kind (see MoveKind). A tile move writes `mark` into the
// destination's play mark after the tile has landed.
struct Move {
    int kind;
    int a, b, c, d, e;
};

enum { MOVE_LIST_SIZE = 4096 };

extern Move Moves[MOVE_LIST_SIZE];
extern int MoveCount;
// 0, or the message of the fatal stop the list has met: whoever is deciding abandons its play.
extern int MovesStopped;
// The last cell of the row a shift last moved: a person's next tile placed on its own extends it.
extern int GroupCursor;

// Starts an empty list from the board and marks as they stand.
void BeginMoves();
// The board and marks put back as they were at BeginMoves (nothing shown), for the list to be played.
void RewindMoves();

void EmitTile(int dst, int tile, int src, int emptyValue, int mark);
void EmitShift(int first, int count, int fromRack, int dest);
void EmitLift(int cell, int ticks);
void EmitProtect(int first, int last, int on);
void EmitStatus(int textId, int wait);
void EmitPause(int ticks);
void EmitCursor(int shape);
void EmitMessage(int textId, int icon);
void EmitShowFaults();
void EmitGameStarted();
void EmitStop(int textId, int size);

// The changes the moves make to the tables, shared by emitting and playing so the two never differ.
// SetCell's own change of one cell: what becomes of `value` written into `cell`.
enum { CELL_UNCHANGED, CELL_REFUSED, CELL_HIDDEN, CELL_EMPTIED, CELL_TILE };
int CellChange(int cell, int value);
void ApplyCellWrite(int cell, int value);  // the table change of SetCell(cell, value, any delay)
int ApplyProtect(int first, int last, int on);  // 1 when no cell of the range was highlighted before
enum { MAX_SHIFTED_ROW = 24 };
// The tiles (unhighlighted) and marks of the row first..first+count-1 before a shift; the row's count.
int ReadShiftedRow(int first, int count, int fromRack, int *tiles, int *marks);

void ResetMoves();  // the tables of this file at their program-start values
