// sounds.h — the eight sound events and their switches, and the plain beep.
#pragma once

enum {
    SOUND_SELECT = 30,
    SOUND_DRAW = 31,
    SOUND_LAY = 32,
    SOUND_COMPUTER_WINS = 33,
    SOUND_PLAYER_WINS = 34,
    SOUND_QUIT = 35,
    SOUND_JOKER = 36,
    SOUND_ERROR = 37,
};

void PlaySound(int event);
void Beep();
