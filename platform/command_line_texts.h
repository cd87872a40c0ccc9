// command_line_texts.h — what the program prints for its command line and when it cannot start, in Swedish.
//
// Written here, below both front ends and the game, so the catalogues' check sees them; the Qt front
// end prints them in the language in use (the place "command line"). %1, %2 are filled in by the
// printer; the no-display text takes DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM for its %1, %2, %3.
#pragma once

constexpr char COMMAND_LINE_CONTEXT[] = "command line";

enum {
    CLI_USAGE,
    CLI_ABOUT,
    CLI_OPTIONS,
    CLI_HELP_OPTION,
    CLI_VERSION_OPTION,
    CLI_QT_OPTIONS,
    CLI_VERSION,
    CLI_UNKNOWN_OPTION,
    CLI_OPTION_VALUE,
    CLI_TWO_GAMES,
    CLI_SEE_HELP,
    CLI_NO_DISPLAY,
    CLI_TEXTS
};

extern const char *const COMMAND_LINE_TEXTS[CLI_TEXTS];
