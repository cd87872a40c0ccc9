// settings_dialogs.cpp — the settings, expert time-limit and results dialogs.
//
// The settings and time-limit dialogs work on a private copy of the values and apply it only on OK
// (or "Spara inställningar"); Avbryt leaves everything as it was.
#include "turns/settings_dialogs.h"

#include "ids/ids.h"
#include "model/game_state.h"
#include "model/name_text.h"
#include "platform/platform.h"
#include "storage/game_file.h"
#include "view/draw.h"
#include "view/messages.h"
#include "view/resources.h"
#include "view/string_table.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// Runs three modal dialogs: settings, expert time limit and results. The first two load the
// current values into the file's static working copies (Work and WorkTime) when they start, let
// commands change just those, and write them to the game's globals on confirmation; both share the
// time controls through OpenTime and TimeCommand. The results dialog edits nothing and paints from
// the game's state. The id ranges below are used for arithmetic, so a radio or edit number gives a
// minute count, player count or seat directly, and the ids within a range must stay consecutive.
enum {
    BUTTON_OK = 1,
    BUTTON_CANCEL = 2,
    BUTTON_SAVE_SETTINGS = 6,
    TEXT_TIME_WELCOME = 30,  // the time-limit dialog's welcome, naming the level
    RADIO_TIME_FIRST = 31,  // 31..34: one to four minutes
    RADIO_TIME_OTHER = 35,
    EDIT_TIME = 48,
    RADIO_PLAYERS_FIRST = 36,  // 36..38: two to four players
    RADIO_PLAYERS_LAST = 38,
    RADIO_STANDARD = 39,
    RADIO_WRAP = 40,
    BOX_NO_JOKER = 41,
    RADIO_SOUND_OFF = 50,
    RADIO_SOUND_ON = 51,
    BOX_SOUND_FIRST = 52,  // 52..57: the six sound switches
    BOX_SOUND_LAST = 57,
    BOX_OPPONENTS = 70,
    EDIT_NAME_FIRST = 71,  // 71..74: names of seats 0..3
    EDIT_NAME_LAST = 74,
    SOUND_SWITCHES = 6,
    MAX_TIME_LIMIT = NO_TIME_LIMIT,
};

// ---- The time value of both time dialogs -------------------------------------------------------------

static int WorkTime;

// Writes WorkTime back into the edit, also to replace a typed text that was refused.
static void ShowWorkTime()
{
    char text[16];
    snprintf(text, sizeof text, "%d", WorkTime);
    Sys->SetControlText(EDIT_TIME, text);
}

// Treats 31 to 35 as one group, so the four minute choices and the free choice exclude each other.
static void CheckTimeRadio(int id) { CheckRadioGroup(RADIO_TIME_FIRST, RADIO_TIME_OTHER, id); }

// Loads the stored limit and picks its radio: whole minutes from 1 to 4 have their own, the rest
// use the free choice. 120 seconds gives 2 and radio 32; 90 leaves 30 over and gives radio 35.
static void OpenTime()
{
    WorkTime = Settings.ExpertTimeLimit;
    ShowWorkTime();
    int minutes = WorkTime / 60;
    if (WorkTime % 60 != 0) {
        CheckTimeRadio(RADIO_TIME_OTHER);
        return;
    }
    if (minutes < 1) minutes = 1;
    // Longer whole minutes are folded to 5, which the sum below turns into 31 - 1 + 5 = 35, the
    // free choice. A stored 0 has become 1 minute for the radio, while WorkTime keeps its 0.
    if (minutes > 4) minutes = 5;
    CheckTimeRadio(RADIO_TIME_FIRST - 1 + minutes);
}

// A whole number of seconds from 1 up to the "no limit" value; 0 when the text is not one. A limit of
// 0 would end every expert turn at once, so it is not taken.
static int ReadSeconds(const char *text)
{
    // strtoul would accept leading blanks and a sign, and would turn a negative number into a huge
    // one, so the text must begin with a digit.
    if (*text < '0' || *text > '9') return 0;
    char *end;
    unsigned long value = strtoul(text, &end, 10);
    // Text left after the digits, as in "90s", is refused. A number too long for strtoul comes
    // back as its largest value and fails the upper bound.
    if (*end != 0 || value < 1 || value > MAX_TIME_LIMIT) return 0;
    return (int)value;
}

