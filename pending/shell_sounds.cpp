// Placeholders for shell/sounds.h until its operations are built; delete an entry when you build it.
#include "shell/sounds.h"

void PlaySound(int) {}
void Beep() {}
