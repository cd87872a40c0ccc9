// lab_check_file.cpp — nubo-lab check-file: whether a saved game would be opened, and what it holds.
#include "storage/game_file.h"
#include "tools/lab/lab.h"

#include <stdio.h>

int LabCheckFile(int argc, char **argv)
{
    if (argc != 1) return BadArguments("check-file takes one file name");
    char report[200];
    int result = CheckGameFile(argv[0], report, sizeof report);
    if (result == FILE_UNREADABLE) {
        fprintf(stderr, "nubo-lab: %s\n", report);
        return 2;
    }
    printf("%s\n%s\n", result == FILE_ACCEPTED ? "accepted" : "refused", report);
    return 0;
}