// Handles the time controls; 1 when the id was one of them.
static int TimeCommand(int id)
{
    if (id >= RADIO_TIME_FIRST && id < RADIO_TIME_OTHER) {
        // Radio 33 gives 60 * (33 - 31 + 1) = 180 seconds.
        WorkTime = 60 * (id - RADIO_TIME_FIRST + 1);
        ShowWorkTime();
        CheckTimeRadio(id);
        return 1;
    }
    if (id == RADIO_TIME_OTHER) {
        // WorkTime stays as it is until a number is typed in the edit.
        CheckTimeRadio(id);
        return 1;
    }
    if (id == EDIT_TIME) {
        char text[16];
        Sys->ControlText(EDIT_TIME, text, sizeof text);
        // 0 means the text was refused; the edit then gets the last accepted time back.
        int seconds = ReadSeconds(text);
        if (seconds)
            WorkTime = seconds;
        else
            ShowWorkTime();
        // Typing selects the free choice even for a whole minute; OpenTime would show 120 as two
        // minutes the next time.
        CheckTimeRadio(RADIO_TIME_OTHER);
        return 1;
    }
    return 0;
}

// ---- Dialog 412: the expert time limit ---------------------------------------------------------------

static int TimedLevel;  // the level the time limit is chosen for

static void TimeLimitProc(int event, int controlId, int, int)
{
    if (event == DIALOG_INIT) {
        // For the other levels the dialog's own text stays.
        if (TimedLevel == LEVEL_MASTER) Sys->SetControlText(TEXT_TIME_WELCOME, StringText(TEXT_WELCOME_MASTER));
        OpenTime();
        return;
    }
    // The time controls are tried first; an id they do not know comes through to the two buttons.
    if (event != DIALOG_COMMAND || TimeCommand(controlId)) return;
    if (controlId == BUTTON_OK) {
        // The limit in force and the stored setting change together, so the choice counts at once
        // and is there when the dialog is next opened.
        TurnTimeLimit = WorkTime;
        Settings.ExpertTimeLimit = WorkTime;
        Sys->CloseDialog(BUTTON_OK);
    } else if (controlId == BUTTON_CANCEL) {
        Sys->CloseDialog(BUTTON_CANCEL);
    }
}

void TimeLimitDialog(int level)
{
    // Must be set before RunModal, as the dialog's start event reads it.
    TimedLevel = level;
    RunModal(&TIME_LIMIT_DIALOG, TimeLimitProc);
}

// ---- Dialog 410: the settings --------------------------------------------------------------------------

struct WorkingSettings {
    // level, speed and ruleRadio hold control ids, and the level and speed ids are also the values
    // stored in Settings. players is the highest seat number, so 1 means two players. The others
    // are on/off values.
    int level, speed, players, ruleRadio, noJoker, soundOn, opponents;
    // In the order of the boxes 52 to 57, which is also the order in SoundSwitch.
    int sounds[SOUND_SWITCHES];
    // A copy of the whole PlayerNames block: a field of NAME_FIELD bytes for each seat, and the
    // flag byte that records the computer-opponents box.
    char names[NAME_BYTES];
};
static WorkingSettings Work;

// Maps box number k, 0 to 5, to its field in the block, so loading and applying share one order.
// The pointer returned leads into s, not into the local array, and is good as long as s is.
static int *SoundSwitch(SettingsBlock *s, int k)
{
    int *switches[SOUND_SWITCHES] = {&s->SoundSelect, &s->SoundLay, &s->SoundDrawTile,
                                     &s->SoundWin, &s->SoundError, &s->SoundQuit};
    return switches[k];
}

static char *WorkName(int seat) { return Work.names + NAME_FIELD * seat; }

static void SetWorkName(int seat, const char *name) { NameSeat(Work.names, seat, name); }

// A name as shown: up to its first blank, at most `limit` bytes.
static void ShownName(const char *name, int limit, char *out, int size)
{
    // The precision ends the copy at the name's length; in the name block the next seat's field
    // follows directly, so reading on would run into it.
    snprintf(out, size, "%.*s", ShownNameLength(name, limit), name);
}

static void ShowNameEdit(int seat, int limit)
{
    char name[NAME_FIELD + 1];
    ShownName(WorkName(seat), limit, name, sizeof name);
    Sys->SetControlText(EDIT_NAME_FIRST + seat, name);
}

