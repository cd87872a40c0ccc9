// platform.h — the services of the window system that the game relies on, in the game's own words.
//
// The game never includes a window system's headers. It reaches everything outside itself through
// the one table of operations below, `Sys`, which a front end fills in: platform/qt/ for the real
// window, platform/headless/ for tests, the simulator and the fuzzers.
#pragma once

// ---- Messages -------------------------------------------------------------------------------------

// Message kinds. The mouse kinds form one contiguous range so that waits can filter on it.
enum MessageKind {
    MSG_NONE = 0,
    MSG_QUIT,            // the loop is to stop (also what a headless wait returns when nothing can come)
    MSG_TIMER,           // param: timer id
    MSG_COMMAND,         // param: command id; code: 0 from the menu, 1 from an accelerator
    MSG_PAINT,           // the window asks to be repainted
    MSG_SIZE,            // param: SIZE_RESTORED, SIZE_MAXIMISED or SIZE_OTHER
    MSG_CLOSE,           // the user (or the game) asks to close the window
    MSG_END_SESSION,     // the desktop session is ending
    MSG_SETTING_CHANGE,  // a system setting changed
    MSG_SET_CURSOR,      // the window asks which cursor to show
    MSG_MENU_POPUP,      // param: index of the menu bar's pull-down about to open

    MSG_MOUSE_FIRST,
    MSG_MOUSE_MOVE = MSG_MOUSE_FIRST,
    MSG_LBUTTON_DOWN,
    MSG_LBUTTON_UP,
    MSG_LBUTTON_DOUBLE,
    MSG_RBUTTON_DOWN,
    MSG_RBUTTON_UP,
    MSG_RBUTTON_DOUBLE,
    MSG_MBUTTON_DOWN,
    MSG_MBUTTON_UP,
    MSG_MBUTTON_DOUBLE,
    MSG_MOUSE_LAST = MSG_MBUTTON_DOUBLE,

    MSG_KEY,  // a key pressed on the board; param: KEY_* code, flags: MOUSE_SHIFT, MOUSE_CTRL, KEY_REPEAT

    MSG_ALL_FIRST = MSG_NONE,
    MSG_ALL_LAST = MSG_KEY
};

// Flags carried by mouse messages (Shift and Ctrl by key messages too).
enum { MOUSE_LEFT = 1, MOUSE_RIGHT = 2, MOUSE_SHIFT = 4, MOUSE_CTRL = 8, MOUSE_MIDDLE = 16 };
// A key message sent again because the key is held down.
enum { KEY_REPEAT = 32 };

// Keys of MSG_KEY. Letters and digits are their upper-case character codes ('A'..'Z', '0'..'9').
enum KeyCode {
    KEY_SPACE = ' ',
    KEY_LEFT = 256,
    KEY_RIGHT,
    KEY_UP,
    KEY_DOWN,
    KEY_HOME,
    KEY_END,
    KEY_RETURN,
    KEY_ESCAPE,
    KEY_F1,
};

enum { SIZE_RESTORED = 0, SIZE_MAXIMISED = 2, SIZE_OTHER = 1 };

struct Message {
    int kind;
    int param;   // timer id, command id, size kind or pull-down index
    int code;    // command source: 0 menu, 1 accelerator
    int x, y;    // client position of a mouse message
    int flags;   // MOUSE_* of a mouse message
};

// ---- Geometry and drawing -------------------------------------------------------------------------

struct Rect { int left, top, right, bottom; };  // right and bottom exclusive when drawing
struct Point { int x, y; };

// Colours are 0xRRGGBB; COLOUR_WINDOW is the system's window colour (the brush of cleared slots).
enum { COLOUR_WINDOW = -1 };

