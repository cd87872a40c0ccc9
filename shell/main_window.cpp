// main_window.cpp — start-up with the title animation, the main window's messages, the message loop.
#include "shell/main_window.h"

#include "ids/ids.h"
#include "input/keyboard.h"
#include "input/pointer.h"
#include "model/board_writer.h"
#include "model/game_state.h"
#include "model/tile_pool.h"
#include "platform/platform.h"
#include "storage/game_file.h"
#include "turns/commands.h"
#include "turns/game_opening.h"
#include "turns/game_phase.h"
#include "turns/level.h"
#include "turns/timing.h"
#include "view/cell_drawing.h"
#include "view/cell_frames.h"
#include "view/clock.h"
#include "view/displays.h"
#include "view/draw.h"
#include "view/layout.h"
#include "view/menu_marks.h"
#include "view/messages.h"
#include "view/pictures.h"
#include "view/resources.h"
#include "view/sounds.h"
#include "view/spoken_board.h"
#include "view/string_table.h"
#include "view/translation.h"
#include "view/waits.h"

#include <stdio.h>
#include <string.h>

int MessageLoopRunning;

enum {
    // The window sizes of the two layouts: outer width, and client height with the board or with the
    // pause picture (FrameHeight is added to the heights).
    SMALL_WIDTH = 751, SMALL_HEIGHT = 519, SMALL_PAUSE_HEIGHT = 324,
    LARGE_WIDTH = 959, LARGE_HEIGHT = 667, LARGE_PAUSE_HEIGHT = 418,
    WINDOW_X = 4, WINDOW_Y = 4,
    CREATED_WIDTH = 751, CREATED_HEIGHT = 571,
    LARGE_SCREEN_WIDTH = 1000,
    TITLE_STEP_TICKS = 3,
    GAME_SUFFIX_LENGTH = 4,  // ".nub"
};

// While the pause picture is up the window is lower; the end of the pause puts back the rectangle
// remembered here, so a layout switched during the pause ends in that layout's own size.
static void PlaceWindowForLayout()
{
    int width = LargeLayout ? LARGE_WIDTH : SMALL_WIDTH;
    int full = LargeLayout ? LARGE_HEIGHT : SMALL_HEIGHT;
    int paused = LargeLayout ? LARGE_PAUSE_HEIGHT : SMALL_PAUSE_HEIGHT;
    if (PictureMode) PauseWindowRect = Rect{WINDOW_X, WINDOW_Y, WINDOW_X + width, WINDOW_Y + FrameHeight + full};
    Sys->PlaceWindow(WINDOW_X, WINDOW_Y, width, FrameHeight + (PictureMode ? paused : full));
}

void InitApplication()
{
    BuildShownMenu();
    for (int id = 1; id < COMMAND_IDS; id++) CommandState[id] = COMMAND_ENABLED;
    InitDefaults();
    MessageLoopRunning = 1;
}

// The window opens maximised; its size message, handled by the loop, applies the layout rule.
void CreateMainWindow()
{
    Sys->OpenWindow(StringText(TEXT_PROGRAM_NAME), CREATED_WIDTH, CREATED_HEIGHT);
    LargeLayout = LargeScreen = Sys->ScreenWidth() >= LARGE_SCREEN_WIDTH;
    FrameHeight = Sys->FrameHeight();
    PlaceWindowForLayout();
}

void CreateFonts()
{
    Sys->MakeFont(FONT_STATUS, STATUS_FONT_FACE, STATUS_FONT_HEIGHT, STATUS_FONT_WEIGHT);
    Sys->MakeFont(FONT_CLOCK, nullptr, 16, 700);
    // The heights hold the lines of the pictures' words at 15, 12, 11, 18 and 12 pixels.
    Sys->MakeFont(FONT_PICTURE_TITLE, PICTURE_FONT_FACE, 18, 700);
    Sys->MakeFont(FONT_PICTURE_LINE, PICTURE_FONT_FACE, 14, 400);
    Sys->MakeFont(FONT_PICTURE_SMALL, PICTURE_FONT_FACE, 13, 400);
    Sys->MakeFont(FONT_PICTURE_BANNER, PICTURE_FONT_FACE, 21, 700);
    Sys->MakeFont(FONT_PICTURE_HEAD, PICTURE_FONT_FACE, 14, 700);
    Sys->MakeFont(FONT_SEATS, STATUS_FONT_FACE, SEATS_FONT_HEIGHT, 700);
}

