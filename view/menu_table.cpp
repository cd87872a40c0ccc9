// menu_table.cpp — the menu bar: pull-downs, items, separators and accelerators, as the window shows them.
#include "ids/ids.h"
#include "platform/platform.h"
#include "view/resources.h"

// Lays out the whole menu bar as one flat list, where nesting comes from order alone. A pull-down
// has no end mark: its items run until the next MENU_POPUP, while a submenu is closed by its own
// MENU_SUBMENU_END. The key shown after the tab is only text and the last field holds the
// accelerator itself, so the two must be changed together. Counted from 0, Välj is pull-down 1 and
// Tillbehör 3, the same numbers as COMMANDS_OPTIONS and COMMANDS_TOOLS in menu_marks.h, so moving
// a pull-down would break that match.
const MenuEntry MENU_ENTRIES[] = {
    {MENU_POPUP, 0, "&Nubo", 0},
    {MENU_ITEM, CMD_NEW_GAME, "&Nytt spel", 0},
    {MENU_ITEM, CMD_OPEN, "&Öppna...", 0},
    {MENU_ITEM, CMD_DEMONSTRATION, "&Demonstration", 0},
    {MENU_SEPARATOR, 0, "", 0},
    {MENU_ITEM, CMD_SAVE, "&Spara", 0},
    {MENU_ITEM, CMD_SAVE_AS, "Spara so&m...", 0},
    {MENU_SEPARATOR, 0, "", 0},
    {MENU_ITEM, CMD_PAUSE, "&Paus\tCtrl+P", 'P'},
    {MENU_ITEM, CMD_CONTINUE, "&Fortsätt\tCtrl+P", 'P'},  // the pause's own key ends it too
    {MENU_SEPARATOR, 0, "", 0},
    {MENU_ITEM, CMD_QUIT, "S&luta\tCtrl+Q", 'Q'},

    {MENU_POPUP, 0, "&Välj", 0},
    {MENU_ITEM, CMD_BEGINNER, "Ny&börjare", 0},
    {MENU_ITEM, CMD_NORMAL, "&Normal", 0},
    {MENU_ITEM, CMD_EXPERT, "&Expert...", 0},
    {MENU_ITEM, CMD_MASTER, "&Mästare", 0},
    {MENU_SEPARATOR, 0, "", 0},
    {MENU_ITEM, CMD_SETTINGS, "&Inställningar...", 0},
    {MENU_SEPARATOR, 0, "", 0},
    {MENU_ITEM, CMD_SHOW_COMPUTER_TILES, "&Se Nubos brickor", 0},
    {MENU_ITEM, CMD_SOUND, "&Ljud", 0},
    {MENU_ITEM, CMD_LANDSCAPE, "Lan&dskap...", 0},
    {MENU_SUBMENU, 0, "S&pråk", 0},
    {MENU_ITEM, CMD_LANGUAGE_SYSTEM, "&Systemets språk", 0},  // the languages follow it (view/translation.cpp)
    {MENU_SUBMENU_END, 0, "", 0},

    {MENU_POPUP, 0, "&Hastighet", 0},
    {MENU_ITEM, CMD_SPEED_FAST, "&Snabb", 0},
    {MENU_ITEM, CMD_SPEED_NORMAL, "&Normal", 0},
    {MENU_ITEM, CMD_SPEED_SLOW, "Sa&kta", 0},
    {MENU_ITEM, CMD_SPEED_VERY_SLOW, "&Mycket sakta", 0},

    {MENU_POPUP, 0, "&Tillbehör", 0},
    {MENU_ITEM, CMD_SORT_COLOUR, "Sortera efter &färg\tCtrl+F", 'F'},
    {MENU_ITEM, CMD_SORT_NUMBER, "Sortera efter &siffror\tCtrl+S", 'S'},
    {MENU_SEPARATOR, 0, "", 0},
    {MENU_ITEM, CMD_HELP, "&Hjälp från Nubo\tCtrl+H", 'H'},
    {MENU_SEPARATOR, 0, "", 0},
    {MENU_ITEM, CMD_PLAYED_TILES, "Spelade &brickor\tCtrl+B", 'B'},
    {MENU_ITEM, CMD_CHECK, "&Godkänn\tCtrl+G", 'G'},
    {MENU_ITEM, CMD_RESTORE, "&Återställ bordet\tCtrl+A", 'A'},
    {MENU_ITEM, CMD_TIDY, "&Rensa bordet\tCtrl+R", 'R'},
    {MENU_SEPARATOR, 0, "", 0},
    {MENU_ITEM, CMD_RESULTS, "Res&ultat...", 0},

    {MENU_POPUP, 0, "&?", 0},
    {MENU_ITEM, CMD_RULES, "&Spelregler\tF1", KEY_F1},
    {MENU_ITEM, CMD_ABOUT, "&Om Nubo...", 0},
};

const int MENU_ENTRY_COUNT = sizeof MENU_ENTRIES / sizeof MENU_ENTRIES[0];
