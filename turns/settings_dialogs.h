// settings_dialogs.h — the settings, expert time-limit and results dialogs.
#pragma once

void SettingsDialog();
void TimeLimitDialog(int level);  // Expert's or Mästare's: the dialog's welcome names the level
void ResultsDialog();

void ResetSettingsDialogs();  // the tables of this file at their program-start values
