// turn_cycle.cpp — the end of a turn and its checks, passing the racks, drawing, the end of a game.
//
// Everything here runs inside the handling of one user action (the hourglass, the draw icon, the expert
// time-out, a demonstration step); its waits block that action, and the computer seats play within it.
#include "turns/turn_cycle.h"

#include "computer/computer_turn.h"
#include "ids/ids.h"
#include "model/board_writer.h"
#include "model/game_state.h"
#include "model/moves.h"
#include "model/tile_pool.h"
#include "platform/platform.h"
#include "storage/fatal_stop.h"
#include "turns/game_phase.h"
#include "turns/level.h"
#include "turns/move_player.h"
#include "turns/settings_dialogs.h"
#include "view/animation.h"
#include "view/cell_drawing.h"
#include "view/cells.h"
#include "view/clock.h"
#include "view/displays.h"
#include "view/draw.h"
#include "view/layout.h"
#include "view/menu_marks.h"
#include "view/messages.h"
#include "view/refusal.h"
#include "view/selection.h"
#include "view/sounds.h"
#include "view/spoken_board.h"
#include "view/table_check.h"
#include "view/waits.h"

#include <stdio.h>
#include <stdlib.h>

int ExpertGraceUsed;

enum {
    TICKS_FLASH_FAULTS = 3 * TICKS_PER_SECOND,
    TICKS_FLASH_FAULTS_EXPERT = 2 * TICKS_PER_SECOND,
    TICKS_BEFORE_UNDO = TICKS_PER_SECOND,
};

// ---- Game phase ------------------------------------------------------------------------------------

// The demonstration and the expert clock stop with the game.
static void StopGameClockAndDemo()
{
    TurnTimeLimit = NO_TIME_LIMIT;
    DemoMode = 0;
    EnableCommand(0, CMD_CONTINUE, 0);
    LockCommands(0);
}

// ---- Drawing a tile --------------------------------------------------------------------------------

// The computer's draw: the hand over its monitor takes a tile.
static void AnimateComputerDraw()
{
    Rect home = CellRect[SLOT_DRAW];
    int up = CellRect[SLOT_PLAYER_ICON].top - home.top;
    CellRect[SLOT_DRAW].top += up;
    CellRect[SLOT_DRAW].bottom += up;
    DrawCell(SPRITE_DRAW_HAND, SLOT_DRAW);
    Pause(StepDelay);
    DrawCell(SPRITE_DRAW_TAKE, SLOT_DRAW);
    PlaySound(SOUND_DRAW);
    Pause(StepDelay);
    FillSlot(SLOT_DRAW);
    CellRect[SLOT_DRAW] = home;
}

// The rack cell a drawn tile goes to: from the end of the shelf of its colour (jokers: the last shelf)
// leftward, then from the end of the rack; 0 when the rack is full.
static int CellForDrawnTile(int tile)
{
    int colour = TileColour(tile) < RED ? TileColour(tile) : RED;
    for (int cell = SHOWN_RACK + RACK_SHELF * (colour + 1) - 1; cell >= SHOWN_RACK; cell--)
        if (Board[cell] == EMPTY_RACK) return cell;
    for (int cell = RACK_END - 1; cell >= SHOWN_RACK; cell--)
        if (Board[cell] == EMPTY_RACK) return cell;
    return 0;
}

static void PoolRanOut()
{
    Beep();
    ShowMessage(TEXT_POOL_EMPTY, BOX_ICON_EXCLAMATION, BOX_OK, "");
    ShowStatus(TEXT_DRAWN_GAME, 1);
    if (LevelHasTimeLimit(Settings.Level)) TurnTimeLimit = NO_TIME_LIMIT;
    GameState = GAME_DRAWN;
    if (DemoMode) StopGameClockAndDemo();
}

int DrawTileForTurn(int kind)
{
    if (kind == DRAW_FOR_COMPUTER) {
        ShowStatus(TEXT_I_DRAW, 1);
        if (CurrentIsComputer != 0) AnimateComputerDraw();
    } else {
        ShowDrawButton(SPRITE_DRAW_TAKE);
        PlaySound(SOUND_DRAW);
        Pause(StepDelay);
    }
    // A full rack takes no tile: it stays in the pool and the turn passes without one.
    if (PoolCount > 0 && CountRackTiles(SHOWN_RACK) == RACK_CELLS) {
        RefuseAt(SLOT_STATUS);
        return DRAW_RACK_FULL;
    }
    int tile = DrawFromPool();
    if (tile == 0) {
        SetCursorShape(CURSOR_READY);
        PoolRanOut();
        return 0;
    }
    MarkGameStarted();
    int target = CellForDrawnTile(tile);
    MoveTile(target, tile, SLOT_DRAW, 0);
    if (kind == DRAW_FOR_PERSON) PlaySound(tile == JOKER ? SOUND_JOKER : SOUND_LAY);
    FillSlot(SLOT_DRAW);
    return target;
}

