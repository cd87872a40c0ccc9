// lab_main.cpp — nubo-lab, the developer's command-line lab: the game on the headless platform.
#include "model/game_state.h"
#include "platform/headless/headless.h"
#include "platform/language.h"
#include "shell/reset.h"
#include "tools/lab/lab.h"

#include <errno.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// Runs one lab subcommand per process through a table that pairs each name with its handler and
// its usage text. Control sets up the headless platform and the game tables, takes off an optional
// language choice, then hands the remaining arguments to the matching handler, whose return value
// becomes the exit status. The argument readers return 1 or 0, while the error reporter prints to
// stderr and returns 2, so a handler can return its result directly.
struct LabCommand {
    const char *name;
    int (*run)(int argc, char **argv);
    const char *usage;
};

static const LabCommand LAB_COMMANDS[] = {
    {"random", LabRandom, "random SEED COUNT"},
    {"deal", LabDeal, "deal SEED PLAYERS RULES"},
    {"validate", LabValidate, "validate WRAP CODE..."},
    {"opening-value", LabOpeningValue, "opening-value CODE..."},
    {"turn", LabTurn, "turn IN OUT SEED"},
    {"dump", LabDump, "dump FILE"},
    {"input", LabInput, "input IN OUT SEED small|large [@MS:]STEP..."},
    {"check-file", LabCheckFile, "check-file FILE"},
    {"sim", LabSim, "sim [--games N] [--seed S] [--players 2..4] [--level 9..12] [--rules 1..4] [--seat-levels L,L..]"},
    {"texts", LabTexts, "texts"},
    {"hunt", LabHunt, "hunt [--positions N] [--seed S] [--save 0|1]"},
    {"hunt-bytes", LabHuntBytes, "hunt-bytes FILE"},
    {"three-runs", LabThreeRuns, "three-runs"},
};

// Both bounds are inclusive, and the caller's value is left untouched when the text is refused.
int ReadNumber(const char *text, long long lo, long long hi, long long *value)
{
    if (!text || !*text) return 0;
    char *end;
    errno = 0;
    long long v = strtoll(text, &end, 10);
    // Text left after the digits, as in "12x", stops end short of the terminator; errno catches a
    // number too large for long long, which strtoll would otherwise clamp.
    if (*end || errno || v < lo || v > hi) return 0;
    *value = v;
    return 1;
}

int ReadTileCode(const char *text, int *code)
{
    long long v;
    if (!ReadNumber(text, 1, JOKER, &v) || !IsTileCode((int)v)) return 0;
    *code = (int)v;
    return 1;
}

// Options come as name and value pairs and are stored as they are read: one not given keeps the
// caller's default, a repeated one takes its last value, and pairs before a faulty one stay
// stored.
int ReadLabOptions(const char *verb, int argc, char **argv, const LabOption *options, int count)
{
    for (int i = 0; i < argc; i += 2) {
        const LabOption *option = nullptr;
        for (int k = 0; k < count; k++)
            if (strcmp(argv[i], options[k].name) == 0) option = &options[k];
        // BadArguments returns 2, so the negation gives the 0 that tells the caller to stop.
        if (!option) return !BadArguments("%s: unknown option '%s'", verb, argv[i]);
        if (i + 1 >= argc) return !BadArguments("%s: %s needs a value", verb, argv[i]);
        if (!ReadNumber(argv[i + 1], option->lo, option->hi, option->value))
            return !BadArguments("%s: %s '%s' is not a number %lld..%lld", verb, argv[i], argv[i + 1], option->lo,
                                 option->hi);
    }
    return 1;
}

int BadArguments(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    fprintf(stderr, "nubo-lab: ");
    vfprintf(stderr, format, args);
    fprintf(stderr, "\n");
    va_end(args);
    return 2;
}

// The texts from here on in the language named (Swedish, or one with a catalogue); 0 for another.
static int ChooseKnownLanguage(const char *code)
{
    ChooseLanguage(code);
    return strcmp(LanguageChoice(), code) == 0;
}

static int Usage()
{
    fprintf(stderr, "usage:");
    for (const LabCommand &c : LAB_COMMANDS) fprintf(stderr, "\n  nubo-lab [--language CODE] %s", c.usage);
    fprintf(stderr, "\n");
    return 2;
}

int main(int argc, char **argv)
{
    UseHeadless();
    ResetGameTables();
    if (argc >= 3 && strcmp(argv[1], "--language") == 0) {
        if (!ChooseKnownLanguage(argv[2])) return BadArguments("no catalogue for language '%s'", argv[2]);
        // With "--language sv sim --games 5", argc goes from 6 to 4 and argv[1] becomes "sim", so
        // the lookup below works the same with or without the option.
        argc -= 2;
        argv += 2;
    }
    if (argc < 2) return Usage();
    for (const LabCommand &c : LAB_COMMANDS)
        if (strcmp(argv[1], c.name) == 0) return c.run(argc - 2, argv + 2);
    BadArguments("unknown subcommand '%s'", argv[1]);
    return Usage();
}