// Fonts the game creates once (MakeFont) and names by these ids afterwards.
// FONT_STATUS_FITTED: the status line's font made smaller for a text too long for the line; the
// FONT_PICTURE_* write the words on the about box's and the results' pictures.
enum {
    FONT_STATUS = 1, FONT_CLOCK = 2, FONT_STATUS_FITTED = 3,
    FONT_PICTURE_TITLE = 4, FONT_PICTURE_LINE = 5, FONT_PICTURE_SMALL = 6, FONT_PICTURE_BANNER = 7, FONT_PICTURE_HEAD = 8,
    FONT_SEATS = 9,  // the seats' tile counts beside the rack
    FONT_COUNT = 10
};

// Cursors by resource id; CURSOR_ARROW is the system's arrow.
enum { CURSOR_ARROW = 0, CURSOR_SQUARE = 61, CURSOR_WATCH = 62, CURSOR_OPEN_HAND = 63, CURSOR_CLOSED_HAND = 64 };

// ---- Modal windows --------------------------------------------------------------------------------

// Message-box styles (icon plus buttons) and answers. Escape and the close box answer a box with
// Cancel when it has that button, else No, else OK.
enum { BOX_OK = 0, BOX_YES_NO_CANCEL = 3, BOX_YES_NO = 4, BOX_ICON_QUESTION = 0x20, BOX_ICON_EXCLAMATION = 0x30 };
enum { ANSWER_OK = 1, ANSWER_CANCEL = 2, ANSWER_YES = 6, ANSWER_NO = 7 };

// A dialog is built from a template: controls placed in dialog units, as the game's resources list them.
enum ControlKind {
    CONTROL_BUTTON,
    CONTROL_DEFAULT_BUTTON,
    CONTROL_RADIO,
    CONTROL_CHECKBOX,
    CONTROL_EDIT,
    CONTROL_TEXT,
    CONTROL_GROUPBOX,
    CONTROL_ICON,
    CONTROL_RICH_TEXT  // a read-only, scrolling page of the game's own formatted text (a small HTML subset)
};

struct DialogControl {
    int kind;
    int id;            // 0 or negative for controls the game never addresses
    const char *text;  // UTF-8
    int x, y, width, height;
};

struct DialogTemplate {
    int id;
    const char *title;
    const char *fontFace;
    int fontPoints;
    int width, height;  // dialog units; 0 for a dialog whose client area the game paints itself
    int clientWidth, clientHeight;  // pixels of a painted dialog's client area, else 0
    const DialogControl *controls;
    int controlCount;
    int style;  // DIALOG_* flags below
};

// Dialog styles. Escape and the close box send DIALOG_COMMAND with id 2 (ANSWER_CANCEL) to the
// procedure, which decides whether the dialog closes; with DIALOG_NO_CLOSE the dialog has no close box
// and Escape does nothing, so only its own buttons can close it. DIALOG_NO_CAPTION: a frame without a
// title bar. Radio buttons are checked only by the game (CheckControl), never exclusive by themselves.
enum { DIALOG_NO_CLOSE = 1, DIALOG_NO_CAPTION = 2 };

// What a dialog tells its procedure. DIALOG_PAINT: draw the client area with the drawing operations
// (they draw into the dialog while the procedure runs). DIALOG_CLICK: a press at (x, y) in the client area.
enum DialogEvent { DIALOG_INIT, DIALOG_COMMAND, DIALOG_PAINT, DIALOG_CLICK };
typedef void (*DialogProc)(int event, int controlId, int x, int y);

// ---- Menus ----------------------------------------------------------------------------------------

// The menu bar as a flat list: a pull-down starts with MENU_POPUP, its items follow, MENU_SEPARATOR
// draws a line; MENU_SUBMENU opens a submenu in the pull-down, whose items follow up to MENU_SUBMENU_END.
// An accelerator is Ctrl + a letter ('A'..'Z') or a function key (KEY_F1).
enum { MENU_POPUP = 1, MENU_ITEM = 2, MENU_SEPARATOR = 3, MENU_SUBMENU = 4, MENU_SUBMENU_END = 5 };
struct MenuEntry {
    int kind;
    int id;
    const char *text;  // UTF-8; '&' marks the mnemonic
    int accelerator;   // 'A'..'Z' for Ctrl+letter, KEY_F1 for F1, 0 for none
};