// The name edits of seats 1..3 after the computer-opponents box or the number of players changed.
static void RefreshNameEdits()
{
    // The computer names are put in the edits but not in Work.names, so clearing the box brings
    // the stored names back. ApplyWorkingCopy writes them if the box is still on at confirmation.
    if (Work.opponents) {
        Work.names[NAME_FLAG_BYTE] = '1';
        for (int seat = 1; seat < NUM_SEATS; seat++) {
            Sys->SetControlText(EDIT_NAME_FIRST + seat, seat <= Work.players ? ComputerSeatName(seat) : "");
            EnableItem(EDIT_NAME_FIRST + seat, 0);
        }
        return;
    }
    Work.names[NAME_FLAG_BYTE] = '0';
    for (int seat = 0; seat < NUM_SEATS; seat++) EnableItem(EDIT_NAME_FIRST + seat, 1);
    // Seat 1's edit shows its own name again too, so that what is confirmed is what was shown.
    for (int seat = 1; seat < NUM_SEATS; seat++) {
        if (seat <= Work.players)
            ShowNameEdit(seat, NAME_LENGTH);
        else
            Sys->SetControlText(EDIT_NAME_FIRST + seat, "");
    }
}

// Sets the radios and boxes from Work, so they show the working copy whatever the click itself did
// to them.
static void ShowWorkingChecks()
{
    CheckRadioGroup(LEVEL_BEGINNER, LEVEL_MASTER, Work.level);
    CheckRadioGroup(SPEED_FAST, SPEED_VERY_SLOW, Work.speed);
    CheckRadioGroup(RADIO_PLAYERS_FIRST, RADIO_PLAYERS_LAST, RADIO_PLAYERS_FIRST - 1 + Work.players);
    CheckRadioGroup(RADIO_STANDARD, RADIO_WRAP, Work.ruleRadio);
    Sys->CheckControl(BOX_NO_JOKER, Work.noJoker);
    CheckRadioGroup(RADIO_SOUND_OFF, RADIO_SOUND_ON, Work.soundOn ? RADIO_SOUND_ON : RADIO_SOUND_OFF);
    for (int k = 0; k < SOUND_SWITCHES; k++) Sys->CheckControl(BOX_SOUND_FIRST + k, Work.sounds[k]);
    Sys->CheckControl(BOX_OPPONENTS, Work.opponents);
}

static void FillWorkingCopy()
{
    Work.level = Settings.Level;
    Work.speed = Settings.Speed;
    Work.players = Settings.LastPlayerSetting;
    Work.noJoker = Settings.Rules > RULES_WRAP;
    // Undoes the sum in ApplyWorkingCopy: rules 1 and 2 give radios 39 and 40, and rules 3 and 4,
    // the same pair without jokers, give 39 and 40 again with noJoker set.
    Work.ruleRadio = (Work.noJoker ? Settings.Rules - 2 : Settings.Rules) + 38;
    Work.soundOn = Settings.SoundOn;
    for (int k = 0; k < SOUND_SWITCHES; k++) Work.sounds[k] = *SoundSwitch(&Settings, k);
    memcpy(Work.names, PlayerNames, NAME_BYTES);
    // Any flag other than '0' counts as on.
    Work.opponents = Work.names[NAME_FLAG_BYTE] != '0';
}

// While a game is in progress only speed and sound can change.
static void LockGameChoices()
{
    DisableItems(LEVEL_BEGINNER, LEVEL_MASTER);
    DisableItems(RADIO_TIME_FIRST, RADIO_TIME_OTHER);
    EnableItem(EDIT_TIME, 0);
    DisableItems(RADIO_PLAYERS_FIRST, RADIO_PLAYERS_LAST);
    // The range 39 to 41 takes in both rule radios and the joker box.
    DisableItems(RADIO_STANDARD, BOX_NO_JOKER);
    EnableItem(BOX_OPPONENTS, 0);
    DisableItems(EDIT_NAME_FIRST, EDIT_NAME_LAST);
}

static void OpenSettings()
{
    FillWorkingCopy();
    OpenTime();
    if (GameState > 0) LockGameChoices();
    for (int seat = 0; seat < NUM_SEATS; seat++) {
        if (seat > Work.players) {
            Sys->SetControlText(EDIT_NAME_FIRST + seat, "");
        } else if (seat > 0 && WorkName(seat)[0] == ' ') {
            // A field that starts with a blank has no name, so the computer's name is stored and
            // shown. Seat 0 is left out and shows what it has.
            SetWorkName(seat, ComputerSeatName(seat));
            Sys->SetControlText(EDIT_NAME_FIRST + seat, ComputerSeatName(seat));
        } else {
            ShowNameEdit(seat, NAME_FIELD);
        }
    }
    // Called just when the box is on: the other branch of RefreshNameEdits enables the name edits,
    // which would undo LockGameChoices during a game.
    if (Work.opponents) RefreshNameEdits();
    ShowWorkingChecks();
}

