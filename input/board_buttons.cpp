// board_buttons.cpp — presses outside the cells: the tool buttons, the broom, the hourglass, the draw icon.
#include "input/board_buttons.h"

#include "computer/planner.h"
#include "ids/ids.h"
#include "model/board_writer.h"
#include "model/game_state.h"
#include "model/moves.h"
#include "platform/platform.h"
#include "turns/game_phase.h"
#include "turns/move_player.h"
#include "turns/table_requests.h"
#include "turns/table_tools.h"
#include "turns/turn_cycle.h"
#include "view/cell_drawing.h"
#include "view/draw.h"
#include "view/layout.h"
#include "view/menu_marks.h"
#include "view/refusal.h"
#include "view/selection.h"
#include "view/sounds.h"
#include "view/table_check.h"
#include "view/waits.h"

enum {
    BUTTON_PRESS_TICKS = TICKS_PER_SECOND / 2,
    SHOW_PLAYED_TICKS = 4 * TICKS_PER_SECOND,
    SHOW_FAULTS_TICKS = 4 * TICKS_PER_SECOND,
};

static void SortButton(int slot, int pressedSprite, int sprite, int byNumber)
{
    DrawCell(pressedSprite, slot);
    Pause(BUTTON_PRESS_TICKS);
    CancelSelection();
    SortRack(byNumber);
    ShowStatus(TEXT_YOUR_TURN, 0);
    DrawCell(sprite, slot);
}

static void PlayedButton()
{
    DrawCell(SPRITE_PLAYED_DOWN, SLOT_PLAYED_BUTTON);
    CancelSelection();
    if (!ShowPlayedTiles(SHOW_PLAYED_TICKS, 1)) Pause(BUTTON_PRESS_TICKS);
    DrawCell(SPRITE_PLAYED, SLOT_PLAYED_BUTTON);
}

static void CheckButton()
{
    DrawCell(SPRITE_CHECK_DOWN, SLOT_CHECK_BUTTON);
    CancelSelection();
    CheckTableShown(SHOW_FAULTS_TICKS, 1);
    DrawCell(SPRITE_CHECK, SLOT_CHECK_BUTTON);
}

static int PressToolButton(Point p)
{
    if (InSlot(p, SLOT_SORT_NUMBER_BUTTON)) {
        SortButton(SLOT_SORT_NUMBER_BUTTON, SPRITE_SORT_NUMBER_DOWN, SPRITE_SORT_NUMBER, 1);
    } else if (InSlot(p, SLOT_SORT_COLOUR_BUTTON)) {
        SortButton(SLOT_SORT_COLOUR_BUTTON, SPRITE_SORT_COLOUR_DOWN, SPRITE_SORT_COLOUR, 0);
    } else if (InSlot(p, SLOT_PLAYED_BUTTON)) {
        PlayedButton();
    } else if (InSlot(p, SLOT_CHECK_BUTTON)) {
        CheckButton();
    } else if (InSlot(p, SLOT_BROOM)) {
        TidyTool(1);
    } else {
        return 0;
    }
    return 1;
}

// After the game: each press on the hourglass shows the tiles the next seat was left with.
static void ShowNextSeatsTiles()
{
    // A tile still picked up belongs to the rack being replaced: it goes back first, or a later
    // press would move whatever the new rack holds in its cell, even an empty one, onto the table.
    CancelSelection();
    TurnCounter = NextTurnNumber(TurnCounter);
    int seat = CurrentSeat();
    FillSlot(SLOT_DRAW);
    WriteBoardCells(SHOWN_RACK, Board + RackBase(seat), RACK_CELLS);
    Sys->Invalidate(&CellRect[SLOT_RACK]);
    ShowStatus(TEXT_GAME_OVER, 1);
    PaintWindow();
    if (IsComputer[seat]) {
        DrawCell(SPRITE_RACK + IsComputer[seat], SLOT_PLAYER_ICON);
        Pause(StepDelay);
    }
}

// The person's turn ends: room is kept on the table, then the other seats play until a person's turn.
static void EndHumanTurn()
{
    // A tile still picked up goes back to its cell first, so no highlight lives on through the
    // other seats' turns.
    CancelSelection();
    BeginMoves();
    int room = MakeRoom();
    PlayMoves();
    if (!room) return;
    LastGroupCell = 0;
    LockCommands(1);
    int turn = TurnCounter;
    TurnCycle();
    // Presses and keys made while the others played are thrown away. When the turn did not pass (the
    // table was refused), the player's press or key that ended the reading of the refusal is handled.
    if (TurnCounter != turn) {
        DiscardMouseMessages();
        DiscardKeyMessages();
    }
    LockCommands(0);
    GroupCursor = 0;
}

void PressBoardButton(Point p)
{
    if (PressToolButton(p)) return;
    if (GameState < 0) {
        if (InSlot(p, SLOT_HOURGLASS)) {
            ShowNextSeatsTiles();
        } else {
            RefuseAt(SLOT_STATUS);
        }
        return;
    }
    int shown = CountRackTiles(SHOWN_RACK);
    int stored = CountRackTiles(RackBase(CurrentSeat()));
    if (InSlot(p, SLOT_HOURGLASS)) {
        if (shown >= stored) {
            Beep();
            ShowStatus(TEXT_DRAW_OR_PLAY, 1);
            return;
        }
        MarkGameStarted();
    } else if (InSlot(p, SLOT_DRAW)) {
        if (shown < stored) return;
    } else {
        RefuseAt(SLOT_STATUS);
        return;
    }
    EndHumanTurn();
}