// ---- The end of a game -----------------------------------------------------------------------------

static int RackPenalty(int first)
{
    int sum = 0;
    for (int cell = first; cell < first + RACK_CELLS; cell++)
        if (Board[cell] != EMPTY_RACK) sum += TileValue(abs(Board[cell]));
    return sum;
}

void EndGame()
{
    if (!CheckTable()) {
        FatalStop(EXIT_UNEXPECTED_ERROR, "");
        return;
    }
    int winner = CurrentSeat();
    CurrentIsComputer = IsComputer[winner];
    GamesWon[winner] = AddBounded(GamesWon[winner], 1);
    for (int seat = 0; seat <= LastPlayer; seat++) {
        if (seat == winner) {
            for (int k = 0; k < RACK_CELLS; k++) WriteBoardCell(RackBase(seat) + k, EMPTY_RACK);
            DrawCell(SPRITE_RACK, SLOT_RACK);
            ShowSeats();
        } else {
            PenaltyPoints[seat] = AddBounded(PenaltyPoints[seat], RackPenalty(RackBase(seat)));
        }
    }
    SetCursorShape(CURSOR_READY);
    if (CurrentIsComputer == 0) {
        GameState = GAME_HUMAN_WON;
        ShowStatus(TEXT_YOU_WON, 1);
        PlaySound(SOUND_PLAYER_WINS);
    } else {
        GameState = GAME_COMPUTER_WON;
        ShowStatus(TEXT_I_WON, 1);
        PlaySound(SOUND_COMPUTER_WINS);
    }
    StopGameClockAndDemo();
    ApplyLevel(0);
    CurrentIsComputer = 0;
    ResultsDialog();
    if (GameState == GAME_COMPUTER_WON) FillSlot(SLOT_PLAYER_ICON);
}

int PlayComputerTurn()
{
    Selection = 0;
    BeginMoves();
    int result = ComputerTurn();
    PlayMoves();
    if (result == TURN_WON) EndGame();
    if (result == TURN_WON || result == TURN_STOPPED) return -1;
    return result;
}

// ---- The end of a person's turn --------------------------------------------------------------------

static int AnyPersonAmongOthers()
{
    for (int seat = 1; seat <= LastPlayer; seat++)
        if (IsComputer[seat] == 0) return 1;
    return 0;
}

void RestoreTurn()
{
    for (int cell = 1; cell < RACK_END; cell++)
        if (Board[cell] != TableSnapshot[cell]) SetCell(cell, TableSnapshot[cell], 0);
    ClearMarks();
}

// Flashes the faulty tiles: highlighted, a wait, the highlights taken off again.
static void FlashFaults(int ticks, int readyCursor)
{
    ShowStatus(TEXT_NOT_A_GROUP, 1);
    ErrorSound();
    if (readyCursor) SetCursorShape(CURSOR_READY);
    WaitTicks(ticks);
    CheckTable();
}

// The turn is put back as it began and the seat draws instead; 1 when the turn passes.
static int DrawInstead()
{
    int drawn = DrawTileForTurn(DRAW_FOR_PERSON);
    ClearMarks();
    return drawn != 0;
}

// An illegal table: 1 when the turn was undone and passes, 0 when the player goes on repairing it.
static int IllegalTable()
{
    // While the player reads why the table was refused, the menu and its accelerators answer again:
    // the turn goes on, and a tool chosen meanwhile is used once the refusal has been shown.
    if (!DemoMode && (Settings.Level < LEVEL_EXPERT || !ExpertGraceUsed)) LockCommands(0);
    if (Settings.Level < LEVEL_EXPERT) {
        FlashFaults(TICKS_FLASH_FAULTS, 1);
        ShowStatus(TEXT_GROUPS_INVALID, 1);
        return 0;
    }
    if (!DemoMode && !ExpertGraceUsed) {
        ExpertGraceUsed = 1;
        FlashFaults(TICKS_FLASH_FAULTS_EXPERT, 1);
        TurnClock(CLOCK_GRACE);
        ShowStatus(TEXT_GRACE, 1);
        return 0;
    }
    ExpertGraceUsed = 0;
    FlashFaults(TICKS_FLASH_FAULTS_EXPERT, 0);
    ShowStatus(TEXT_TURN_UNDONE, 1);
    WaitTicks(TICKS_BEFORE_UNDO);
    RestoreTurn();
    PaintWindow();
    return DrawInstead();
}

// Tiles were laid from the rack by a seat that has not opened: 1 when the turn passes.
static int OpeningRule()
{
    EvaluateOpening();
    if (CurrentHasOpened) return 1;
    ErrorSound();
    SetCursorShape(CURSOR_READY);
    int answer = ShowMessage(TEXT_OPENING_LOW, BOX_ICON_QUESTION, BOX_YES_NO, "");
    if (answer == ANSWER_YES) {
        ShowStatus(TEXT_NEED_30, 1);
        return 0;
    }
    SetCursorShape(CURSOR_BUSY);
    ShowStatus(TEXT_TURN_UNDONE, 2);
    RestoreTurn();
    PaintWindow();
    WaitTicks(TICKS_BEFORE_UNDO);
    return DrawInstead();
}

