// fatal_stop.cpp — the end of a game that cannot go on: the message, one chance to save, the window closed.
#include "storage/fatal_stop.h"

#include "platform/platform.h"
#include "storage/game_file.h"
#include "view/menu_marks.h"
#include "view/messages.h"

int FatalExit;

void FatalStop(int messageId, const char *arg)
{
    // Marked before anything is shown, so that whatever runs on sees that the game is over.
    FatalExit = messageId;
    ShowMessage(messageId, BOX_ICON_EXCLAMATION, BOX_OK, arg);
    SaveGame(SAVE_ASKING_FIRST);
    // The player has had the save question: closing the window must not ask it again.
    UnsavedChanges = 0;
    PostQuit();
}

void PostQuit()
{
    Message quit = {};
    quit.kind = MSG_QUIT;
    Sys->QueueMessage(&quit);
}

void ResetFatalStop()
{
    FatalExit = 0;
}
