// game_file.cpp — saving and opening games and the preference file, all in one 5852-byte layout.
//
// A file is read and checked whole before any table of the game is touched: a file that does not
// describe a possible game is refused and the game in progress stays exactly as it was. A save is
// written to a temporary file beside the target and renamed into place, so a failed save leaves the
// previous file whole.
#include "storage/game_file.h"

#include "ids/ids.h"
#include "model/board_writer.h"
#include "model/game_state.h"
#include "model/setting_commands.h"
#include "model/invariants.h"
#include "model/name_text.h"
#include "platform/platform.h"
#include "view/clock.h"
#include "view/displays.h"
#include "view/draw.h"
#include "view/layout.h"
#include "view/menu_marks.h"
#include "view/messages.h"
#include "view/selection.h"
#include "view/string_table.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

char CurrentFileName[FILE_NAME_SIZE];
static char TriedFile[FILE_NAME_SIZE];  // the file ReadGameToOpen last tried to open

// ---- The layout ------------------------------------------------------------------------------------

enum {
    AT_HAS_OPENED = 0,
    AT_POOL_COUNT = 16,
    AT_STATE = 20,
    AT_LEGACY = 24,
    AT_SETTINGS = 40,
    AT_MARKS = 96,
    AT_BOARD = 868,
    AT_POOL = 3240,
    AT_SNAPSHOT = 3668,
    AT_NAMES = 5720,
    AT_GAMES_WON = 5820,
    AT_PENALTY = 5836,
    SAVED_POOL_SLOTS = 107,  // TilePool slots 0..106
    OLDER_FILE_BYTES = AT_NAMES,  // a file of the older layout ends before the names
    LEGACY_WORDS = 4,
    FIELD_RULES = 2,        // Settings.Rules among the 14 fields
    FIELD_LAST_PLAYER = 3,  // Settings.LastPlayerSetting
};
static_assert(AT_PENALTY + 4 * NUM_SEATS == GAME_FILE_BYTES, "the layout fills 5852 bytes");
static_assert(AT_POOL + 4 * SAVED_POOL_SLOTS == AT_SNAPSHOT, "the pool is saved up to slot 106");

static const char FILTER_PATTERN[] = "*.nub";
static const char DEFAULT_EXTENSION[] = ".nub";

// Everything a file holds, as read from it or about to be written.
struct GameImage {
    int hasOpened[NUM_SEATS];
    int poolCount;
    int state;
    int legacy[LEGACY_WORDS];  // penalty and games of seat 1, then of seat 0
    int settings[SETTINGS_FIELDS];
    int marks[MARK_CELLS];
    int board[BOARD_CELLS];
    int pool[SAVED_POOL_SLOTS];
    int snapshot[SNAPSHOT_CELLS];
    char names[NAME_BYTES];
    int gamesWon[NUM_SEATS];
    int penalty[NUM_SEATS];
    int hasNames;    // the names block was there in full
    int hasResults;  // and the results after it
};

static GameImage Image;
static unsigned char FileBytes[GAME_FILE_BYTES];

static void PutWord(int offset, int value)
{
    unsigned v = (unsigned)value;
    for (int i = 0; i < 4; i++) FileBytes[offset + i] = (unsigned char)(v >> (8 * i));
}

static int GetWord(int offset)
{
    unsigned v = 0;
    for (int i = 0; i < 4; i++) v |= (unsigned)FileBytes[offset + i] << (8 * i);
    return (int)v;
}

// The integer blocks of the layout in file order, up to the names; the results follow the names.
struct WordBlock { int offset; int *words; int count; };
static const WordBlock GAME_BLOCKS[] = {
    {AT_HAS_OPENED, Image.hasOpened, NUM_SEATS},
    {AT_POOL_COUNT, &Image.poolCount, 1},
    {AT_STATE, &Image.state, 1},
    {AT_LEGACY, Image.legacy, LEGACY_WORDS},
    {AT_SETTINGS, Image.settings, SETTINGS_FIELDS},
    {AT_MARKS, Image.marks, MARK_CELLS},
    {AT_BOARD, Image.board, BOARD_CELLS},
    {AT_POOL, Image.pool, SAVED_POOL_SLOTS},
    {AT_SNAPSHOT, Image.snapshot, SNAPSHOT_CELLS},
};
static const WordBlock RESULT_BLOCKS[] = {
    {AT_GAMES_WON, Image.gamesWon, NUM_SEATS},
    {AT_PENALTY, Image.penalty, NUM_SEATS},
};

