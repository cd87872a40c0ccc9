// fuzz_program.cpp — the headless program for the fuzz targets, and their scratch file.
#include "fuzz/fuzz_program.h"

#include "platform/headless/headless.h"
#include "shell/main_window.h"
#include "shell/reset.h"
#include "view/layout.h"

#include <dirent.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static char Folder[64];

// The folder is the run's own: whatever a run left in it (the scratch file, a save under the proposed
// name, the preference file) goes with it.
static void RemoveFolder()
{
    DIR *dir = opendir(Folder);
    char path[384];
    for (dirent *e = dir ? readdir(dir) : nullptr; e; e = readdir(dir)) {
        if (strcmp(e->d_name, ".") == 0 || strcmp(e->d_name, "..") == 0) continue;
        snprintf(path, sizeof path, "%s/%s", Folder, e->d_name);
        remove(path);
    }
    if (dir) closedir(dir);
    rmdir(Folder);
}

// The folder the targets work in: saving under the proposed name writes into the current folder.
static const char *FuzzFolder()
{
    if (!Folder[0]) {
        snprintf(Folder, sizeof Folder, "/tmp/nubo-fuzz-%d", (int)getpid());
        mkdir(Folder, 0700);
        if (chdir(Folder) != 0) FuzzFinding("cannot work in the scratch folder", 0);
        atexit(RemoveFolder);
    }
    return Folder;
}

void StartFuzzProgram()
{
    UseHeadless();
    // Nothing of the input before stays: queued messages, timers, answers and the clock start afresh.
    HeadlessReset();
    HeadlessSetConfigDir(FuzzFolder());
    ResetGameTables();
    InitApplication();
    CreateMainWindow();
    CreateFonts();
    LoadLayout();
}

const char *FuzzFilePath()
{
    static char path[96];
    if (!path[0]) snprintf(path, sizeof path, "%s/fuzz.nub", FuzzFolder());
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
