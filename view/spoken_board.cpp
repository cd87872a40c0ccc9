// spoken_board.cpp — what a screen reader is told about the board: the cell under the cursor, the buttons, the status line, the clock, each computer turn, and what the reading keys ask for.
//
// Every text is composed here from the tables, in the language in use, and given to the front end
// through Sys->TellReader; the front end shows them to the desktop's screen reader.
#include "view/spoken_board.h"

#include "model/game_state.h"
#include "platform/language.h"
#include "platform/platform.h"
#include "view/layout.h"
#include "view/pictures.h"
#include "view/spoken_texts.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

static char ToldCursor[SPOKEN_SIZE];     // the cursor's name last told, so an unchanged one is not told again
static int TableBefore[TABLE_CELLS + 1];  // the table's cells (1..192) as a computer's turn began
static char TileWords[JOKER + 1][64];     // each tile code's words as a list of tiles gives them
static const char *TileWordsLanguage;    // the language they were made in, nullptr for not made
static unsigned ClockMinutes, ClockSeconds;
static int ClockLeft;

// ---- Words --------------------------------------------------------------------------------------------

// Appends printf-style text to the buffer, which always stays terminated and never overflows.
static void Add(char *text, int size, const char *format, ...) __attribute__((format(printf, 3, 4)));
static void Add(char *text, int size, const char *format, ...)
{
    int used = (int)strlen(text);
    if (used >= size - 1) return;
    va_list args;
    va_start(args, format);
    vsnprintf(text + used, size - used, format, args);
    va_end(args);
}

// The first letter in capitals, as a sentence begins (the words start with a letter of ASCII).
static void Capitalise(char *text)
{
    if (text[0] >= 'a' && text[0] <= 'z') text[0] = (char)(text[0] - 'a' + 'A');
}

static const char *ColourWord(int colour) { return SpokenText(SPOKEN_BLACK + colour); }

// "röd 7" or "joker".
static void TileWord(int code, char *text, int size)
{
    text[0] = '\0';
    if (code == JOKER) Add(text, size, "%s", SpokenText(SPOKEN_JOKER));
    else Add(text, size, SpokenText(SPOKEN_TILE), ColourWord(TileColour(code)), TileNumber(code));
}

// A tile's words in a list, made once for each code in the language in use: a computer's turn is
// told tile by tile after every turn.
static const char *ListedTileWord(int code)
{
    if (TileWordsLanguage != LanguageInUse()) {
        for (int c = 0; c <= JOKER; c++) TileWord(c, TileWords[c], sizeof TileWords[c]);
        TileWordsLanguage = LanguageInUse();
    }
    return TileWords[code];
}

// Appends the words to the text of `used` bytes, cut where the buffer ends as Add cuts; the new length.
static int Append(char *text, int size, int used, const char *words)
{
    int room = size - 1 - used;
    if (room <= 0) return used;
    int length = (int)strnlen(words, room);
    memcpy(text + used, words, length);
    text[used + length] = '\0';
    return used + length;
}

// "röd 5, röd 6, joker".
static void TileList(const int *codes, int count, char *text, int size)
{
    text[0] = '\0';
    int used = 0;
    for (int i = 0; i < count; i++) {
        if (i) used = Append(text, size, used, ", ");
        char word[64];
        const char *listed = word;
        if (codes[i] >= 0 && codes[i] <= JOKER) listed = ListedTileWord(codes[i]);
        else TileWord(codes[i], word, sizeof word);
        used = Append(text, size, used, listed);
    }
}

// ---- Groups on the table --------------------------------------------------------------------------------

static int IsTableTile(int cell) { return cell >= 1 && cell <= TABLE_CELLS && IsTileCode(CellCode(cell)); }

// The tiles side by side in the cell's row around it: the group it stands in; 0 for an empty cell.
static int GroupAround(int cell, int *first)
{
    if (!IsTableTile(cell)) return 0;
    int start = cell, end = cell;
    while (TableColumn(start) != 1 && IsTableTile(start - 1)) start--;
    while (IsTableTile(end + 1)) end++;
    *first = start;
    return end - start + 1;
}

// The number a run starting at `first` has at place i, wrapping after 13.
static int RunNumber(int first, int i) { return (first - 1 + i) % 13 + 1; }