static void ClearTablesForStart()
{
    ClearBoard();
    memset(PlayMarks, 0, sizeof PlayMarks);
}

static void ClearSeatsForStart()
{
    NameComputerSeats(PlayerNames);
    for (int seat = 0; seat < NUM_SEATS; seat++) {
        GamesWon[seat] = 0;
        PenaltyPoints[seat] = 0;
        IsComputer[seat] = seat;
    }
}


// The command line names a game when it ends in ".nub" or ".NUB", however short: from a shell a
// relative name such as "a.nub" is the usual way to name one.
static int NamesGameFile(const char *arguments)
{
    size_t n = strlen(arguments);
    return n >= GAME_SUFFIX_LENGTH &&
           (strcmp(arguments + n - 4, ".nub") == 0 || strcmp(arguments + n - 4, ".NUB") == 0);
}

// The arguments after the program name, joined by blanks as one command line; 0 when they do not
// fit, with as much of them as fits in `line`.
static int JoinArguments(int argc, char **argv, char *line, int size)
{
    int used = 0;
    line[0] = 0;
    for (int i = 1; i < argc; i++) {
        int n = (int)strlen(argv[i]) + (i > 1);
        if (used + n >= size) {
            snprintf(line + used, size - used, "%s%s", i > 1 ? " " : "", argv[i]);
            return 0;
        }
        if (i > 1) line[used++] = ' ';
        strcpy(line + used, argv[i]);
        used += (int)strlen(argv[i]);
    }
    return 1;
}

// 1 when the game named on the command line was opened, 0 when it was refused or could not be read
// (the player has been told), -1 when the command line names no game.
static int OpenCommandLineGame(const char *arguments)
{
    if (!NamesGameFile(arguments)) return -1;
    const char *path = arguments[0] == '"' ? arguments + 1 : arguments;
    // A path longer than the system takes is refused whole: a cut one would name another file.
    if (strlen(path) < FILE_NAME_SIZE) {
        strcpy(CurrentFileName, path);
        if (LoadGame(LOAD_COMMAND_LINE)) return 1;
        ReportFileNotOpened(path);
    } else {
        ReportPathTooLong(path);
    }
    CurrentFileName[0] = 0;
    return 0;
}

// A command line too long to hold is still told about when it names a game, never passed over.
static int TooLongGameLine(int argc, char **argv)
{
    return argc > 1 && NamesGameFile(argv[argc - 1]);
}

// NUBO spelled in tiles on the table, one colour counting up, until all is drawn or a click or a key
// comes. No turn runs yet: the clock closing the about box set going waits for the deal.
static void PlayTitleAnimation()
{
    StopClock();
    PictureCells = TITLE_PICTURE;
    PictureCellCount = TITLE_PICTURE_CELLS;
    int first = (int)(TickNow % 4) * 14 + 1;
    for (int cell = 1; cell <= TABLE_CELLS; cell++) WriteBoardCell(cell, EMPTY_TABLE);
    PictureMode = 0;
    ShowStatus(TEXT_CLICK_TO_BEGIN, 1);
    DiscardMouseMessages();
    for (int i = 0; i < TITLE_PICTURE_CELLS; i++) {
        PutCell(TITLE_PICTURE[i], i % 13 + first);
        Pause(TITLE_STEP_TICKS);
        if (TakeMessage(MSG_LBUTTON_DOWN, MSG_MOUSE_LAST) || TakeMessage(MSG_KEY, MSG_KEY)) break;  // a press or a key
    }
    Pause(StepDelay);
    PictureCells = nullptr;
    PictureCellCount = 0;
    PictureMode = 0;
}

