// language.h — the language the player reads: the desktop's or the one chosen, and every text in it.
//
// The program's texts are written in Swedish where they are used (the string table, the menu, the
// dialog templates, the rules page). Every other language comes from a gettext catalogue, po/LANG.po,
// compiled by msgfmt and built into the program (po/LINGUAS lists them). A text is known in a catalogue
// by its place (the msgctxt: "text", "menu", "dialog", "rules", "box", ...) and its Swedish words (the
// msgid). Plain C++, shared by both front ends and the game.
#pragma once

enum { LANGUAGE_CODE_SIZE = 16 };
constexpr char SOURCE_LANGUAGE[] = "sv";      // the language the texts are written in
constexpr char FALLBACK_LANGUAGE[] = "en";    // for a language without a catalogue
constexpr char LANGUAGE_NAME_CONTEXT[] = "language name";  // a catalogue's name for its language

// A compiled catalogue built into the program (the build writes the table from po/LINGUAS).
struct Catalogue {
    const char *code;
    const unsigned char *bytes;
    int size;
};
extern const Catalogue CATALOGUES[];
extern const int CATALOGUE_COUNT;

// The message boxes' buttons, which the front end writes in the language in use (place "box").
constexpr char BOX_CONTEXT[] = "box";
enum { BOX_TEXT_YES, BOX_TEXT_NO, BOX_TEXT_OK, BOX_TEXT_CANCEL, BOX_TEXT_COUNT };
constexpr const char *BOX_BUTTON_TEXTS[BOX_TEXT_COUNT] = {"Ja", "Nej", "OK", "Avbryt"};

// The player's choice: "" for the desktop's language, else a language code ("sv", "en", ...). The
// texts are in the language it gives from the next lookup on.
void ChooseLanguage(const char *choice);
const char *LanguageChoice();
const char *LanguageInUse();  // "sv" or the code of a catalogue built in

// The language the environment asks for, as the desktop reads it: the first of LANGUAGE (a list, its
// first language the program has wins), LC_ALL, LC_MESSAGES and LANG that is set decides; Swedish for
// "sv...", a catalogue's language for its code, English for anything else (C and POSIX included).
// `get` reads a variable (getenv, or a table in a test).
const char *LanguageOfEnvironment(const char *(*get)(const char *name));

// The text in the language in use: its catalogue's, else the English catalogue's, else the Swedish.
const char *Translate(const char *context, const char *swedish);
// What one catalogue holds for the text, or nullptr: for the checks of the catalogues.
const char *CatalogueText(const char *code, const char *context, const char *swedish);
// The same in a catalogue given by its bytes: nullptr as well for bytes that are not a whole catalogue.
const char *LookUp(const Catalogue &catalogue, const char *context, const char *swedish);
// A language's name in itself: "Svenska" for Swedish, a catalogue's own name for the others.
const char *LanguageName(const char *code);