// ---- What a screen reader is told ------------------------------------------------------------------

// The board is one picture; a screen reader learns what it shows from these texts, which the game writes
// in the player's language as a player would say them. READER_CURSOR is the cell under the keyboard
// cursor, the object that has the focus; the status line and the clock are texts a reader can read at
// any time, and a new status text is said at once; READER_ANNOUNCE is said once (what a computer's turn
// did, what a reading key asked for); each board button is a button with its name and state.
enum ReaderPart {
    READER_CURSOR, READER_STATUS, READER_CLOCK, READER_ANNOUNCE,
    READER_HOURGLASS, READER_DRAW, READER_SORT_NUMBER, READER_SORT_COLOUR, READER_PLAYED, READER_CHECK, READER_BROOM,
    READER_PARTS
};
enum { READER_BUTTON_FIRST = READER_HOURGLASS };
// States: a button that cannot be pressed now; a cell whose tile is picked up.
enum { READER_UNAVAILABLE = 1, READER_PICKED = 2 };

// ---- The operations -------------------------------------------------------------------------------

struct Platform {
    // Message queue. WaitMessage blocks until a message with first <= kind <= last is queued and takes
    // it; it returns 0 when the message is MSG_QUIT. FindMessage looks without blocking and, when remove
    // is set, takes what it found; it returns 1 when there was one. Messages taken by either are not
    // dispatched by anyone.
    int (*WaitMessage)(Message *msg, int first, int last);
    int (*FindMessage)(Message *msg, int first, int last, int remove);
    void (*QueueMessage)(const Message *msg);

    // Timers put MSG_TIMER with their id into the queue every ms milliseconds until stopped.
    void (*StartTimer)(int id, int ms);
    void (*StopTimer)(int id);
    // Milliseconds from a monotonic clock, wrapping at 2^32.
    unsigned (*Milliseconds)();

    // The main window. Sizes are outer sizes in pixels; FrameHeight is caption + menu bar + frame.
    // OpenWindow shows the window maximised; the MSG_SIZE of that state follows in the queue. A new
    // client size clears the window and queues MSG_PAINT, as Invalidate does for its area.
    void (*OpenWindow)(const char *title, int width, int height);
    int (*ScreenWidth)();
    int (*FrameHeight)();
    void (*PlaceWindow)(int x, int y, int width, int height);
    void (*WindowArea)(Rect *outer);
    void (*Invalidate)(const Rect *area);  // a MSG_PAINT follows
    void (*PointerPosition)(int *x, int *y);  // client coordinates, read now
    int (*DoubleClickTime)();                 // milliseconds
    // The window's title: the program's name, then the name of the game file the window holds (its
    // full path given; "" for none), marked the desktop's usual way while that game has unsaved changes.
    void (*SetWindowTitle)(const char *gameFile, int unsaved);
    // Takes the window off the screen at once: the program is ending, and a goodbye sound plays after.
    void (*HideWindow)();

    // Drawing into the window (or, during DIALOG_PAINT, into the dialog). Changes reach the screen at
    // once. DrawPicture copies the area of picture resource `picture` (sprite sheets 100..105,
    // thumbnails 106, about picture 107) starting at (sx, sy) into dst, clipped by the polygon when
    // clipCount > 0 (points relative to dst's top-left, winding fill).
    void (*DrawPicture)(int picture, int sx, int sy, const Rect *dst, const Point *clip, int clipCount);
    void (*FillArea)(const Rect *area, int colour);
    void (*MakeFont)(int font, const char *face, int height, int weight);  // face null: fixed pitch
    void (*WriteText)(int x, int y, const char *utf8, int font, int colour);
    int (*TextWidth)(const char *utf8, int font);  // game pixels across that WriteText's text takes
    // An off-screen store per buffer id: SaveArea keeps the pixels of `area`; RestoreArea puts them back
    // with their top-left at (x, y).
    void (*SaveArea)(int buffer, const Rect *area);
    void (*RestoreArea)(int buffer, int x, int y);