void StartUp(int argc, char **argv)
{
    LoadLayout();
    ClearTablesForStart();
    ReadTicks();
    SeedRandom(TickNow % 1000);
    ClearSeatsForStart();
    // The about box opens over the board already painted in the player's own landscape.
    LoadGame(LOAD_PREFERENCES);
    PaintWindow();
    ShowAbout();
    char arguments[FILE_NAME_SIZE * 4];
    int opened = -1;
    if (JoinArguments(argc, argv, arguments, sizeof arguments)) {
        opened = OpenCommandLineGame(arguments);
    } else if (TooLongGameLine(argc, argv)) {
        ReportPathTooLong(arguments);
        opened = 0;
    }
    if (opened == 1) {
        StartClock(CLOCK_PERIOD_MS);
        SetCursorShape(CURSOR_READY);
        return;
    }
    if (opened < 0) PlayTitleAnimation();
    DealNewGame();
    GameState = GAME_DEALT;
    StartClock(CLOCK_PERIOD_MS);
    SetCursorShape(CURSOR_READY);
}

void PumpMessage()
{
    Message msg;
    MessageLoopRunning = Sys->WaitMessage(&msg, MSG_ALL_FIRST, MSG_ALL_LAST);
    if (MessageLoopRunning) MainWindowProc(&msg);
}

// Restoring gives the small layout; maximising the large one when the screen is wide enough.
static void OnSize(int kind)
{
    if (kind == SIZE_RESTORED) {
        if (LargeScreen && LargeLayout) {
            LargeLayout = 0;
            LoadLayout();
        }
    } else if (kind == SIZE_MAXIMISED) {
        if (LargeScreen && !LargeLayout) {
            LargeLayout = 1;
            LoadLayout();
        }
    } else {
        return;
    }
    PlaceWindowForLayout();
}

static void OnClose()
{
    if (UnsavedChanges) {
        if (!AskToSave()) return;  // Avbryt: the window stays with its game
        if (Settings.SoundOn) PlaySound(SOUND_QUIT);
    }
    MessageLoopRunning = 0;
}

// A key either moves the keyboard's cursor or stands for a press of the mouse, handled as one.
static void OnKey(const Message *msg)
{
    Message press;
    if (KeyToPress(msg, &press)) OnMouseButton(press.flags, Point{press.x, press.y});
}

// A press of the mouse itself takes the keyboard's cursor off the board.
static void OnMousePress(const Message *msg)
{
    HideKeyFrame();
    OnMouseButton(msg->flags, Point{msg->x, msg->y});
}

static void OnSetCursor()
{
    Point p;
    Sys->PointerPosition(&p.x, &p.y);
    UpdateCursor(p);
}

// A key, a press, a command or a repaint may have moved the keyboard's cursor or changed its cell: the
// screen reader hears the cell anew when its name changed.
static int ChangesTheCursorCell(int kind)
{
    return kind == MSG_KEY || kind == MSG_PAINT || kind == MSG_COMMAND || kind == MSG_LBUTTON_DOWN ||
           kind == MSG_RBUTTON_DOWN || kind == MSG_MBUTTON_DOWN;
}

void MainWindowProc(const Message *msg)
{
    switch (msg->kind) {
    case MSG_SIZE: OnSize(msg->param); break;
    case MSG_PAINT: PaintWindow(); break;
    case MSG_CLOSE: OnClose(); break;
    case MSG_END_SESSION: MessageLoopRunning = 0; break;
    case MSG_SETTING_CHANGE: StopClock(); break;
    case MSG_SET_CURSOR: OnSetCursor(); break;
    case MSG_COMMAND:
        if ((msg->code == 0 || msg->code == 1) && CommandEnabled(msg->param)) DoCommand(msg->param);
        break;
    case MSG_TIMER: TimerTick(); break;
    case MSG_MENU_POPUP: RefreshMenu(msg->param); break;
    case MSG_MOUSE_MOVE: UpdateCursor(Point{msg->x, msg->y}); break;
    case MSG_LBUTTON_DOWN:
    case MSG_RBUTTON_DOWN:
    case MSG_MBUTTON_DOWN: OnMousePress(msg); break;
    case MSG_KEY: OnKey(msg); break;
    default: break;
    }
    if (ChangesTheCursorCell(msg->kind)) TellCursor(KeyCell);
}

int RunProgram(int argc, char **argv)
{
    InitApplication();
    CreateMainWindow();
    CreateFonts();
    StartUp(argc, argv);
    while (MessageLoopRunning) PumpMessage();
    return 0;
}

void ResetMainWindow()
{
    MessageLoopRunning = 0;
}
