// lab_texts.cpp — nubo-lab texts: every text the program shows, as a gettext template or checked in a catalogue.
//
// In Swedish (the default) it writes the template po/nubo.pot is made from: each text with its place
// (msgctxt) and its Swedish words (msgid). With --language it writes each text as that language's
// catalogue gives it, and fails when any is missing or has other placeholders than the Swedish.
#include "platform/language.h"
#include "shell/all_texts.h"
#include "tools/lab/lab.h"

#include <stdio.h>
#include <string.h>

static int Missing;

// A text as a po string: quotes, backslashes, line breaks and tabs escaped, one line.
static void WritePoString(const char *keyword, const char *text)
{
    printf("%s \"", keyword);
    for (const char *c = text; *c; c++) {
        if (*c == '"' || *c == '\\') printf("\\%c", *c);
        else if (*c == '\n') printf("\\n");
        else if (*c == '\t') printf("\\t");
        else putchar(*c);
    }
    printf("\"\n");
}

// The printf conversions of a text in order ("%s%d"), "%%" left out.
static void Conversions(const char *text, char *out, int size)
{
    int n = 0;
    for (const char *c = text; *c && n < size - 3; c++)
        if (*c == '%' && c[1]) {
            if (c[1] != '%') out[n++] = '%', out[n++] = c[1];
            c++;
        }
    out[n] = 0;
}

static void WriteEntry(const char *context, const char *swedish)
{
    const char *translated = "";
    if (strcmp(LanguageInUse(), SOURCE_LANGUAGE) != 0) {
        const char *found = CatalogueText(LanguageInUse(), context, swedish);
        char expected[32], given[32];
        Conversions(swedish, expected, sizeof expected);
        Conversions(found ? found : "", given, sizeof given);
        if (!found || strcmp(expected, given) != 0) {
            Missing++;
            printf("# %s\n", found ? "other placeholders than the Swedish" : "missing");
        }
        translated = found ? found : "";
    }
    WritePoString("msgctxt", context);
    WritePoString("msgid", swedish);
    WritePoString("msgstr", translated);
    printf("\n");
}

int LabTexts(int argc, char **)
{
    if (argc != 0) return BadArguments("texts takes no arguments");
    printf("# The texts of Nubo, written in Swedish: nubo-lab texts > po/nubo.pot\n");
    printf("msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n");
    Missing = 0;
    ForEachText(WriteEntry);
    if (Missing) fprintf(stderr, "nubo-lab: %d texts missing or with other placeholders in '%s'\n", Missing, LanguageInUse());
    return Missing ? 1 : 0;
}
