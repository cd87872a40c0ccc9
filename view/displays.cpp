// displays.cpp — the small displays around the board: draw button, monitor, hourglass.
#include "view/displays.h"

#include "model/game_state.h"
#include "view/draw.h"
#include "view/layout.h"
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
