// draw.cpp — repainting the window, the status line and the cursor.
#include "view/draw.h"

#include "ids/ids.h"
#include "model/board_writer.h"
#include "model/game_state.h"
#include "model/name_text.h"
#include "platform/platform.h"
#include "view/cell_drawing.h"
#include "view/displays.h"
#include "view/frame_drawing.h"
#include "view/layout.h"
#include "view/pictures.h"
#include "view/spoken_board.h"
#include "view/string_table.h"
#include "view/waits.h"

#include <stdlib.h>
#include <string.h>

char StatusText[STATUS_TEXT_SIZE * 4];
static int StatusId;  // the text the status line shows, so a change of language can show it anew
static int FittedHeight;  // the height FONT_STATUS_FITTED was last made at, 0 for not made
enum { FITTINGS_KEPT = 32 };
struct StatusFitting {
    char text[sizeof StatusText];
    int room, width, height;  // the line's room, the text's width in FONT_STATUS, the height it fits at
};
static StatusFitting Fittings[FITTINGS_KEPT];
static int NextFitting;
int CursorKind;

enum { STATUS_BLUE = 0x0000FA, NAME_RED = 0xFA0000 };

// Draws a board cell from its value; a highlighted tile is drawn through ToggleSelect, which stores it
// positive, then negative again, so the cell ends as it was.
static void RedrawCell(int cell)
{
    int value = Board[cell];
    DrawCell(abs(value), cell);
    if (value < 0) {
        WriteBoardCell(cell, -value);
        ToggleSelect(cell);
    }
}

void DrawGame()
{
    ShowStatus(TEXT_YOUR_TURN, -1);
    ShowHourglass(-1);
    DrawCell(SPRITE_RACK, SLOT_RACK);
    ShowSeats();
    if (TurnCounter >= 0 && CountRackTiles(SHOWN_RACK) >= CountRackTiles(RackBase(CurrentSeat())))
        ShowDrawButton(SPRITE_DRAW_HAND);
    // Empty cells are not drawn: the background and the rack picture already show them.
    for (int cell = 1; cell <= TABLE_CELLS; cell++)
        if (!IsSeparator(cell) && Board[cell] != EMPTY_TABLE && Board[cell] != 0) RedrawCell(cell);
    for (int cell = SHOWN_RACK; cell < RACK_END; cell++)
        if (Board[cell] != EMPTY_RACK && Board[cell] != 0) RedrawCell(cell);
}

// Odd landscapes show the sheet's picture; even ones the plain strip of cells, once per table row.
static void DrawBackground()
{
    int strip = Settings.Landscape % 2 == 0;
    PlaceBackground(strip);
    const Rect &back = CellRect[SLOT_BACKGROUND];
    DrawCell(SPRITE_BACKGROUND, SLOT_BACKGROUND);
    if (!strip) return;
    int top = BackgroundStripTop();
    for (int row = 0; row < TABLE_ROWS; row++) {
        CellRect[SLOT_BACKGROUND_ROW] = Rect{back.left, top, back.right, top + back.bottom - back.top};
        DrawCell(SPRITE_BACKGROUND, SLOT_BACKGROUND_ROW);
        top += RowPitch();
    }
}

// Each repaint shows the picture in the next colour: black, green, orange, red, jokers.
static void DrawPicture()
{
    int n = ((PictureMode - 1) % 5) * 14 + 1;
    for (int i = 0; i < PictureCellCount; i++) {
        n = PictureTile(n);
        if (PictureCells[i] >= 1 && PictureCells[i] <= TABLE_CELLS) DrawCell(n, PictureCells[i]);
        n++;
    }
    PictureMode++;
}

// The whole picture drawn satisfies the repaint already asked for, whose request is taken after the
// drawing: looking at the queue lets the window show itself, and it then shows the finished picture.
void PaintWindow()
{
    DrawBackground();
    if (PictureMode <= 0)
        DrawGame();
    else
        DrawPicture();
    DrawCell(SPRITE_SORT_NUMBER, SLOT_SORT_NUMBER_BUTTON);
    DrawCell(SPRITE_SORT_COLOUR, SLOT_SORT_COLOUR_BUTTON);
    DrawCell(SPRITE_PLAYED, SLOT_PLAYED_BUTTON);
    DrawCell(SPRITE_CHECK, SLOT_CHECK_BUTTON);
    DrawKeyFrameOverBoard();  // an empty cell is not drawn on its own: its frame comes last
    Message m;
    Sys->FindMessage(&m, MSG_PAINT, MSG_PAINT, 1);
}

// The person on turn's name up to its first blank, or "" while a computer seat plays or before a deal.
// In a demonstration the computer plays every seat, and the status line names the seat it plays.
static int NamePrefix(char *prefix)
{
    int length = 0;
    if (TurnCounter >= 0 && (IsComputer[CurrentSeat()] == 0 || DemoMode)) {
        const char *name = PlayerNames + NAME_FIELD * CurrentSeat();
        length = ShownNameLength(name, NAME_FIELD);
        memcpy(prefix, name, length);
    }
    prefix[length] = '\0';
    return length;
}

