// game_window.h — the Qt tests open the game's real window as the program does at start-up.
#pragma once

#include "platform/platform.h"
#include "shell/main_window.h"
#include "view/pictures.h"
#include "view/waits.h"

// Hands the window's queued size messages to the game, which applies its layout rule to them.
inline void HandleQueuedSizes()
{
    Message m;
    while (Sys->FindMessage(&m, MSG_SIZE, MSG_SIZE, 1)) MainWindowProc(&m);
}

// Every message waiting in the game's queue thrown away.
inline void DrainQueue()
{
    Message m;
    while (Sys->FindMessage(&m, MSG_ALL_FIRST, MSG_ALL_LAST, 1)) {}
}

// The main window made, its fonts created and its first sizes handled, showing the board (not the pause picture).
inline void OpenGameWindow()
{
    PictureMode = 0;
    InitApplication();
    CreateMainWindow();
    CreateFonts();
    HandleQueuedSizes();
}
