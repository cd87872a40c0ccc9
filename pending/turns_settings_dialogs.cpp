// Placeholders for turns/settings_dialogs.h until its operations are built; delete an entry when you build it.
#include "turns/settings_dialogs.h"

void SettingsDialog() {}
void TimeLimitDialog() {}
void ResultsDialog() {}
