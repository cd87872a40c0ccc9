// fuzz_program.cpp — the headless program for the fuzz targets, and their scratch file.
#include "fuzz/fuzz_program.h"

#include "computer/planner.h"
#include "model/game_state.h"
#include "platform/headless/headless.h"
#include "shell/main_window.h"
#include "storage/game_file.h"
#include "view/layout.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

void StartFuzzProgram()
{
    UseHeadless();
    HeadlessSetConfigDir("/nonexistent-nubo-fuzz");  // no preference file is read or written
    ResetGameTables();
    for (int cell = 1; cell <= TABLE_CELLS; cell++) Board[cell] = EMPTY_TABLE;
    FatalExit = 0;
    CurrentFileName[0] = 0;
    InitApplication();
    CreateMainWindow();
    CreateFonts();
    LoadLayout();
}

const char *FuzzFilePath()
{
    static char path[64];
    if (!path[0]) snprintf(path, sizeof path, "/tmp/nubo-fuzz-%d.nub", (int)getpid());
    return path;
}

int WriteFuzzFile(const uint8_t *data, size_t size)
{
    FILE *f = fopen(FuzzFilePath(), "wb");
    if (!f) return 0;
    int written = fwrite(data, 1, size, f) == size;
    return fclose(f) == 0 && written;
}

void FuzzFinding(const char *what, int detail)
{
    fprintf(stderr, "nubo fuzz finding: %s (%d)\n", what, detail);
    abort();
}