static void PutBlock(const WordBlock &b)
{
    for (int i = 0; i < b.count; i++) PutWord(b.offset + 4 * i, b.words[i]);
}

static void GetBlock(const WordBlock &b)
{
    for (int i = 0; i < b.count; i++) b.words[i] = GetWord(b.offset + 4 * i);
}

static void EncodeImage()
{
    for (const WordBlock &b : GAME_BLOCKS) PutBlock(b);
    memcpy(FileBytes + AT_NAMES, Image.names, NAME_BYTES);
    for (const WordBlock &b : RESULT_BLOCKS) PutBlock(b);
}

// `length` bytes of FileBytes were read (the rest is zero); the names and results count only when
// the file holds them whole.
static void DecodeImage(int length)
{
    memset(&Image, 0, sizeof Image);
    for (const WordBlock &b : GAME_BLOCKS) GetBlock(b);
    Image.hasNames = length >= AT_GAMES_WON;
    Image.hasResults = length >= GAME_FILE_BYTES;
    if (Image.hasNames) memcpy(Image.names, FileBytes + AT_NAMES, NAME_BYTES);
    if (Image.hasResults)
        for (const WordBlock &b : RESULT_BLOCKS) GetBlock(b);
}

// ---- Checking what was read ----------------------------------------------------------------------------

// The reason a file is refused, for the lab; the player sees the message for a damaged file.
static char RefusalReason[120];

static int Refuse(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    vsnprintf(RefusalReason, sizeof RefusalReason, format, args);
    va_end(args);
    return 0;
}

static int CheckCells(const int *cells, int first, int last, const char *what)
{
    for (int cell = first; cell <= last; cell++)
        if (!CellValueValid(cell, cells[cell]))
            return Refuse(what, cell, cells[cell]);
    return 1;
}

static int CheckMarks()
{
    for (int cell = 1; cell <= TABLE_CELLS; cell++) {
        int mark = Image.marks[cell];
        if (!MarkInRange(mark)) return Refuse("mark of cell %d is %d", cell, mark);
        if (!MarkFitsCell(mark, Image.board[cell]))
            return Refuse("cell %d has mark %d but no tile", cell, mark);
    }
    return 1;
}

static int CheckPool(int setSize)
{
    if (Image.poolCount < 0 || Image.poolCount > setSize)
        return Refuse("pool count %d out of 0..%d", Image.poolCount, setSize);
    for (int slot = 1; slot <= Image.poolCount; slot++)
        if (!IsTileCode(Image.pool[slot])) return Refuse("pool slot %d holds %d", slot, Image.pool[slot]);
    return 1;
}

// Counters a game keeps: every one of them stays within 0..COUNTER_LIMIT while it is played.
static int CheckCounters(const int *values, int count, const char *what)
{
    for (int i = 0; i < count; i++)
        if (!CounterValid(values[i])) return Refuse(what, i, values[i], COUNTER_LIMIT);
    return 1;
}

