// reset.cpp — putting every table of the program back at its program-start value.
#include "shell/reset.h"

#include "computer/opening_play.h"
#include "computer/sorted_rack.h"
#include "input/keyboard.h"
#include "input/pointer.h"
#include "model/board_writer.h"
#include "model/game_state.h"
#include "model/moves.h"
#include "model/table_groups.h"
#include "model/tile_pool.h"
#include "shell/main_window.h"
#include "storage/fatal_stop.h"
#include "storage/game_file.h"
#include "table/table_tiles.h"
#include "turns/settings_dialogs.h"
#include "turns/table_tools.h"
#include "turns/turn_cycle.h"
#include "view/clock.h"
#include "view/displays.h"
#include "view/draw.h"
#include "view/frame_drawing.h"
#include "view/layout.h"
#include "view/menu_marks.h"
#include "view/pictures.h"
#include "view/refusal.h"
#include "view/selection.h"
#include "view/spoken_board.h"
#include "view/ticks.h"

// Floor by floor, from the tables up; a new file with state adds its reset here.
void ResetGameTables()
{
    ResetGameState();
    ResetBoard();
    ResetTableGroups();
    ResetTilePool();
    ResetMoves();

    ResetTicks();
    ResetPictures();
    ResetClock();
    ResetDisplays();
    ResetDraw();
    ResetLayout();
    ResetMenuMarks();
    ResetSelection();
    ResetFrameDrawing();
    ResetRefusal();

    ResetGameFile();
    ResetFatalStop();
    ResetTableTiles();
    ResetSortedRack();
    ResetOpeningPlay();
    ResetTableTools();
    ResetTurnCycle();
    ResetSettingsDialogs();
    ResetPointer();
    ResetKeyboard();
    ResetSpokenBoard();

    ResetMainWindow();
}