static void ReadNameEdit(int seat)
{
    char name[NAME_FIELD * 4];
    Sys->ControlText(EDIT_NAME_FIRST + seat, name, sizeof name);
    if (name[0] != 0) SetWorkName(seat, name);  // an emptied edit keeps the stored name
}

static void ApplyWorkingCopy()
{
    Settings.Level = Work.level;
    TurnTimeLimit = WorkTime;
    Settings.ExpertTimeLimit = WorkTime;
    Settings.Speed = Work.speed;
    Settings.LastPlayerSetting = Work.players;
    // The joker box moves the rule up by two: radio 40 gives 40 - 38 = 2 with jokers and 40 - 36 =
    // 4 without.
    Settings.Rules = Work.ruleRadio - (Work.noJoker ? 36 : 38);
    // Derived from the rules, so it has to follow the line that sets them.
    WrapAllowed = RulesAllowWrap(Settings.Rules);
    Settings.SoundOn = Work.soundOn;
    for (int k = 0; k < SOUND_SWITCHES; k++) *SoundSwitch(&Settings, k) = Work.sounds[k];
    ComputerOpponents = Work.opponents;
    for (int seat = 0; seat <= Work.players; seat++) {
        if (Work.opponents) {
            // A computer seat holds its own number and a person's seat holds 0, so seat 0 comes
            // out as a person here.
            IsComputer[seat] = seat;
            if (seat > 0) SetWorkName(seat, ComputerSeatName(seat));
        } else {
            IsComputer[seat] = IsComputerName(WorkName(seat)) ? seat : 0;
        }
        // Four leading blanks count as no name, and the computer takes the seat; for seat 0 the
        // value stored is still 0.
        if (memcmp(WorkName(seat), "    ", 4) == 0) {
            IsComputer[seat] = seat;
            if (seat > 0) SetWorkName(seat, ComputerSeatName(seat));
        }
    }
    // Copied last, after the loop has filled in the computer names; the flag byte goes with them.
    memcpy(PlayerNames, Work.names, NAME_BYTES);
}

// Changes the working copy according to the control's id range, then redraws the checks. The
// buttons return early, since the dialog is closed by then.
static void SettingsCommand(int id)
{
    if (id >= LEVEL_BEGINNER && id <= LEVEL_MASTER) Work.level = id;  // the radios carry the levels' numbers
    else if (id >= SPEED_FAST && id <= SPEED_VERY_SLOW) Work.speed = id;
    else if (id == RADIO_STANDARD || id == RADIO_WRAP) Work.ruleRadio = id;
    else if (id == RADIO_SOUND_OFF || id == RADIO_SOUND_ON) Work.soundOn = id == RADIO_SOUND_ON;
    else if (id == BOX_NO_JOKER) Work.noJoker = !Work.noJoker;
    else if (id >= BOX_SOUND_FIRST && id <= BOX_SOUND_LAST) Work.sounds[id - BOX_SOUND_FIRST] ^= 1;
    else if (id >= RADIO_PLAYERS_FIRST && id <= RADIO_PLAYERS_LAST) {
        // Radio 38, four players, gives 3, the number of the last seat.
        Work.players = id - RADIO_PLAYERS_FIRST + 1;
        RefreshNameEdits();
    } else if (id == BOX_OPPONENTS) {
        Work.opponents = !Work.opponents;
        RefreshNameEdits();
    } else if (id >= EDIT_NAME_FIRST && id <= EDIT_NAME_LAST) {
        ReadNameEdit(id - EDIT_NAME_FIRST);
    } else if (id == BUTTON_OK || id == BUTTON_SAVE_SETTINGS) {
        ApplyWorkingCopy();
        // Saving comes after applying, when the new values are already in the game's globals.
        if (id == BUTTON_SAVE_SETTINGS) SaveGame(SAVE_PREFERENCES);
        Sys->CloseDialog(id);
        return;
    } else if (id == BUTTON_CANCEL) {
        Sys->CloseDialog(BUTTON_CANCEL);
        return;
    } else {
        TimeCommand(id);
    }
    ShowWorkingChecks();
}

static void SettingsProc(int event, int controlId, int, int)
{
    if (event == DIALOG_INIT)
        OpenSettings();
    else if (event == DIALOG_COMMAND)
        SettingsCommand(controlId);
}

void SettingsDialog() { RunModal(&SETTINGS_DIALOG, SettingsProc); }

// ---- Dialog 411: the results ---------------------------------------------------------------------------