// 1 when every value of the image lies in its range and the file has one of the layouts' sizes;
// otherwise 0 with RefusalReason set. Whether the values make a game together is judged after.
static int CheckImageFields(int length)
{
    if (length != OLDER_FILE_BYTES && length != GAME_FILE_BYTES)
        return Refuse("file of %d bytes: a saved game has %d or %d", length, OLDER_FILE_BYTES, GAME_FILE_BYTES);
    for (int seat = 0; seat < NUM_SEATS; seat++)
        if (Image.hasOpened[seat] != 0 && Image.hasOpened[seat] != 1)
            return Refuse("opening flag of seat %d is %d", seat, Image.hasOpened[seat]);
    if (Image.state == GAME_PREFERENCES) return Refuse("state %d: a preference file, not a game", Image.state);
    if (Image.state < GAME_DRAWN || Image.state > COUNTER_LIMIT)
        return Refuse("state %d out of %d..%d", Image.state, GAME_DRAWN, COUNTER_LIMIT);
    for (int field = 0; field < SETTINGS_FIELDS; field++)
        if (!SettingValid(field, Image.settings[field]))
            return Refuse("setting %s is %d", SETTING_RANGES[field].name, Image.settings[field]);
    int rules = Image.settings[FIELD_RULES];
    int setSize = RulesHaveJokers(rules) ? TILE_SET_WITH_JOKERS : TILE_SET_WITHOUT_JOKERS;
    return CheckCells(Image.board, 0, BOARD_CELLS - 1, "board cell %d holds %d") &&
           CheckCells(Image.snapshot, 1, SNAPSHOT_CELLS - 1, "snapshot cell %d holds %d") && CheckMarks() &&
           CheckPool(setSize) &&
           CheckCounters(Image.legacy, LEGACY_WORDS, "legacy result word %d is %d, out of 0..%d") &&
           CheckCounters(Image.gamesWon, NUM_SEATS, "games won of seat %d is %d, out of 0..%d") &&
           CheckCounters(Image.penalty, NUM_SEATS, "penalty points of seat %d are %d, out of 0..%d");
}

// Slots that hold nothing are kept empty whatever the file had there.
static void ClearUnusedSlots()
{
    Image.marks[0] = 0;
    Image.pool[0] = 0;
    for (int slot = Image.poolCount + 1; slot < SAVED_POOL_SLOTS; slot++) Image.pool[slot] = 0;
    Image.snapshot[0] = 0;
}

// Reads the file whole into FileBytes, the rest left zero: its length, or a FILE_READ_* failure.
static int ReadFileBytes(const char *path)
{
    memset(FileBytes, 0, sizeof FileBytes);
    return Sys->ReadWholeFile(path, FileBytes, GAME_FILE_BYTES);
}

// ---- Writing ---------------------------------------------------------------------------------------------

static void ImageFromGame(int state)
{
    memcpy(Image.hasOpened, HasOpened, sizeof HasOpened);
    Image.poolCount = PoolCount;
    Image.state = state;
    Image.legacy[0] = PenaltyPoints[1];
    Image.legacy[1] = GamesWon[1];
    Image.legacy[2] = PenaltyPoints[0];
    Image.legacy[3] = GamesWon[0];
    memcpy(Image.settings, &Settings, sizeof Image.settings);
    for (int cell = 0; cell < MARK_CELLS; cell++) Image.marks[cell] = PlayMarks[cell] == -1 ? 0 : PlayMarks[cell];
    Image.board[0] = Board[0];
    for (int cell = 1; cell < BOARD_CELLS; cell++) Image.board[cell] = abs(Board[cell]);
    memcpy(Image.pool, TilePool, sizeof Image.pool);
    Image.snapshot[0] = TableSnapshot[0];
    for (int cell = 1; cell < SNAPSHOT_CELLS; cell++) Image.snapshot[cell] = abs(TableSnapshot[cell]);
    memcpy(Image.names, PlayerNames, NAME_BYTES);
    memcpy(Image.gamesWon, GamesWon, sizeof GamesWon);
    memcpy(Image.penalty, PenaltyPoints, sizeof PenaltyPoints);
}

// What a save does to the game: the others' marks are forgotten and highlights dropped (not redrawn).
static void GameFromWrittenImage()
{
    memcpy(PlayMarks, Image.marks, sizeof PlayMarks);
    WriteBoardCells(0, Image.board, BOARD_CELLS);
    memcpy(TableSnapshot, Image.snapshot, sizeof TableSnapshot);
}

// A name typed without an extension gets ".nub", as the save dialog proposes.
static void AddDefaultExtension(char *path, int size)
{
    const char *slash = strrchr(path, '/');
    const char *name = slash ? slash + 1 : path;
    if (*name == 0 || strchr(name, '.')) return;
    if ((int)(strlen(path) + strlen(DEFAULT_EXTENSION)) < size) strcat(path, DEFAULT_EXTENSION);
}