// The checks of a person's end of turn: 1 when the turn passes to the next seat.
static int EndPersonTurn(int seat)
{
    if (!CheckTable()) {
        if (!IllegalTable()) return 0;
    } else {
        ExpertGraceUsed = 0;
        if (CountRackTiles(SHOWN_RACK) == 0) {
            EndGame();
            return 0;
        }
        int stored = CountRackTiles(RackBase(seat));
        if (CountRackTiles(SHOWN_RACK) >= stored) {
            if (!DrawInstead()) return 0;
        } else if (!OpeningRule()) {
            return 0;
        }
    }
    if (ComputerOpponents || !AnyPersonAmongOthers()) ClearMarks();
    TakeSnapshot();
    return 1;
}

// ---- Passing the turn ------------------------------------------------------------------------------

// Stores the shown rack as the previous seat's and shows this seat's, drawn or (hidden) only stored.
static void SwapRacks(int previous, int seat, int draw)
{
    for (int k = 0; k < RACK_CELLS; k++) {
        int cell = SHOWN_RACK + k;
        if (Board[cell] < 0) ToggleSelect(cell);
        WriteBoardCell(RackBase(previous) + k, Board[cell]);
        if (draw) {
            PutCell(cell, Board[RackBase(seat) + k]);
        } else {
            WriteBoardCell(cell, Board[RackBase(seat) + k]);
        }
    }
}

static void StartPersonTurn(int previous, int seat)
{
    FillSlot(SLOT_DRAW);
    if (!ComputerOpponents && AnyPersonAmongOthers()) ShowTurnPrompt();
    SwapRacks(previous, seat, 1);
    ShowSeats();
    ShowDrawButton(SPRITE_DRAW_HAND);
    TakeSnapshot();
    ShowStatus(DemoMode ? TEXT_NUBO_PLAYS_FOR_YOU : TEXT_YOUR_TURN, 1);
    if (!DemoMode) {
        for (int cell = 1; cell <= TABLE_CELLS; cell++)
            if (PlayMarks[cell] != 0) PlayMarks[cell] = -1;
        TurnClock(CLOCK_RESTART);
        HourglassPhase = -1;
        ShowHourglass(0);
    }
    SetCursorShape(CURSOR_READY);
}

// With its tiles shown, the computer waits for a click, or a key, before the turn goes on. Keys
// pressed before the tiles were shown do not count, as clicks made before do not.
static void WaitForClick()
{
    Message msg;
    DiscardMouseMessages();
    DiscardKeyMessages();
    static_assert(MSG_KEY == MSG_MOUSE_LAST + 1, "the wait takes the mouse's presses and releases and the keys as one range");
    Sys->WaitMessage(&msg, MSG_LBUTTON_DOWN, MSG_KEY);
}

// A computer seat's turn; 0 when the game ended during it.
static int PlayComputerSeat(int previous, int seat)
{
    ShowComputerTurn();
    FillSlot(SLOT_CLOCK);
    Selection = 0;
    SwapRacks(previous, seat, Settings.ShowComputerTiles);
    ShowSeats();
    ShowStatus(TEXT_I_WANT_TO_PLAY, 1);
    NoteTableBeforeTurn();
    int result = PlayComputerTurn();
    if (result < 0) return 0;
    int drew = result == 0 ? DrawTileForTurn(DRAW_FOR_COMPUTER) : 0;
    ShowSeatOnTurn();  // a hidden rack's count, as its play ends
    AnnounceComputerTurn(seat, drew);
    if (Settings.ShowComputerTiles && !DemoMode) {
        ShowStatus(TEXT_MY_TILES, 1);
        WaitForClick();
    } else if (LastPlayer > 1 && !DemoMode) {
        WaitTicks(2 * StepDelay);
    }
    return 1;
}

void TurnCycle()
{
    int seat = CurrentSeat();
    CurrentIsComputer = IsComputer[seat];
    CurrentHasOpened = HasOpened[seat];
    if (CurrentIsComputer == 0 && !EndPersonTurn(seat)) return;
    for (;;) {
        TurnCounter = NextTurnNumber(TurnCounter);
        seat = CurrentSeat();
        CurrentIsComputer = IsComputer[seat];
        CurrentHasOpened = HasOpened[seat];
        int previous = seat == 0 ? LastPlayer : seat - 1;
        if (CurrentIsComputer == 0) {
            StartPersonTurn(previous, seat);
            return;
        }
        if (!PlayComputerSeat(previous, seat)) return;
    }
}

void ResetTurnCycle()
{
    ExpertGraceUsed = 0;
}