enum { RESULTS_SIZE = 300, BANNER_WIDTH = 290, BANNER_HEIGHT = 35, BANNER_TEXT_TOP = 99, HEADS_TOP = 140 };
enum { BLACK_TEXT = 0x000000, WHITE_TEXT = 0xFFFFFF, GOLD_TEXT = 0xFFD646, SHADOW_TEXT = 0x14326E, HEAD_TEXT = 0x283250 };

// On the banner, who won (or the heading), in white or gold over a dark blue shadow; the column heads.
static void WriteResultsWords()
{
    // Any state other than the two finished ones gets the neutral heading. PaintResultsPicture
    // tests the same states for the banner, so the two must agree.
    int words = GameState == GAME_COMPUTER_WON ? TEXT_RESULTS_LOST : GameState == GAME_HUMAN_WON ? TEXT_RESULTS_WON
                                                                                                : TEXT_RESULTS_HEADING;
    int ink = GameState == GAME_HUMAN_WON ? GOLD_TEXT : WHITE_TEXT;
    // The shadow is drawn first, one pixel to the right and down, so that the coloured words lie
    // on top.
    WriteCentredText(1, BANNER_TEXT_TOP + 1, BANNER_WIDTH, words, FONT_PICTURE_BANNER, SHADOW_TEXT);
    WriteCentredText(0, BANNER_TEXT_TOP, BANNER_WIDTH, words, FONT_PICTURE_BANNER, ink);
    Sys->WriteText(29, HEADS_TOP, StringText(TEXT_RESULTS_PLAYER), FONT_PICTURE_HEAD, HEAD_TEXT);
    Sys->WriteText(130, HEADS_TOP, StringText(TEXT_RESULTS_WINS), FONT_PICTURE_HEAD, HEAD_TEXT);
    Sys->WriteText(200, HEADS_TOP, StringText(TEXT_RESULTS_PENALTY), FONT_PICTURE_HEAD, HEAD_TEXT);
}

// Draws from back to front: the window colour, logo and table, then the banner, whose area (92 to
// 127) covers the top of the table (from 93), and the words last.
static void PaintResultsPicture()
{
    Rect client = {0, 0, RESULTS_SIZE, RESULTS_SIZE};
    Sys->FillArea(&client, COLOUR_WINDOW);
    Rect logo = {10, 10, 10 + 290, 10 + 50};
    Sys->DrawPicture(PICTURE_ABOUT, 305, 0, &logo, nullptr, 0);
    Rect table = {0, 93, 310, 93 + 168};
    Sys->DrawPicture(PICTURE_ABOUT, 0, 124, &table, nullptr, 0);
    int bannerRow = GameState == GAME_COMPUTER_WON ? 53 : GameState == GAME_HUMAN_WON ? 89 : 122;
    Rect banner = {0, 92, BANNER_WIDTH, 92 + BANNER_HEIGHT};
    Sys->DrawPicture(PICTURE_ABOUT, 0, bannerRow, &banner, nullptr, 0);
    WriteResultsWords();
}

static void PaintResults()
{
    PaintResultsPicture();
    for (int seat = 0; seat <= LastPlayer; seat++) {
        // Rows are 19 pixels apart: seat 0 at 166, seat 3 at 223.
        int y = 166 + 19 * seat;
        char text[NAME_FIELD + 1];
        ShownName(PlayerNames + NAME_FIELD * seat, NAME_FIELD, text, sizeof text);
        Sys->WriteText(29, y, text, FONT_STATUS, BLACK_TEXT);
        // The name has been drawn by now, so its buffer is used again for the two numbers, padded
        // to five characters.
        snprintf(text, sizeof text, "%5d", GamesWon[seat]);
        Sys->WriteText(136, y, text, FONT_CLOCK, BLACK_TEXT);
        snprintf(text, sizeof text, "%5d", PenaltyPoints[seat]);
        Sys->WriteText(206, y, text, FONT_CLOCK, BLACK_TEXT);
    }
}

static void ResultsProc(int event, int controlId, int, int)
{
    if (event == DIALOG_INIT)
        Sys->FocusControl(BUTTON_OK);
    else if (event == DIALOG_PAINT)
        PaintResults();
    else if (event == DIALOG_COMMAND)
        CloseOnButton(controlId);
}

void ResultsDialog() { RunModal(&RESULTS_DIALOG, ResultsProc); }

// Returns the working state to zero, as at program start. The dialogs load it again when they
// open.
void ResetSettingsDialogs()
{
    WorkTime = 0;
    TimedLevel = 0;
    Work = WorkingSettings{};
}
