// language.cpp — the language the player reads, and each text looked up in its gettext catalogue.
#include "platform/language.h"

#include <stdlib.h>
#include <string.h>

namespace {

// The layout of a compiled gettext catalogue (.mo): a header of 32-bit words, then two tables of
// (length, offset) pairs, the originals sorted by their bytes and their translations in the same order.
enum { MO_MAGIC = 0x950412de, MO_HEADER_BYTES = 28, AT_COUNT = 8, AT_ORIGINALS = 12, AT_TRANSLATIONS = 16 };
const char CONTEXT_END = '\x04';  // between a text's context and its words in an original

char Choice[LANGUAGE_CODE_SIZE];
const char *InUse = SOURCE_LANGUAGE;

unsigned Word(const Catalogue &c, unsigned at, bool swapped)
{
    const unsigned char *b = c.bytes + at;
    return swapped ? (unsigned)b[0] << 24 | b[1] << 16 | b[2] << 8 | b[3]
                   : (unsigned)b[3] << 24 | b[2] << 16 | b[1] << 8 | b[0];
}

// A string of the catalogue from its (length, offset) pair at `entry`: nullptr when it does not lie
// whole inside the catalogue with its terminating zero.
const char *StringAt(const Catalogue &c, unsigned entry, bool swapped, unsigned *length)
{
    unsigned size = (unsigned)c.size;
    if (entry > size - 8) return nullptr;
    *length = Word(c, entry, swapped);
    unsigned offset = Word(c, entry + 4, swapped);
    if (offset >= size || *length >= size - offset || c.bytes[offset + *length] != 0) return nullptr;
    return (const char *)c.bytes + offset;
}

// Compares "context \4 words" with an original of the catalogue, byte for byte as msgfmt sorted them.
int CompareKey(const char *context, const char *words, const char *original, unsigned length)
{
    const unsigned char *o = (const unsigned char *)original, *end = o + length;
    const char *parts[2] = {context, words};
    for (int part = 0; part < 2; part++) {
        for (const unsigned char *k = (const unsigned char *)parts[part]; *k; k++, o++) {
            if (o == end) return 1;
            if (*k != *o) return *k < *o ? -1 : 1;
        }
        if (part == 0) {
            if (o == end) return 1;
            if (*o != (unsigned char)CONTEXT_END) return (unsigned char)CONTEXT_END < *o ? -1 : 1;
            o++;
        }
    }
    return o == end ? 0 : -1;
}

}  // namespace

// The translation of the text in one catalogue, found by halving the sorted originals; nullptr when
// the catalogue does not have it (or is not one).

const char *LookUp(const Catalogue &c, const char *context, const char *words)
{
    if (!c.bytes || c.size < MO_HEADER_BYTES) return nullptr;
    bool swapped = Word(c, 0, false) != MO_MAGIC;
    if (swapped && Word(c, 0, true) != MO_MAGIC) return nullptr;
    unsigned count = Word(c, AT_COUNT, swapped), originals = Word(c, AT_ORIGINALS, swapped),
             translations = Word(c, AT_TRANSLATIONS, swapped);
    unsigned lo = 0, hi = count;
    while (lo < hi) {
        unsigned mid = lo + (hi - lo) / 2, length;
        const char *original = StringAt(c, originals + 8 * mid, swapped, &length);
        if (!original) return nullptr;
        int order = CompareKey(context, words, original, length);
        if (order == 0) return StringAt(c, translations + 8 * mid, swapped, &length);
        if (order < 0) hi = mid;
        else lo = mid + 1;
    }
    return nullptr;
}

namespace {

const Catalogue *CatalogueOf(const char *code)
{
    for (int i = 0; i < CATALOGUE_COUNT; i++)
        if (strcmp(CATALOGUES[i].code, code) == 0) return &CATALOGUES[i];
    return nullptr;
}

// The language the program has for a locale name such as "sv_SE.UTF-8" or "pt_BR@euro": a catalogue of
// its language and region, else of its language, else Swedish for "sv"; nullptr for none.
const char *LanguageFor(const char *locale, int length)
{
    char name[LANGUAGE_CODE_SIZE];
    int n = 0;
    while (n < length && n < LANGUAGE_CODE_SIZE - 1 && locale[n] != '.' && locale[n] != '@') name[n] = locale[n], n++;
    name[n] = 0;
    for (int pass = 0; pass < 2; pass++) {
        if (strcmp(name, SOURCE_LANGUAGE) == 0) return SOURCE_LANGUAGE;
        if (const Catalogue *c = CatalogueOf(name)) return c->code;
        char *region = strchr(name, '_');
        if (!region) break;
        *region = 0;
    }
    return nullptr;
}

}  // namespace

const char *LanguageOfEnvironment(const char *(*get)(const char *name))
{
    static const char *const VARIABLES[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    for (const char *variable : VARIABLES) {
        const char *value = get(variable);
        if (!value || !*value) continue;
        // LANGUAGE lists languages by preference; the others name one locale.
        const char *item = value;
        while (*item) {
            const char *end = strchr(item, ':');
            int length = end ? (int)(end - item) : (int)strlen(item);
            if (const char *found = LanguageFor(item, length)) return found;
            if (!end) break;
            item = end + 1;
        }
        return FALLBACK_LANGUAGE;
    }
    return FALLBACK_LANGUAGE;
}

static const char *EnvironmentValue(const char *name) { return getenv(name); }

void ChooseLanguage(const char *choice)
{
    const char *code = choice ? choice : "";
    const char *known = *code ? LanguageFor(code, (int)strlen(code)) : nullptr;
    if (*code && !known) code = "";  // a choice the program no longer has: the desktop's language
    strncpy(Choice, code, LANGUAGE_CODE_SIZE - 1);
    Choice[LANGUAGE_CODE_SIZE - 1] = 0;
    InUse = known ? known : LanguageOfEnvironment(EnvironmentValue);
}

const char *LanguageChoice() { return Choice; }
const char *LanguageInUse() { return InUse; }

const char *CatalogueText(const char *code, const char *context, const char *swedish)
{
    const Catalogue *c = CatalogueOf(code);
    return c ? LookUp(*c, context, swedish) : nullptr;
}

const char *Translate(const char *context, const char *swedish)
{
    if (!swedish || !*swedish || strcmp(InUse, SOURCE_LANGUAGE) == 0) return swedish;
    if (const char *text = CatalogueText(InUse, context, swedish)) return text;
    if (const char *text = CatalogueText(FALLBACK_LANGUAGE, context, swedish)) return text;
    return swedish;
}

const char *LanguageName(const char *code)
{
    static const char SWEDISH_NAME[] = "Svenska";
    if (strcmp(code, SOURCE_LANGUAGE) == 0) return SWEDISH_NAME;
    const char *name = CatalogueText(code, LANGUAGE_NAME_CONTEXT, SWEDISH_NAME);
    return name ? name : code;
}