// Asks for the name to save under, proposing "Nubospel.nub"; 0 when the player cancelled.
static int AskSaveName()
{
    char path[FILE_NAME_SIZE];
    snprintf(path, sizeof path, "%s", StringText(TEXT_PROPOSED_FILE));
    HoldClock();
    int chosen = Sys->ChooseSaveFile(path, sizeof path, StringText(TEXT_FILE_TYPE), FILTER_PATTERN);
    ReleaseClock();
    if (chosen < 0) ShowMessage(TEXT_NOT_SAVED, BOX_ICON_QUESTION, BOX_OK, path);  // too long a name
    if (chosen <= 0) return 0;
    AddDefaultExtension(path, sizeof path);
    snprintf(CurrentFileName, sizeof CurrentFileName, "%s", path);
    return 1;
}

// The state word a saved game carries: the turn counter while the game runs, else how it ended.
static int SavedState() { return GameState >= 0 ? TurnCounter : GameState; }

int SaveGame(int mode)
{
    char path[FILE_NAME_SIZE];
    int state = GAME_PREFERENCES;
    if (mode == SAVE_PREFERENCES) {
        // Without a configuration folder the preferences are written nowhere: anywhere else, start-up
        // would never read them back.
        if (!Sys->ConfigPath(path, sizeof path, PREFERENCE_FILE)) {
            ShowMessage(TEXT_NOT_SAVED, BOX_ICON_QUESTION, BOX_OK, PREFERENCE_FILE);
            return 0;
        }
    } else {
        if (mode == SAVE_ASKING_FIRST && ShowMessage(TEXT_SAVE_QUESTION, BOX_ICON_QUESTION, BOX_YES_NO, "") != ANSWER_YES)
            return 0;
        if ((CurrentFileName[0] == 0 || mode < 0) && !AskSaveName()) return 0;
        snprintf(path, sizeof path, "%s", CurrentFileName);
        state = SavedState();
    }
    // A picked-up selection is put back first, so the board written and the one shown agree.
    CancelSelection();
    ImageFromGame(state);
    EncodeImage();
    if (!Sys->WriteWholeFile(path, FileBytes, GAME_FILE_BYTES)) {
        ShowMessage(TEXT_NOT_SAVED, BOX_ICON_QUESTION, BOX_OK, path);
        return 0;
    }
    GameFromWrittenImage();
    if (mode == SAVE_PREFERENCES) return 1;
    EnableCommand(0, CMD_SAVE, 0);
    UnsavedChanges = 0;
    ShowFileInTitle();
    return 1;
}

int AskToSave()
{
    if (!UnsavedChanges) return 1;
    int answer = ShowMessage(TEXT_SAVE_QUESTION, BOX_ICON_QUESTION, BOX_YES_NO_CANCEL, "");
    if (answer == ANSWER_NO) return 1;
    return answer == ANSWER_YES && SaveGame(SAVE_AS);
}

void ShowFileInTitle() { Sys->SetWindowTitle(CurrentFileName, UnsavedChanges); }

// ---- Loading -----------------------------------------------------------------------------------------

// The tables a saved game sets, in the steps opening it places them among its work on the screen.
// A file is tried by placing them alone (TryImage).
static void PlaceCounts()
{
    memcpy(HasOpened, Image.hasOpened, sizeof HasOpened);
    PoolCount = Image.poolCount;
    GameState = Image.state;
}

static void PlaceSettings()
{
    memcpy(&Settings, Image.settings, sizeof Settings);
    LastPlayer = Settings.LastPlayerSetting;
    WrapAllowed = RulesAllowWrap(Settings.Rules);
}

static void PlaceTiles()
{
    memcpy(PlayMarks, Image.marks, sizeof PlayMarks);
    WriteBoardCell(0, Image.board[0]);
    for (int cell = 1; cell < BOARD_CELLS; cell++) WriteBoardCell(cell, abs(Image.board[cell]));
    memset(TilePool, 0, sizeof TilePool);
    memcpy(TilePool, Image.pool, sizeof Image.pool);
    for (int cell = 0; cell < SNAPSHOT_CELLS; cell++) TableSnapshot[cell] = abs(Image.snapshot[cell]);
}

