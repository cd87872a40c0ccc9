// level.h — the level and its rules: the time limit, the help, the computer's pace; the defaults.
#pragma once

// Sets the level (0: the one set, again) and what it decides: the person's time limit, whether help
// and the computer's tiles may be shown, the computer's pace, the menu's marks for them. The expert's
// clock starts as the level becomes expert; applied again it goes on from where it stood.
void ApplyLevel(int level);
void InitDefaults();  // the settings at their defaults, the menu's marks for them, the level applied
