// spoken_texts.cpp — the words a screen reader says about the board, by id, in Swedish (UTF-8); the catalogues give the other languages.
#include "view/spoken_texts.h"

#include "platform/language.h"

// Each text in the order of SpokenText. A %d or %s stands where the game puts a number or a text.
static const char *const SPOKEN_TEXTS[SPOKEN_COUNT] = {
    "svart",
    "grön",
    "orange",
    "röd",
    "joker",
    "%s %d",
    "tom ruta",
    "bordet rad %d kolumn %d",
    "i serien %s",
    "i gruppen %s",
    "i raden %s",
    "%s %d–%d",
    "Din brickhållare, plats %d: %s",
    "tom",
    "vald",
    "%s lade %d brickor: %s; %d kvar",
    "%s lade en bricka: %s; %d kvar",
    "%s drog en bricka; %d kvar",
    "%s kunde inte dra, högen är tom; %d kvar",
    "Rad %d: %s",
    "Rad %d är tom.",
    "Din brickhållare, %s: %s",
    "Din brickhållare är tom.",
    "%s har turen.",
    "%s kvar att dra",
    "Inget spel pågår.",
    "Klockan: %s %s",
    "Tid kvar: %s %s",
    "1 bricka",
    "%d brickor",
    "1 minut",
    "%u minuter",
    "1 sekund",
    "%u sekunder",
    "Spelare %d",
    "Timglaset: avsluta turen",
    "Dra en bricka",
    "Sortera efter siffror",
    "Sortera efter färg",
    "Spelade brickor",
    "Godkänn bordet",
    "Kvasten: rensa bordet",
};

const char *SwedishSpokenText(int id) { return id >= 0 && id < SPOKEN_COUNT ? SPOKEN_TEXTS[id] : ""; }

const char *SpokenText(int id) { return Translate(CONTEXT_SPOKEN, SwedishSpokenText(id)); }
