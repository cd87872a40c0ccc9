// command_line.h — what the program's command line asks for: the game (with at most one saved game
// to open), the help text, the version, or a refusal.
#pragma once

#include <string>

enum { COMMAND_LINE_PLAY, COMMAND_LINE_PRINT, COMMAND_LINE_REFUSE };
enum { EXIT_BAD_COMMAND_LINE = 2 };

struct CommandLine {
    int action;        // COMMAND_LINE_...
    int exitCode;      // PRINT: 0, REFUSE: EXIT_BAD_COMMAND_LINE
    std::string text;  // PRINT: for standard output; REFUSE: for standard error
    char *game;        // PLAY: the argument naming the saved game, its bytes as given; nullptr for none
    int final;         // 1 when no option of Qt's in argv could change the answer: given before any display
};

// Reads argv (argv[0] is the program). The help and the version win over any fault; options are long
// ones whether given with one dash or two (-h, -help, --help), so that none of Qt's single-dash options
// is mistaken for a run of letters.
CommandLine ReadCommandLine(int argc, char **argv);

// Writes the text where it belongs and gives the program's exit code.
int FinishCommandLine(const CommandLine &line);
