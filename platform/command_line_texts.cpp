// command_line_texts.cpp — what the program prints for its command line and when it cannot start, in Swedish.
#include "platform/command_line_texts.h"

// Indexed by the CLI_ constants, so the strings must stand in the enum's order: CLI_TWO_GAMES is 9
// and picks the tenth. Adjacent literals with no comma between them form one entry, as in the
// second and the last; a comma dropped elsewhere still compiles, but shifts every later text down
// and leaves a null pointer at the end.
const char *const COMMAND_LINE_TEXTS[CLI_TEXTS] = {
    "Användning: nubo [FLAGGA]... [SPEL.nub]",
    "Brickspel för två till fyra spelare, mot datorn på fyra nivåer eller med vänner vid samma dator.\n"
    "Med ett sparat spel (en .nub-fil) öppnas det spelet, annars delas ett nytt ut.",
    "Flaggor:",
    "  -h, --help     visa denna hjälp och avsluta",
    "  -v, --version  visa versionen och avsluta",
    "Qt:s allmänna flaggor, till exempel -style och -platform, tas också emot.",
    "nubo %1",
    "nubo: okänd flagga: %1",
    "nubo: flaggorna --help och --version tar inget värde",
    "nubo: högst ett sparat spel kan öppnas, inte både %1 och %2",
    "Skriv nubo --help för mer information.",
    "Nubo kan inte starta: ingen skärm att visa spelet på kunde öppnas "
    "(DISPLAY=%1, WAYLAND_DISPLAY=%2, QT_QPA_PLATFORM=%3).",
};
