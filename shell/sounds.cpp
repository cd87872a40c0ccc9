// sounds.cpp — the eight sound events, each with its switch in the settings, and the plain beep.
#include "shell/sounds.h"

#include "model/game_state.h"
#include "platform/platform.h"

struct SoundEvent {
    int SettingsBlock::*onSwitch;  // nullptr: the event always sounds while sound is on
    int sound;                     // wave resource
};

static const SoundEvent SOUND_EVENTS[] = {
    {&SettingsBlock::SoundSelect, 500},    // SOUND_SELECT
    {&SettingsBlock::SoundDrawTile, 507},  // SOUND_DRAW, never in a demonstration
    {&SettingsBlock::SoundLay, 501},       // SOUND_LAY
    {&SettingsBlock::SoundWin, 502},       // SOUND_COMPUTER_WINS
    {&SettingsBlock::SoundWin, 503},       // SOUND_PLAYER_WINS
    {&SettingsBlock::SoundQuit, 504},      // SOUND_QUIT
    {nullptr, 505},                        // SOUND_JOKER
    {&SettingsBlock::SoundError, 506},     // SOUND_ERROR
};

void PlaySound(int event)
{
    if (!Settings.SoundOn || event < SOUND_SELECT || event > SOUND_ERROR) return;
    const SoundEvent &e = SOUND_EVENTS[event - SOUND_SELECT];
    if (e.onSwitch && !(Settings.*e.onSwitch)) return;
    if (event == SOUND_DRAW && DemoMode) return;
    Sys->PlayWave(e.sound);
}

void Beep() { Sys->DefaultBeep(); }
