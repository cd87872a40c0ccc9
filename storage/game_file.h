// game_file.h — saved games and the preference file: one layout of 5852 bytes (5720 in the older one).
#pragma once

#include "platform/platform.h"

enum { GAME_FILE_BYTES = 5852, FILE_NAME_SIZE = PATH_BYTES };
constexpr char PREFERENCE_FILE[] = "NuboPref.bin";  // in the platform's folder for settings
enum { SAVE_TO_CURRENT = 0, SAVE_PREFERENCES = 1, SAVE_AS = -2, SAVE_ASKING_FIRST = -1 };
enum { LOAD_CHOSEN = 0, LOAD_PREFERENCES = 1, LOAD_COMMAND_LINE = 2 };

extern char CurrentFileName[FILE_NAME_SIZE];

int SaveGame(int mode);  // 1 when the file was written
// Before a game with unsaved changes is closed or replaced: the save question with Ja, Nej and
// Avbryt, Ja going on with the save dialog. 1 when the game may go (there was nothing to save, it was
// saved, or the player chose Nej); 0 when the player stays with it (Avbryt, the save dialog
// cancelled, or the save failed).
int AskToSave();

// Opening a file is reading it whole and checking it, then placing it in steps: its settings, the
// level they name (applied by the opener, turns/game_opening), the rest of the game or the names.
enum { OPEN_REFUSED = 0, OPEN_CANCELLED = 1, OPEN_READ = 2 };
// LOAD_CHOSEN (the open dialog first) or LOAD_COMMAND_LINE (the current file name): OPEN_READ with the
// file's game read and checked, ready to place; OPEN_CANCELLED or OPEN_REFUSED with the game untouched.
// The current file name changes only with a game read.
int ReadGameToOpen(int mode);
void PlaceGameSettings();  // the game read: its counters and settings in place, the cursor busy
void ShowOpenedGame();     // and the rest of it, shown, the window's title naming its file
// 1 with the preference file read (settings out of range at their defaults), 0 with none to use: none
// there, or one that could not be read (the player told).
int ReadPreferenceFile();
void PlacePreferenceSettings();  // its settings in place, the cursor busy
void PlacePreferenceNames();     // its names; no results carried over, the table cleared for the deal
const char *TriedFileName();  // the file last tried to open (for the open dialog: the one chosen)
// Tells the player why the game last tried could not be opened: the file is not there, or it
// is there but is no saved game this program can open (damaged, cut short, from elsewhere, unreadable).
void ReportFileNotOpened(const char *path);
// Tells the player that a path is longer than the system takes, so no file can be opened under it.
void ReportPathTooLong(const char *path);
// The window's title names the game file the window holds (none: "") and marks unsaved changes.
void ShowFileInTitle();

// Reads the file at `path` as a saved game would be opened, without touching the game. Returns
// FILE_ACCEPTED with a one-line summary in `report`, FILE_REFUSED with the reason, or FILE_UNREADABLE.
enum { FILE_ACCEPTED = 0, FILE_REFUSED = 1, FILE_UNREADABLE = 2 };
int CheckGameFile(const char *path, char *report, int size);
// The game as the Save command would write it, read back as Open would read it, with no file between:
// FILE_ACCEPTED, or FILE_REFUSED with the reason in `report`. A picked-up selection is put back first,
// as a save does; nothing else of the game changes.
int CheckGameAsSaved(char *report, int size);

void ResetGameFile();  // the tables of this file at their program-start values
