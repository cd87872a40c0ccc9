// lab.h — what the lab's subcommands share: argument reading and the one way to refuse arguments.
#pragma once

// Reads a whole decimal integer in lo..hi; 0 when the text is not one.
int ReadNumber(const char *text, long long lo, long long hi, long long *value);
// Reads a tile code (1..13, 15..27, 29..41, 43..55, 70); 0 when the text is not one.
int ReadTileCode(const char *text, int *code);
// A "--name value" option of a subcommand: a whole number in lo..hi.
struct LabOption {
    const char *name;
    long long *value;
    long long lo, hi;
};
// Reads "--name value" pairs into the options' values; 0 after reporting bad arguments.
int ReadLabOptions(const char *verb, int argc, char **argv, const LabOption *options, int count);
// Says on stderr what is wrong with the arguments and gives the exit status for bad arguments (2).
int BadArguments(const char *format, ...);

// The subcommands: each takes the arguments after its own name and returns the exit status.
int LabRandom(int argc, char **argv);
int LabDeal(int argc, char **argv);
int LabValidate(int argc, char **argv);
int LabOpeningValue(int argc, char **argv);
int LabSim(int argc, char **argv);
int LabHunt(int argc, char **argv);
int LabHuntBytes(int argc, char **argv);
int LabCheckFile(int argc, char **argv);
int LabTurn(int argc, char **argv);
int LabThreeRuns(int argc, char **argv);
int LabDump(int argc, char **argv);
int LabInput(int argc, char **argv);
int LabTexts(int argc, char **argv);

// Saved games in the lab: opened as the program opens a game named on its command line (FILE_ACCEPTED,
// or "refused" and the reason printed, or unreadable and reported), saved as the Save command saves.
void StartLabProgram(int large);
int OpenLabGame(const char *path);
int SaveLabGame(const char *path);
int ReportFatalExit();
