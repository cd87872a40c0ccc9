// translation.h — the menu bar and the dialogs shown in the language in use, and the player's change of language.
#pragma once
#include "platform/platform.h"

// The places of the texts in the catalogues (the msgctxt of po/LANG.po).
constexpr char CONTEXT_TEXT[] = "text";      // the string table: status line and message boxes
constexpr char CONTEXT_MENU[] = "menu";
constexpr char CONTEXT_DIALOG[] = "dialog";  // titles and controls of the dialog templates
constexpr char CONTEXT_RULES[] = "rules";    // the rules page, a heading, paragraph or key at a time

// Builds the menu bar from the menu table in the language in use, with one entry under the language
// choice for each language the program has, each named in itself, the language chosen checked.
void BuildShownMenu();
// The template with its title and its controls' texts in the language in use (a copy, valid until the
// next call for a dialog opened meanwhile; a dialog opened from inside another gets a copy of its own).
const DialogTemplate *ShownDialog(const DialogTemplate *dialog);
// A command of the language choice: the language it names becomes the one in use at once (the menu;
// the status line is its caller's to show again) and the desktop keeps the choice; 0 when the id is
// not such a command.
int LanguageCommand(int id);
