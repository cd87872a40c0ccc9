// resources.h — the program's menu and dialog templates, as data the platform layer builds windows from.
#pragma once

#include "platform/platform.h"

// The menu bar with its pull-downs, separators and Ctrl+letter accelerators, in menu order.
extern const MenuEntry MENU_ENTRIES[];
extern const int MENU_ENTRY_COUNT;

// A dialog with controls and a painted client area gives both: the controls in dialog units
// (width, height) and the pixel size of its client area (clientWidth, clientHeight), which the game
// paints and receives presses in.
extern const DialogTemplate LANDSCAPE_DIALOG;
extern const DialogTemplate ABOUT_DIALOG;
extern const DialogTemplate TURN_DIALOG_LARGE;
extern const DialogTemplate TURN_DIALOG_SMALL;
extern const DialogTemplate SETTINGS_DIALOG;
extern const DialogTemplate RESULTS_DIALOG;
extern const DialogTemplate TIME_LIMIT_DIALOG;
extern const DialogTemplate RULES_DIALOG;
