// name_text.h — what a player's name may hold: printable characters in UTF-8, never a control character.
#pragma once

// The length (1..4) of the character that `text` begins with when it is a printable character in
// valid UTF-8 within `available` bytes; 0 for a control character (C0, DEL or C1), a broken, cut or
// overlong sequence, a surrogate or a code past U+10FFFF.
int NameCharacterLength(const char *text, int available);
// 1 when the `size` bytes are such characters and nothing else.
int NameTextValid(const char *text, int size);
// Copies the characters of the string `text` into `out` that a name may hold, whole characters only
// and at most `limit` bytes, leaving out what it may not; the number of bytes written (no end byte).
int CleanNameText(const char *text, char *out, int limit);
// The bytes of a seat's name that are shown: up to its first blank or its end, at most `limit`.
int ShownNameLength(const char *name, int limit);
