// sounds.cpp — the eight sound events, each with its switch in the settings, and the plain beep.
#include "view/sounds.h"

#include "ids/ids.h"
#include "model/game_state.h"
#include "platform/platform.h"

struct SoundEvent {
    int SettingsBlock::*onSwitch;  // nullptr: the event always sounds while sound is on
    int sound;                     // wave resource
};

// In the order of the events, SOUND_SELECT first.
static const SoundEvent SOUND_EVENTS[] = {
    {&SettingsBlock::SoundSelect, WAVE_SELECT},
    {&SettingsBlock::SoundDrawTile, WAVE_DRAW},  // never in a demonstration
    {&SettingsBlock::SoundLay, WAVE_LAY},
    {&SettingsBlock::SoundWin, WAVE_COMPUTER_WINS},
    {&SettingsBlock::SoundWin, WAVE_PLAYER_WINS},
    {&SettingsBlock::SoundQuit, WAVE_QUIT},
    {nullptr, WAVE_JOKER},
    {&SettingsBlock::SoundError, WAVE_ERROR},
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