// The text of the id on one line; the id of the text loaded.
static int LoadStatusText(char *text, int textId, int wait)
{
    if (wait == 0 && textId == TEXT_YOUR_TURN && GameState < 0) textId = TEXT_GAME_OVER;
    LoadText(text, textId);
    for (char *c = text; *c; c++)
        if (*c == '\n' || *c == '\r') *c = ' ';
    return textId;
}

// The status line's text: the name of the person on turn, then the text.
static void FormatStatus(int textId, int wait)
{
    char text[TEXT_SIZE];
    StatusId = LoadStatusText(text, textId, wait);
    static const char GAP[] = "   ";
    static_assert(NAME_FIELD + sizeof GAP + TEXT_SIZE <= sizeof StatusText, "the prefix, gap and text fit whole");
    int length = NamePrefix(StatusText);
    memcpy(StatusText + length, GAP, sizeof GAP - 1);
    strcpy(StatusText + length + sizeof GAP - 1, text);
}

// The height a text was fitted at, in a room, while it measured `width` in FONT_STATUS.
static int KeptFitting(const char *text, int room, int width)
{
    for (const StatusFitting &kept : Fittings)
        if (kept.height && kept.room == room && kept.width == width && strcmp(kept.text, text) == 0) return kept.height;
    return 0;
}

static void KeepFitting(const char *text, int room, int width, int height)
{
    size_t length = strlen(text);
    if (length >= sizeof Fittings[0].text) return;
    StatusFitting &kept = Fittings[NextFitting];
    NextFitting = (NextFitting + 1) % FITTINGS_KEPT;
    memcpy(kept.text, text, length + 1);
    kept.room = room;
    kept.width = width;
    kept.height = height;
}

static void MakeFittedFont(int height)
{
    if (height != FittedHeight) Sys->MakeFont(FONT_STATUS_FITTED, STATUS_FONT_FACE, height, STATUS_FONT_WEIGHT);
    FittedHeight = height;
}

// The status line's font for the text: its own, or one made smaller until the text fits the line
// (a longer text, as another language may have, is never cut). The heights found are kept, as
// trying each height makes a font and measures the text in it, and the line shows the same few
// texts over and over.
int StatusFont(const char *text)
{
    int room = CellRect[SLOT_STATUS].right - STATUS_LEFT;
    int width = Sys->TextWidth(text, FONT_STATUS);
    if (width <= room) return FONT_STATUS;
    if (int kept = KeptFitting(text, room, width)) {
        MakeFittedFont(kept);
        return FONT_STATUS_FITTED;
    }
    for (int height = STATUS_FONT_HEIGHT - 1; height >= STATUS_FONT_SMALLEST; height--) {
        MakeFittedFont(height);
        if (Sys->TextWidth(text, FONT_STATUS_FITTED) <= room) break;
    }
    KeepFitting(text, room, width, FittedHeight);
    return FONT_STATUS_FITTED;
}

static void WriteStatus()
{
    FillSlot(SLOT_STATUS);
    char prefix[NAME_FIELD + 1];
    int prefixLength = NamePrefix(prefix);
    int y = CellRect[SLOT_STATUS].top;
    int font = StatusFont(StatusText);
    Sys->WriteText(STATUS_LEFT, y, StatusText, font, STATUS_BLUE);
    if (TurnCounter >= 0 && prefixLength > 0) {
        char name[NAME_FIELD + 1];
        size_t length = strnlen(StatusText, prefixLength);
        memcpy(name, StatusText, length);
        name[length] = '\0';
        Sys->WriteText(STATUS_LEFT, y, name, font, NAME_RED);
    }
    TellStatus(StatusText);
}

void ShowStatus(int textId, int wait)
{
    if (textId == TEXT_I_WANT_TO_PLAY && LastPlayer > 1) DrawCell(SPRITE_RACK + CurrentIsComputer, SLOT_PLAYER_ICON);
    if (wait >= 0) FormatStatus(textId, wait);
    WriteStatus();
    for (int i = 0; i < wait; i++) Pause(StepDelay);
}

// The text shown again in the language now in use; while the pause picture is up it shows when the
// board comes back.
void ShowStatusAgain()
{
    if (!StatusId) return;
    FormatStatus(StatusId, 0);
    if (PictureMode == 0) WriteStatus();
}

void WriteCentredText(int left, int y, int width, int textId, int font, int colour)
{
    const char *text = StringText(textId);
    Sys->WriteText(left + (width - Sys->TextWidth(text, font)) / 2, y, text, font, colour);
}

void SetCursorShape(int kind)
{
    static const int CURSOR_OF_KIND[] = {CURSOR_WATCH, CURSOR_OPEN_HAND, CURSOR_CLOSED_HAND, CURSOR_SQUARE};
    if (PictureMode != 0) {
        Sys->ShowCursor(CURSOR_ARROW);
        return;
    }
    CursorKind = kind;
    if (DemoMode || kind < CURSOR_BUSY || kind > CURSOR_TARGET) return;
    Sys->ShowCursor(CURSOR_OF_KIND[kind]);
}

void RefreshLayout()
{
    LoadLayout();
    PaintWindow();
}

void ResetDraw()
{
    memset(StatusText, 0, sizeof StatusText);
    StatusId = 0;
    FittedHeight = 0;
    memset(Fittings, 0, sizeof Fittings);
    NextFitting = 0;
    CursorKind = 0;
}
