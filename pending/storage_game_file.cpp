// Placeholders for storage/game_file.h until its operations are built; delete an entry when you build it.
#include "storage/game_file.h"

char CurrentFileName[FILE_NAME_SIZE];
void SaveGame(int) {}
int LoadGame(int) { return 0; }
