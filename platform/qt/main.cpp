// main.cpp — the windowed program: the game on the Qt front end.
#include "platform/qt/qt_platform.h"
#include "shell/main_window.h"

int main(int argc, char **argv)
{
    StartQt(argc, argv);
    return RunProgram(argc, argv);
}
