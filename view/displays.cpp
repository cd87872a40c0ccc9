// displays.cpp — the small displays around the board: draw button, monitor, hourglass, the seats.
#include "view/displays.h"

#include "model/game_state.h"
#include "platform/platform.h"
#include "view/cell_drawing.h"
#include "view/layout.h"
#include "view/pictures.h"
#include "view/sounds.h"


int HourglassPhase;

void ShowDrawButton(int sprite)
{
    if (GameState >= 0) DrawCell(sprite, SLOT_DRAW);
}

void ShowComputerTurn()
{
    FillSlot(SLOT_DRAW);
    DrawCell(SPRITE_MONITOR, SLOT_PLAYER_ICON);
}

void ShowHourglass(int phase)
{
    if (phase == HourglassPhase) return;
    if (phase >= 0) HourglassPhase = phase;
    DrawCell(SPRITE_HOURGLASS + HourglassPhase, SLOT_HOURGLASS);
}

enum { SEATS_BLUE = 0x0000FA, SEATS_RED = 0xFA0000, SEATS_GAP = 1 };

// The strip between the rack and the hourglass, above the draw button.
static Rect SeatsArea()
{
    const Rect &rack = CellRect[SLOT_RACK], &glass = CellRect[SLOT_HOURGLASS], &draw = CellRect[SLOT_DRAW];
    return Rect{rack.right + SEATS_GAP, rack.top, glass.left - SEATS_GAP, draw.top - SEATS_GAP};
}

// The tiles a seat holds: the shown rack's for the seat on turn, else its stored rack's.
static int SeatTiles(int seat)
{
    return CountRackTiles(seat == CurrentSeat() ? SHOWN_RACK : RackBase(seat));
}

static int SeatsPitch(const Rect &area) { return (area.bottom - area.top) / NUM_SEATS; }

// The digits of a number 0 or more at the end of text; the end after them. The seat lines are written
// at every change of a rack, so they are put together without formatting.
static char *PutNumber(char *text, int number)
{
    char digits[12];
    int count = 0;
    do digits[count++] = (char)('0' + number % 10), number /= 10;
    while (number > 0);
    while (count > 0) *text++ = digits[--count];
    return text;
}

// "2:14": the seat's number from 1 and the tiles it holds.
static void WriteSeatLine(const Rect &area, int seat)
{
    char text[32];
    char *end = PutNumber(text, seat + 1);
    *end++ = ':';
    *PutNumber(end, SeatTiles(seat)) = '\0';
    Sys->WriteText(area.left, area.top + seat * SeatsPitch(area), text, FONT_SEATS,
                   seat == CurrentSeat() ? SEATS_RED : SEATS_BLUE);
}

static int SeatsShown() { return TurnCounter >= 0 && PictureMode == 0; }  // not before a deal, nor under a picture

void ShowSeats()
{
    if (!SeatsShown()) return;
    Rect area = SeatsArea();
    Sys->FillArea(&area, COLOUR_WINDOW);
    for (int seat = 0; seat <= LastPlayer; seat++) WriteSeatLine(area, seat);
}

void ShowSeatOnTurn()
{
    if (!SeatsShown()) return;
    Rect area = SeatsArea();
    int seat = CurrentSeat();
    Rect line = {area.left, area.top + seat * SeatsPitch(area), area.right, area.top + (seat + 1) * SeatsPitch(area)};
    Sys->FillArea(&line, COLOUR_WINDOW);
    WriteSeatLine(area, seat);
}

static int NothingPlayedFromRack()
{
    return CountRackTiles(SHOWN_RACK) == CountRackTiles(RackBase(CurrentSeat()));
}

void UpdateDrawIcon(int hide)
{
    if (hide) {
        FillSlot(SLOT_DRAW);
    } else if (NothingPlayedFromRack()) {
        ShowDrawButton(SPRITE_DRAW_HAND);
    }
}

void ErrorSound()
{
    if (Settings.SoundOn) {
        PlaySound(SOUND_ERROR);
    } else {
        Beep();
    }
}

void ResetDisplays()
{
    HourglassPhase = 0;
}
