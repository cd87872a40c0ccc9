// settings_dialogs.h — the settings, expert time-limit and results dialogs.
#pragma once

void SettingsDialog();
void TimeLimitDialog();
void ResultsDialog();

void ResetSettingsDialogs();  // the tables of this file at their program-start values