static void ApplyNames(int withResults)
{
    if (!Image.hasNames) {
        NameComputerSeats(PlayerNames);
        GamesWon[0] = Image.legacy[3];
        GamesWon[1] = Image.legacy[1];
        PenaltyPoints[0] = Image.legacy[2];
        PenaltyPoints[1] = Image.legacy[0];
        GamesWon[2] = GamesWon[3] = PenaltyPoints[2] = PenaltyPoints[3] = 0;
        return;
    }
    memcpy(PlayerNames, Image.names, NAME_BYTES);
    ComputerOpponents = PlayerNames[NAME_FLAG_BYTE] != '0';
    for (int seat = 0; seat <= Settings.LastPlayerSetting; seat++)
        IsComputer[seat] = (ComputerOpponents || IsComputerName(PlayerNames + NAME_FIELD * seat)) ? seat : 0;
    if (withResults) {
        memcpy(GamesWon, Image.gamesWon, sizeof GamesWon);
        memcpy(PenaltyPoints, Image.penalty, sizeof PenaltyPoints);
    }
}

// With computer opponents a game can only have been saved in seat 0's turn; without, the state word
// is the turn counter. Only a person's turn can be saved, so the game goes on with a person playing
// the seat on turn.
static void PlaceTurn()
{
    TurnCounter = (Image.state >= 1 && !ComputerOpponents) ? Image.state : 0;
    CurrentHasOpened = HasOpened[CurrentSeat()];
    CurrentIsComputer = 0;
}

// The file's settings in place of the game's, the menu's marks moved with them; the level they name is
// the opener's to apply.
static void ApplySettings()
{
    CheckCommand(SpeedCommand(Settings.Speed), 0);
    CheckCommand(LevelCommand(Settings.Level), 0);
    PlaceSettings();
    CheckCommand(CMD_SOUND, Settings.SoundOn);
    CheckCommand(SpeedCommand(Settings.Speed), 1);
    RefreshLayout();
    TurnTimeLimit = NO_TIME_LIMIT;
    DemoMode = 0;
}

static int StatusAfterLoad(int state)
{
    if (state == GAME_HUMAN_WON) return TEXT_YOU_WON;
    if (state == GAME_COMPUTER_WON) return TEXT_I_WON;
    if (state == GAME_DRAWN) return TEXT_DRAWN_GAME;
    return TEXT_YOUR_TURN;
}

void PlaceGameSettings()
{
    SetCursorShape(CURSOR_BUSY);
    PlaceCounts();
    ApplySettings();
}

void ShowOpenedGame()
{
    int othersMarked = 0;
    for (int cell = 1; cell <= TABLE_CELLS; cell++)
        if (Image.marks[cell] == -1) othersMarked = 1;
    PlaceTiles();
    ApplyNames(1);
    PlaceTurn();
    UpdateDrawIcon(othersMarked);
    InvalidateBoard(0);
    DemoMode = 0;
    Selection = 0;
    TurnClock(CLOCK_RESTART);
    ShowStatus(StatusAfterLoad(Image.state), 0);
    if (Image.state >= 0) GameState = GAME_STARTED;
    EnableLevelCommands(0);
    EnableCommand(0, CMD_SAVE, 0);
    UnsavedChanges = 0;
    ShowFileInTitle();
    SetCursorShape(CURSOR_READY);
}

// ---- Whether the file's game is one that play can reach ------------------------------------------------

// The game being played, kept aside while a file's game is tried in its place.
static GameTables Aside;

