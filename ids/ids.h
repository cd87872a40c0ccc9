// ids.h — the numbers the menu, the accelerators, the dialogs, pictures, sounds and texts are known by.
#pragma once

// The pointer's shapes the game asks for (SetCursorShape).
enum { CURSOR_BUSY = 0, CURSOR_READY = 1, CURSOR_HOLDING = 2, CURSOR_TARGET = 3 };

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
    CMD_MASTER = 29,
    CMD_ABOUT = 306,
    CMD_RULES = 311,
    CMD_LANGUAGE_SYSTEM = 320,  // the choice of language: the desktop's, then
    CMD_LANGUAGE_FIRST = 321,   // Swedish and each catalogue's language in the order of po/LINGUAS
    COMMAND_IDS = 30,  // CommandState covers ids 0..29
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

// Texts: the status line's messages, the message boxes' texts and a few names (the string table).
enum {
    TEXT_NOT_ALL_GROUPED = 1,
    TEXT_NO_SOLUTION = 2,
    TEXT_YOUR_TURN = 3,
    TEXT_ROW_NOT_YOURS = 4,
    TEXT_TILE_NOT_YOURS = 5,
    TEXT_NOT_A_GROUP = 6,
    TEXT_NEED_30 = 8,
    TEXT_I_DRAW = 9,
    TEXT_UNEXPECTED_ERROR = 10,
    TEXT_I_WANT_TO_PLAY = 11,
    TEXT_MAKING_ROOM = 12,
    TEXT_OPEN_FIRST = 13,
    TEXT_GROUPS_OF_THREE = 14,
    TEXT_OPENING_ACCEPTED = 15,
    TEXT_SAVE_QUESTION = 17,
    TEXT_DRAW_OR_PLAY = 18,
    TEXT_GAME_OVER = 19,
    TEXT_TURN_UNDONE = 20,
    TEXT_GROUPS_INVALID = 21,
    TEXT_YOU_WON = 22,
    TEXT_I_WON = 23,
    TEXT_PLAYED_TILES = 24,
    TEXT_DRAWN_GAME = 25,
    TEXT_ALL_GROUPS_VALID = 26,
    TEXT_CLICK_TO_BEGIN = 29,
    TEXT_PROPOSED_FILE = 30,
    TEXT_DAMAGED_FILE = 31,
    TEXT_NO_SUCH_FILE = 32,
    TEXT_KEEP_MORE_EMPTY = 33,
    TEXT_MY_TILES = 34,
    TEXT_GRACE = 35,
    TEXT_MOVE_THE_GROUP = 36,
    TEXT_NUBO_PLAYS_FOR_YOU = 37,  // a person's seat in the demonstration
    TEXT_TILE_DOES_NOT_FIT = 50,
    TEXT_TILES_DO_NOT_FIT = 51,
    TEXT_PROGRAM_NAME = 304,
    TEXT_POOL_EMPTY = 400,
    TEXT_NO_ROOM_QUIT = 406,
    TEXT_NEED_EIGHT_EMPTY = 407,
    TEXT_OPENING_LOW = 408,
    TEXT_NO_ROOM = 409,
    TEXT_NOT_SAVED = 414,
    TEXT_PATH_TOO_LONG = 415,
    TEXT_FILE_TYPE = 416,  // the name of saved games in the file dialogs
    TEXT_WELCOME_MASTER = 417,  // the time-limit dialog's welcome when the level chosen is Mästare
    // The words on the about box's and the results' pictures.
    TEXT_ABOUT_TAGLINE = 430,
    TEXT_ABOUT_LEVELS = 431,
    TEXT_ABOUT_VERSION = 432,
    TEXT_RESULTS_HEADING = 433,
    TEXT_RESULTS_LOST = 434,
    TEXT_RESULTS_WON = 435,
    TEXT_RESULTS_PLAYER = 436,
    TEXT_RESULTS_WINS = 437,
    TEXT_RESULTS_PENALTY = 438,
};

// The fatal stops (FatalStop, EmitStop): the message each shows is also the value FatalExit keeps.
enum { EXIT_UNEXPECTED_ERROR = TEXT_UNEXPECTED_ERROR, EXIT_NO_ROOM = TEXT_NO_ROOM_QUIT };