// The run's first number when the tiles are a run of one colour (jokers standing in), else 0.
static int RunStart(const int *codes, int count)
{
    int known = -1;
    for (int i = 0; i < count && known < 0; i++)
        if (codes[i] != JOKER) known = i;
    if (known < 0) return 0;
    int first = ((TileNumber(codes[known]) - 1 - known) % 13 + 13) % 13 + 1;
    if (!WrapAllowed && (first > TileNumber(codes[known]) || first + count - 1 > 13)) return 0;
    for (int i = 0; i < count; i++) {
        if (codes[i] == JOKER) continue;
        if (TileColour(codes[i]) != TileColour(codes[known]) || TileNumber(codes[i]) != RunNumber(first, i)) return 0;
    }
    return first;
}

static int IsSet(const int *codes, int count)
{
    int number = 0;
    for (int i = 0; i < count; i++) {
        if (codes[i] == JOKER) continue;
        if (number && TileNumber(codes[i]) != number) return 0;
        number = TileNumber(codes[i]);
    }
    return 1;
}

static int GroupCodes(int first, int count, int *codes)
{
    for (int i = 0; i < count; i++) codes[i] = CellCode(first + i);
    return count;
}

// "röd 5–8" for a run, the tiles one by one for anything else; `kind` gets the words that name it.
static void GroupWords(int first, int count, char *text, int size, int *kind)
{
    int codes[TABLE_COLUMNS];
    GroupCodes(first, count, codes);
    int start = count >= 3 ? RunStart(codes, count) : 0;
    text[0] = '\0';
    if (start) {
        int colour = JOKER;
        for (int i = 0; i < count && colour == JOKER; i++)
            if (codes[i] != JOKER) colour = TileColour(codes[i]);
        Add(text, size, SpokenText(SPOKEN_RUN), ColourWord(colour), start, RunNumber(start, count - 1));
        *kind = SPOKEN_IN_RUN;
        return;
    }
    TileList(codes, count, text, size);
    *kind = count >= 3 && IsSet(codes, count) ? SPOKEN_IN_SET : SPOKEN_IN_ROW;
}

// ---- Cells ------------------------------------------------------------------------------------------------

static void TableCellName(int cell, char *text, int size)
{
    int row = (cell - 1) / TABLE_COLUMNS + 1, column = TableColumn(cell);
    if (IsTableTile(cell)) {
        TileWord(CellCode(cell), text, size);
    } else {
        text[0] = '\0';
        Add(text, size, "%s", SpokenText(SPOKEN_EMPTY_CELL));
    }
    Capitalise(text);
    Add(text, size, ", ");
    Add(text, size, SpokenText(SPOKEN_TABLE_PLACE), row, column);
    int first, count = GroupAround(cell, &first);
    if (count > 0) {
        char group[SPOKEN_SIZE];
        int kind;
        GroupWords(first, count, group, sizeof group, &kind);
        Add(text, size, ", ");
        Add(text, size, SpokenText(kind), group);
    }
}

static void RackCellName(int cell, char *text, int size)
{
    char tile[64];
    int code = CellCode(cell);
    if (IsTileCode(code)) TileWord(code, tile, sizeof tile);
    else snprintf(tile, sizeof tile, "%s", SpokenText(SPOKEN_EMPTY));
    text[0] = '\0';
    Add(text, size, SpokenText(SPOKEN_RACK_PLACE), cell - SHOWN_RACK + 1, tile);
}

void CellName(int cell, char *text, int size)
{
    text[0] = '\0';
    if (cell < 1 || cell >= RACK_END || (cell <= TABLE_CELLS && IsSeparator(cell))) return;
    if (cell <= TABLE_CELLS) TableCellName(cell, text, size);
    else RackCellName(cell, text, size);
    if (Board[cell] < 0) Add(text, size, ", %s", SpokenText(SPOKEN_PICKED));
}

void TellCursor(int cell)
{
    char name[SPOKEN_SIZE];
    CellName(cell, name, sizeof name);
    if (!name[0] || strcmp(name, ToldCursor) == 0) return;
    memcpy(ToldCursor, name, sizeof ToldCursor);
    Sys->TellReader(READER_CURSOR, name, Board[cell] < 0 ? READER_PICKED : 0, &CellRect[cell]);
}

// ---- Buttons, the status line and the clock ---------------------------------------------------------------

static const int BUTTON_SLOTS[READER_PARTS - READER_BUTTON_FIRST] = {
    SLOT_HOURGLASS, SLOT_DRAW, SLOT_SORT_NUMBER_BUTTON, SLOT_SORT_COLOUR_BUTTON,
    SLOT_PLAYED_BUTTON, SLOT_CHECK_BUTTON, SLOT_BROOM,
};

