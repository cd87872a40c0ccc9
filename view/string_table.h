// string_table.h — every text the player reads, by id, in Swedish.
#pragma once

enum { TEXT_SIZE = 250 };

const char *StringText(int id);       // the text, or "" for an id without one
void LoadText(char *buffer, int id);  // the text into a buffer of TEXT_SIZE bytes, cut to fit