// In a game that goes on, every seat still holds a tile (one without would have won), and every tile
// the seat on turn began its turn with is still in its rack or on the table: a turn only lays tiles
// out of the rack, takes back tiles from the table or draws.
static int RacksFitTheTurn()
{
    if (GameState < 0) return 1;
    for (int seat = 0; seat <= LastPlayer; seat++)
        if (CountRackTiles(RackBase(seat)) == 0) return Refuse("seat %d holds no tile in a game that goes on", seat);
    int held[JOKER + 1] = {}, began[JOKER + 1] = {};
    CountCells(1, TABLE_CELLS, held);
    CountCells(SHOWN_RACK, RACK_CELLS, held);
    CountCells(RackBase(CurrentSeat()), RACK_CELLS, began);
    for (int code = 1; code <= JOKER; code++)
        if (began[code] > held[code])
            return Refuse("seat %d began its turn with tile %d, which is neither on the table nor in its rack",
                          CurrentSeat(), code);
    return 1;
}

// Places the image into the game's tables as opening it would, judges the game there with the checks
// every part of the program shares, and puts the tables back as they were; 1 when the game is whole.
static int TryImage()
{
    Aside = Game;
    PlaceCounts();
    PlaceSettings();
    PlaceTiles();
    ApplyNames(1);
    PlaceTurn();
    if (GameState >= 0) GameState = GAME_STARTED;
    int fault = CheckGameWholeOrOver();  // after the game the racks are only shown one after another
    int whole = fault == INVARIANTS_HOLD ? RacksFitTheTurn() : Refuse("not a whole game: %s", InvariantText(fault));
    AssignGame(Aside);
    return whole;
}

// ---- Opening ---------------------------------------------------------------------------------------------

enum { IMAGE_REFUSED = -10 };

// Why the last game could not be opened: a FILE_READ_* failure or IMAGE_REFUSED.
static int OpenFailure;

// Checks the first `length` bytes of FileBytes into Image: `length`, or IMAGE_REFUSED.
static int CheckFileBytes(int length)
{
    DecodeImage(length);
    if (!CheckImageFields(length)) return IMAGE_REFUSED;
    ClearUnusedSlots();
    return TryImage() ? length : IMAGE_REFUSED;
}

// Reads and checks the file at `path` into Image: its length, a FILE_READ_* failure, or IMAGE_REFUSED.
static int ReadGameImage(const char *path)
{
    int length = ReadFileBytes(path);
    if (length < 0) return length;
    return CheckFileBytes(length);
}

// The preference file's settings that are out of range (or cut off) keep their defaults.
static void KeepDefaultsOutOfRange(int length)
{
    int defaults[SETTINGS_FIELDS];
    memcpy(defaults, &DEFAULT_SETTINGS, sizeof defaults);
    for (int field = 0; field < SETTINGS_FIELDS; field++)
        if (AT_SETTINGS + 4 * (field + 1) > length || !SettingValid(field, Image.settings[field]))
            Image.settings[field] = defaults[field];
}

// A missing preference file is no fault; one that is there but cannot be read is reported and left alone.
int ReadPreferenceFile()
{
    char path[FILE_NAME_SIZE];
    if (!Sys->ConfigPath(path, sizeof path, PREFERENCE_FILE)) return 0;
    int length = ReadFileBytes(path);
    if (length == FILE_READ_MISSING) return 0;
    if (length < 0) {
        ShowMessage(TEXT_DAMAGED_FILE, BOX_ICON_EXCLAMATION, BOX_OK, path);
        return 0;
    }
    DecodeImage(length);
    KeepDefaultsOutOfRange(length);
    return 1;
}

void PlacePreferenceSettings()
{
    SetCursorShape(CURSOR_BUSY);
    ApplySettings();
}

void PlacePreferenceNames()
{
    ApplyNames(0);
    for (int seat = 0; seat < NUM_SEATS; seat++) GamesWon[seat] = PenaltyPoints[seat] = 0;
    ClearBoard();
}

int ReadGameToOpen(int mode)
{
    // The game's file name changes only with a game opened: a cancelled or refused Open leaves the
    // window's game, its name and title as they were.
    snprintf(TriedFile, sizeof TriedFile, "%s", mode == LOAD_CHOSEN ? StringText(TEXT_PROPOSED_FILE) : CurrentFileName);
    if (mode == LOAD_CHOSEN) {
        HoldClock();
        int chosen = Sys->ChooseOpenFile(TriedFile, sizeof TriedFile, StringText(TEXT_FILE_TYPE), FILTER_PATTERN);
        ReleaseClock();
        if (chosen == 0) return OPEN_CANCELLED;
        if (chosen < 0) {  // a name too long to hold: no file the game could open
            OpenFailure = FILE_READ_PATH_TOO_LONG;
            return OPEN_REFUSED;
        }
    }
    OpenFailure = ReadGameImage(TriedFile);
    if (OpenFailure < 0) return OPEN_REFUSED;
    snprintf(CurrentFileName, sizeof CurrentFileName, "%s", TriedFile);
    return OPEN_READ;
}

