// main.cpp — the windowed program: the command line read, then the game on the Qt front end.
#include "platform/qt/command_line.h"
#include "platform/qt/qt_platform.h"
#include "shell/main_window.h"

int main(int argc, char **argv)
{
    // The help, the version and a refusal no option of Qt's explains need no display: answered before
    // the application object is made, in the player's language.
    QtStartLanguage();
    CommandLine line = ReadCommandLine(argc, argv);
    if (line.final) return FinishCommandLine(line);
    // Qt takes its own options (-style, -platform, -session, ...) out of argv; the rest is the game's.
    StartQt(argc, argv);
    line = ReadCommandLine(argc, argv);
    if (line.action != COMMAND_LINE_PLAY) return FinishCommandLine(line);
    char *game[] = {argv[0], line.game, nullptr};
    return RunProgram(line.game ? 2 : 1, game);
}
