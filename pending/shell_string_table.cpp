// Placeholders for shell/string_table.h until its operations are built; delete an entry when you build it.
#include "shell/string_table.h"

const char *StringText(int) { return ""; }
void LoadText(char *, int) {}