const char *TriedFileName() { return TriedFile; }

void ReportFileNotOpened(const char *path)
{
    if (OpenFailure == FILE_READ_MISSING) ShowMessage(TEXT_NO_SUCH_FILE, BOX_ICON_QUESTION, BOX_OK, path);
    else if (OpenFailure == FILE_READ_PATH_TOO_LONG) ReportPathTooLong(path);
    else ShowMessage(TEXT_DAMAGED_FILE, BOX_ICON_EXCLAMATION, BOX_OK, path);
}

void ReportPathTooLong(const char *path) { ShowMessage(TEXT_PATH_TOO_LONG, BOX_ICON_EXCLAMATION, BOX_OK, path); }

// ---- The lab's look at a file ------------------------------------------------------------------------------

// The name's `length` bytes at the end of `report` as one line that cannot be misread: a byte that
// is no printable character, the separator "|" and the backslash itself written as \xNN.
static int AppendEscapedName(char *report, int size, int used, const char *name, int length)
{
    for (int at = 0; at < length && used >= 0 && used < size;) {
        int n = NameCharacterLength(name + at, length - at);
        if (n == 0 || name[at] == '|' || name[at] == '\\') {
            used += snprintf(report + used, size - used, "\\x%02x", (unsigned char)name[at]);
            at++;
        } else {
            used += snprintf(report + used, size - used, "%.*s", n, name + at);
            at += n;
        }
    }
    return used;
}

int CheckGameFile(const char *path, char *report, int size)
{
    int length = ReadGameImage(path);
    if (length == FILE_READ_MISSING) {
        snprintf(report, size, "cannot open %s", path);
        return FILE_UNREADABLE;
    }
    if (length < 0) {
        if (length == FILE_READ_FAILED) snprintf(report, size, "not a regular file that can be read");
        else if (length == FILE_READ_PATH_TOO_LONG) snprintf(report, size, "the path is longer than the system takes");
        else if (length == FILE_READ_TOO_LONG) snprintf(report, size, "longer than a saved game (%d bytes)", GAME_FILE_BYTES);
        else snprintf(report, size, "%s", RefusalReason);
        return FILE_REFUSED;
    }
    char names[NAME_BYTES];
    if (Image.hasNames) {
        memcpy(names, Image.names, NAME_BYTES);
    } else {
        NameComputerSeats(names);
    }
    int n = snprintf(report, size, "state %d pool %d players %d names ", Image.state, Image.poolCount,
                     Image.settings[FIELD_LAST_PLAYER] + 1);
    for (int seat = 0; seat < NUM_SEATS && n >= 0 && n < size; seat++) {
        const char *name = names + NAME_FIELD * seat;
        if (seat) n += snprintf(report + n, size - n, "|");
        n = AppendEscapedName(report, size, n, name, ShownNameLength(name, NAME_FIELD));
    }
    return FILE_ACCEPTED;
}

int CheckGameAsSaved(char *report, int size)
{
    CancelSelection();
    ImageFromGame(SavedState());
    EncodeImage();
    if (CheckFileBytes(GAME_FILE_BYTES) >= 0) return FILE_ACCEPTED;
    snprintf(report, size, "%s", RefusalReason);
    return FILE_REFUSED;
}

void ResetGameFile()
{
    memset(CurrentFileName, 0, sizeof CurrentFileName);
    memset(TriedFile, 0, sizeof TriedFile);
    Image = GameImage{};
    memset(FileBytes, 0, sizeof FileBytes);
    memset(RefusalReason, 0, sizeof RefusalReason);
    Aside = GameTables{};
    OpenFailure = 0;
}
