// ids.h — the numbers the menu, the accelerators, the dialogs, pictures and sounds are known by.
#pragma once

// Command ids: the menu items and accelerators.
enum {
    CMD_NEW_GAME = 1,
    CMD_OPEN = 2,
    CMD_DEMONSTRATION = 3,
    CMD_SAVE = 4,
    CMD_SAVE_AS = 5,
    CMD_PAUSE = 6,
    CMD_CONTINUE = 7,
    CMD_QUIT = 8,
    CMD_BEGINNER = 9,
    CMD_NORMAL = 10,
    CMD_EXPERT = 11,
    CMD_SETTINGS = 12,
    CMD_SHOW_COMPUTER_TILES = 13,
    CMD_SOUND = 14,
    CMD_SPEED_FAST = 15,
    CMD_SPEED_NORMAL = 16,
    CMD_SPEED_SLOW = 17,
    CMD_SPEED_VERY_SLOW = 18,
    CMD_SORT_COLOUR = 19,
    CMD_SORT_NUMBER = 20,
    CMD_HELP = 21,
    CMD_PLAYED_TILES = 22,
    CMD_CHECK = 23,
    CMD_RESTORE = 24,
    CMD_TIDY = 25,
    CMD_RESULTS = 26,
    CMD_LANDSCAPE = 28,
    CMD_ABOUT = 306,
    CMD_RULES = 311,
    COMMAND_IDS = 29,  // CommandState covers ids 0..28
};

// Dialog ids.
enum {
    DIALOG_LANDSCAPE = 105,
    DIALOG_ABOUT = 302,
    DIALOG_TURN_LARGE = 308,
    DIALOG_TURN_SMALL = 309,
    DIALOG_SETTINGS = 410,
    DIALOG_RESULTS = 411,
    DIALOG_TIME_LIMIT = 412,
    DIALOG_RULES = 413,
};

// Picture resources: the two sprite sheets (each followed by its other landscapes), the thumbnails of
// the landscapes, the about box's picture.
enum { SHEET_SMALL = 100, SHEET_LARGE = 103, PICTURE_THUMBNAILS = 106, PICTURE_ABOUT = 107 };

// Wave resources, one per sound.
enum {
    WAVE_SELECT = 500,
    WAVE_LAY = 501,
    WAVE_COMPUTER_WINS = 502,
    WAVE_PLAYER_WINS = 503,
    WAVE_QUIT = 504,
    WAVE_JOKER = 505,
    WAVE_ERROR = 506,
    WAVE_DRAW = 507,
};
