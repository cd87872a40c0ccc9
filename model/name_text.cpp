// name_text.cpp — what a player's name may hold: printable characters in UTF-8, never a control character.
#include "model/name_text.h"

#include <string.h>

// A UTF-8 sequence of `length` bytes: its lead byte's marker bits, and the smallest code it may carry
// (anything smaller is an overlong form of a shorter sequence).
struct SequenceKind { unsigned char mask, lead; int length; unsigned smallest; };
static const SequenceKind SEQUENCES[] = {
    {0xE0, 0xC0, 2, 0x80},
    {0xF0, 0xE0, 3, 0x800},
    {0xF8, 0xF0, 4, 0x10000},
};

static int Printable(unsigned code)
{
    if (code < 0x20 || (code >= 0x7F && code < 0xA0)) return 0;  // C0, DEL and C1 control characters
    return code < 0xD800 || (code > 0xDFFF && code <= 0x10FFFF);  // no surrogate, nothing past Unicode
}

int NameCharacterLength(const char *text, int available)
{
    const unsigned char *bytes = (const unsigned char *)text;
    if (available < 1) return 0;
    if (bytes[0] < 0x80) return Printable(bytes[0]) ? 1 : 0;
    for (const SequenceKind &kind : SEQUENCES) {
        if ((bytes[0] & kind.mask) != kind.lead) continue;
        if (available < kind.length) return 0;
        unsigned code = bytes[0] & (unsigned char)~kind.mask;
        for (int i = 1; i < kind.length; i++) {
            if ((bytes[i] & 0xC0) != 0x80) return 0;
            code = code << 6 | (bytes[i] & 0x3F);
        }
        return code >= kind.smallest && Printable(code) ? kind.length : 0;
    }
    return 0;  // a continuation byte, or a lead byte no sequence has
}

int NameTextValid(const char *text, int size)
{
    for (int at = 0; at < size;) {
        unsigned char byte = (unsigned char)text[at];
        if (byte >= 0x20 && byte < 0x7F) {  // printable ASCII, as most names and their padding are
            at++;
            continue;
        }
        int length = NameCharacterLength(text + at, size - at);
        if (length == 0) return 0;
        at += length;
    }
    return 1;
}

int CleanNameText(const char *text, char *out, int limit)
{
    int available = (int)strlen(text), kept = 0;
    for (int at = 0; at < available;) {
        int length = NameCharacterLength(text + at, available - at);
        if (length == 0) {
            at++;
            continue;
        }
        if (kept + length > limit) break;
        memcpy(out + kept, text + at, length);
        kept += length;
        at += length;
    }
    return kept;
}

int ShownNameLength(const char *name, int limit)
{
    int n = 0;
    while (n < limit && name[n] != ' ' && name[n] != '\0') n++;
    return n;
}