static int PersonOnTurn()
{
    return TurnCounter >= 0 && GameState >= 0 && CurrentIsComputer == 0 && !DemoMode && PictureMode == 0;
}

// The hourglass ends a person's turn, and after a game shows what the seats were left with; the draw
// icon shows while nothing was laid; the tools serve the person on turn.
static int ButtonAvailable(int part)
{
    if (part == READER_HOURGLASS) return PersonOnTurn() || (TurnCounter >= 0 && GameState < 0 && PictureMode == 0);
    if (part == READER_DRAW)
        return PersonOnTurn() && CountRackTiles(SHOWN_RACK) >= CountRackTiles(RackBase(CurrentSeat()));
    return PersonOnTurn();
}

void TellButtons()
{
    for (int part = READER_BUTTON_FIRST; part < READER_PARTS; part++)
        Sys->TellReader(part, SpokenText(SPOKEN_HOURGLASS + part - READER_BUTTON_FIRST),
                        ButtonAvailable(part) ? 0 : READER_UNAVAILABLE, &CellRect[BUTTON_SLOTS[part - READER_BUTTON_FIRST]]);
}

void TellStatus(const char *text)
{
    Sys->TellReader(READER_STATUS, text, 0, &CellRect[SLOT_STATUS]);
    TellButtons();
}

// "1 minut" or "3 minuter": the number with the word for one or for more, as the language says it.
static void Counted(unsigned n, int one, int more, char *text, int size)
{
    text[0] = '\0';
    if (n == 1) Add(text, size, "%s", SpokenText(one));
    else Add(text, size, SpokenText(more), n);
}

static void ClockWords(char *text, int size)
{
    char minutes[64], seconds[64];
    Counted(ClockMinutes, SPOKEN_ONE_MINUTE, SPOKEN_MINUTES, minutes, sizeof minutes);
    Counted(ClockSeconds, SPOKEN_ONE_SECOND, SPOKEN_SECONDS, seconds, sizeof seconds);
    text[0] = '\0';
    Add(text, size, SpokenText(ClockLeft ? SPOKEN_TIME_LEFT : SPOKEN_CLOCK), minutes, seconds);
}

static void TileCount(int n, char *text, int size) { Counted((unsigned)n, SPOKEN_ONE_TILE, SPOKEN_TILES, text, size); }

void TellClock(unsigned minutes, unsigned seconds, int left)
{
    ClockMinutes = minutes;
    ClockSeconds = seconds;
    ClockLeft = left;
    char text[128];
    ClockWords(text, sizeof text);
    Sys->TellReader(READER_CLOCK, text, 0, &CellRect[SLOT_CLOCK]);
}

// ---- Announcements ---------------------------------------------------------------------------------------

static void Announce(const char *text) { Sys->TellReader(READER_ANNOUNCE, text, 0, nullptr); }

// The table is copied, not counted, before the turn: its gains are read off the cells that changed,
// most turns draw a tile and change none, and a turn that lays changes few.
void NoteTableBeforeTurn() { memcpy(TableBefore + 1, Board + 1, TABLE_CELLS * sizeof Board[0]); }

// Per tile code, the tiles the table holds now less those it held as the turn began, 0 at index 0 (no
// tile); whether any cell changed.
static int TableGains(int *gained)
{
    memset(gained, 0, (JOKER + 1) * sizeof gained[0]);
    if (memcmp(TableBefore + 1, Board + 1, TABLE_CELLS * sizeof Board[0]) == 0) return 0;
    for (int cell = 1; cell <= TABLE_CELLS; cell++) {
        if (Board[cell] == TableBefore[cell]) continue;
        int now = CellCode(cell), before = abs(TableBefore[cell]);
        if (IsTileCode(now)) gained[now]++;
        if (IsTileCode(before)) gained[before]--;
    }
    return 1;
}

// The seat's name without the blanks that pad it; "Spelare 2" for a seat without one.
static void SeatName(int seat, char *name, int size)
{
    int length = NAME_FIELD;
    while (length > 0 && (PlayerNames[NAME_FIELD * seat + length - 1] == ' ' || PlayerNames[NAME_FIELD * seat + length - 1] == '\0'))
        length--;
    if (length == 0) snprintf(name, size, SpokenText(SPOKEN_PLAYER), seat + 1);
    else snprintf(name, size, "%.*s", length, PlayerNames + NAME_FIELD * seat);
}

