// art_main.cpp — nubo-art: makes every picture and sound under resources/, checks them, composes boards.
#include "tools/art/art_files.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstring>

static int Usage()
{
    fprintf(stderr,
            "usage: nubo-art write DIR       make every picture and sound into DIR\n"
            "       nubo-art check DIR       check the set in DIR (sizes, wave headers, sprites that must match)\n"
            "       nubo-art regenerate      check that two runs give identical files\n"
            "       nubo-art compose DIR OUT paint both layouts and all landscapes from DIR's sheets into OUT\n");
    return 2;
}

int main(int argc, char **argv)
{
    // Painting text needs a GUI application; no window is ever shown.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc == 3 && !strcmp(argv[1], "write")) return WriteArtFolder(argv[2]) ? 1 : 0;
    if (argc == 3 && !strcmp(argv[1], "check")) return CheckArtFolder(argv[2]) ? 1 : 0;
    if (argc == 2 && !strcmp(argv[1], "regenerate")) return CheckRegeneration() ? 1 : 0;
    if (argc == 4 && !strcmp(argv[1], "compose")) return ComposeBoards(argv[2], argv[3]) ? 1 : 0;
    return Usage();
}