    // Cursor, the default beep, sound. PlayWave plays sound resource `sound` (500..507) and returns when it ended.
    void (*ShowCursor)(int cursor);
    void (*DefaultBeep)();
    void (*PlayWave)(int sound);

    // Modal windows; the main window keeps painting meanwhile.
    int (*AskUser)(const char *text, const char *caption, int style);  // an ANSWER_*
    int (*RunDialog)(const DialogTemplate *dialog, DialogProc proc);   // the value given to CloseDialog
    void (*CloseDialog)(int result);
    void (*SetControlText)(int id, const char *utf8);
    int (*ControlText)(int id, char *buffer, int size);  // length read
    void (*CheckControl)(int id, int on);
    int (*ControlChecked)(int id);
    void (*EnableControl)(int id, int on);
    void (*FocusControl)(int id);
    // File dialogs: 1 with the chosen path in `path` (UTF-8, at most size - 1 bytes), 0 when cancelled,
    // -1 when the chosen path is longer than that (`path` then holds its start, to name it to the
    // player). `path` holds the proposed name or last path on entry. Timers stand still while one is
    // open: the time it takes does not count towards their next tick.
    int (*ChooseOpenFile)(char *path, int size, const char *filterName, const char *pattern);
    int (*ChooseSaveFile)(char *path, int size, const char *filterName, const char *pattern);

    // Menu bar and accelerators; entries are enabled and unchecked at first.
    void (*BuildMenu)(const MenuEntry *entries, int count);
    void (*EnableMenuEntry)(int id, int on);
    void (*CheckMenuEntry)(int id, int on);

    // Where the preference file lives: the full path of `name` in the user's configuration folder;
    // 0 when there is no such folder.
    int (*ConfigPath)(char *path, int size, const char *name);
    // The player chose a language ("" for the desktop's; platform/language.h): the desktop keeps the
    // choice for the next runs, and the front end's own texts (file dialogs, standard buttons) follow it.
    void (*UseLanguageChoice)(const char *choice);

    // Files. ReadWholeFile reads a regular file of at most `size` bytes into `bytes` without ever
    // waiting on it: the number of bytes read, or one of the FILE_READ_* failures below.
    // WriteWholeFile puts `size` bytes under `path` whole or not at all: through a temporary file
    // beside it, synced to disk and then renamed into place; on any failure the old file stays as it
    // was and nothing is left behind. Only a new name, a regular file the program may write or a link
    // to one is replaced (the link itself, never what it points at); a path is the system's bytes as
    // given, whatever their encoding. 1 when written.
    int (*ReadWholeFile)(const char *path, unsigned char *bytes, int size);
    int (*WriteWholeFile)(const char *path, const unsigned char *bytes, int size);

    // A part of the board as a screen reader is to read it: its text (UTF-8), READER_* state flags and
    // where it lies in game pixels (null: nowhere on the board).
    void (*TellReader)(int part, const char *utf8, int state, const Rect *where);
};

enum {
    FILE_READ_MISSING = -1,        // nothing exists under the path
    FILE_READ_FAILED = -2,         // it exists but cannot be read as a file: no regular file, no access
    FILE_READ_TOO_LONG = -3,       // a regular file longer than was asked for
    FILE_READ_PATH_TOO_LONG = -4,  // the path, or a name in it, is longer than the system takes
};

// The longest path the system takes, its end byte included; a longer one names no file.
enum { PATH_BYTES = 4096 };

// The front end in use. Set once at start-up, before any game code runs.
extern const Platform *Sys;