void AnnounceComputerTurn(int seat, int drew)
{
    // The tiles the table gained, in the order they lie there: group by group.
    int gained[JOKER + 1], laid[TILE_SET_WITH_JOKERS], count = 0;
    int changed = TableGains(gained);
    for (int cell = 1; changed && cell <= TABLE_CELLS && count < TILE_SET_WITH_JOKERS; cell++) {
        int code = CellCode(cell);
        int index = IsTileCode(code) ? code : 0;
        if (gained[index] <= 0) continue;
        gained[index]--;
        laid[count++] = code;
    }
    char name[NAME_FIELD + 64], tiles[SPOKEN_SIZE], text[SPOKEN_SIZE];
    text[0] = '\0';  // set alone: an initialiser would clear the whole buffer on every turn
    SeatName(seat, name, sizeof name);
    int left = CountRackTiles(SHOWN_RACK);
    TileList(laid, count, tiles, sizeof tiles);
    if (count > 1) Add(text, sizeof text, SpokenText(SPOKEN_COMPUTER_LAID), name, count, tiles, left);
    else if (count == 1) Add(text, sizeof text, SpokenText(SPOKEN_COMPUTER_LAID_ONE), name, tiles, left);
    else if (drew > 0) Add(text, sizeof text, SpokenText(SPOKEN_COMPUTER_DREW), name, left);
    else Add(text, sizeof text, SpokenText(SPOKEN_COMPUTER_PASSED), name, left);
    Announce(text);
}

void AnnounceRowAt(int cell)
{
    if (cell > TABLE_CELLS) {
        AnnounceRack();
        return;
    }
    if (cell < 1) return;
    int row = (cell - 1) / TABLE_COLUMNS, groups = 0;
    char text[SPOKEN_SIZE] = "", words[SPOKEN_SIZE];
    for (int c = row * TABLE_COLUMNS + 1; c < (row + 1) * TABLE_COLUMNS; c++) {
        int first, count = GroupAround(c, &first);
        if (count == 0 || first != c) continue;
        int kind;
        GroupWords(first, count, words, sizeof words, &kind);
        Add(text, sizeof text, "%s%s", groups++ ? "; " : "", words);
    }
    char said[SPOKEN_SIZE] = "";
    if (groups) Add(said, sizeof said, SpokenText(SPOKEN_ROW), row + 1, text);
    else Add(said, sizeof said, SpokenText(SPOKEN_ROW_EMPTY), row + 1);
    Announce(said);
}

void AnnounceRack()
{
    int codes[RACK_CELLS], count = 0;
    for (int cell = SHOWN_RACK; cell < RACK_END; cell++)
        if (IsTileCode(CellCode(cell))) codes[count++] = CellCode(cell);
    char tiles[SPOKEN_SIZE], text[SPOKEN_SIZE] = "";
    TileList(codes, count, tiles, sizeof tiles);
    char counted[64];
    TileCount(count, counted, sizeof counted);
    if (count) Add(text, sizeof text, SpokenText(SPOKEN_RACK), counted, tiles);
    else Add(text, sizeof text, "%s", SpokenText(SPOKEN_RACK_EMPTY));
    Announce(text);
}

// The seat on turn holds the shown rack; the others' stored racks hold theirs.
static int SeatTiles(int seat)
{
    return CountRackTiles(seat == CurrentSeat() ? SHOWN_RACK : RackBase(seat));
}

void AnnounceTurn()
{
    char text[SPOKEN_SIZE] = "", name[NAME_FIELD + 64];
    if (TurnCounter < 0) {
        Announce(SpokenText(SPOKEN_NO_GAME));
        return;
    }
    SeatName(CurrentSeat(), name, sizeof name);
    Add(text, sizeof text, SpokenText(SPOKEN_TURN_OF), name);
    for (int seat = 0; seat <= LastPlayer; seat++) {
        SeatName(seat, name, sizeof name);
        Add(text, sizeof text, seat ? ", " : " ");
        char counted[64];
        TileCount(SeatTiles(seat), counted, sizeof counted);
        Add(text, sizeof text, "%s %s", name, counted);
    }
    char pool[64];
    TileCount(PoolCount, pool, sizeof pool);
    Add(text, sizeof text, "; ");
    Add(text, sizeof text, SpokenText(SPOKEN_POOL), pool);
    Announce(text);
}

void AnnounceClock()
{
    char text[128];
    ClockWords(text, sizeof text);
    Announce(text);
}

void ResetSpokenBoard()
{
    memset(ToldCursor, 0, sizeof ToldCursor);
    memset(TableBefore, 0, sizeof TableBefore);
    TileWordsLanguage = nullptr;
    ClockMinutes = ClockSeconds = 0;
    ClockLeft = 0;
}
