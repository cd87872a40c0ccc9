// all_texts.h — every text the program shows, as written, with its place: what the catalogues translate.
#pragma once

// Calls `use` once for each text of the string table, the menu, the dialog templates, the rules page,
// the message boxes' buttons, the name of the language and the command line's, with its place (the
// catalogues' msgctxt).
// A text that stands twice in one place is given once.
void ForEachText(void (*use)(const char *context, const char *swedish));
