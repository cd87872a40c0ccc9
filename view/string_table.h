// string_table.h — every text the player reads, by id: written in Swedish, shown in the language in use.
#pragma once

enum { TEXT_SIZE = 250 };

const char *StringText(int id);       // the text in the language in use, or "" for an id without one
const char *SwedishText(int id);      // the text as written, or ""
void LoadText(char *buffer, int id);  // the text into a buffer of TEXT_SIZE bytes, cut to fit
