// commands_test.cpp — the menu commands and the enabled and checked state the menu shows.
#include "board_fixture.h"
#include "ids/ids.h"
#include "model/board_writer.h"
#include "model/game_state.h"
#include "model/tile_pool.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "storage/fatal_stop.h"
#include "storage/game_file.h"
#include "turns/commands.h"
#include "turns/game_phase.h"
#include "turns/level.h"
#include "view/clock.h"
#include "view/draw.h"
#include "view/menu_marks.h"
#include "view/resources.h"
#include "view/selection.h"
#include "view/waits.h"

#include <gtest/gtest.h>
#include <ctype.h>
#include <map>
#include <string.h>
#include <algorithm>
#include <iterator>

// Start-up's command state: every command enabled, then the defaults applied.
static void StartCommands()
{
    NewFixture();
    // InitDefaults() grays single commands, so all must be enabled before it runs for the state to
    // be the one at start-up.
    for (int id = 1; id < COMMAND_IDS; id++) CommandState[id] = COMMAND_ENABLED;
    UnsavedChanges = 0;
    InitDefaults();
    // Building the menu shows every item enabled and unchecked, so the command state is applied
    // after it, not before.
    Sys->BuildMenu(MENU_ENTRIES, MENU_ENTRY_COUNT);
    ApplyMenuState();
}

static bool Enabled(int id) { return (CommandState[id] & COMMAND_ENABLED) != 0; }
// The check is read as a threshold, so the answer is the same whether or not the enabled bit is
// set along with it.
static bool Checked(int id) { return CommandState[id] >= COMMAND_CHECKED; }

// The menu the window shows agrees with the command state for every command id.
static void ExpectMenuShowsState()
{
    for (int id = 1; id < COMMAND_IDS; id++) {
        if (id == 27) continue;  // no command has this id
        EXPECT_EQ(Recorded.menuEnabled[id], Enabled(id) ? 1 : 0) << "enabled state of " << id;
        EXPECT_EQ(Recorded.menuChecked[id], Checked(id) ? 1 : 0) << "checked state of " << id;
    }
}

TEST(MenuTable, HoldsEveryCommandOnceWithItsAcceleratorShown)
{
    // Indexed by command id, so the ids in the menu table have to stay below 400.
    int seen[400] = {};
    int popups = 0;
    for (int i = 0; i < MENU_ENTRY_COUNT; i++) {
        const MenuEntry &e = MENU_ENTRIES[i];
        if (e.kind == MENU_POPUP) popups++;
        if (e.kind != MENU_ITEM) continue;
        seen[e.id]++;
        // An entry's text and its accelerator's name are divided by a tab. The part behind it has
        // to agree with the key code in the table: an entry with accelerator 'S' must end in
        // "Ctrl+S", and one without an accelerator must have no tab at all.
        const char *tab = strchr(e.text, '\t');
        if (e.accelerator == KEY_F1) {
            ASSERT_NE(tab, nullptr) << e.text;
            EXPECT_EQ(std::string(tab + 1), "F1");
        } else if (e.accelerator) {
            ASSERT_NE(tab, nullptr) << e.text;
            ASSERT_TRUE(e.accelerator >= 'A' && e.accelerator <= 'Z') << e.text;
            EXPECT_EQ(std::string(tab + 1), std::string("Ctrl+") + (char)e.accelerator);
        } else {
            EXPECT_EQ(tab, nullptr) << e.text;
        }
    }
    EXPECT_EQ(popups, 5);
    // The ids run without a break from CMD_NEW_GAME to CMD_LANDSCAPE except for 27, so a command
    // left out of the menu or entered twice shows up here by its number.
    for (int id = CMD_NEW_GAME; id <= CMD_LANDSCAPE; id++)
        EXPECT_EQ(seen[id], id == 27 ? 0 : 1) << "command " << id;
    EXPECT_EQ(seen[CMD_ABOUT], 1);
    EXPECT_EQ(seen[CMD_RULES], 1);
}

// The letter after '&' in an entry's text (a whole UTF-8 character, ASCII upper-cased), or "".
static std::string Mnemonic(const char *text)
{
    const char *mark = strchr(text, '&');
    if (!mark || mark[1] == 0 || mark[1] == '\t') return "";
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so the letter grows until the next
    // byte is not one: "&M" gives one byte, "&Ä" gives two.
    int n = 1;
    while (((unsigned char)mark[1 + n] & 0xC0) == 0x80) n++;
    std::string letter(mark + 1, n);
    // toupper() handles single bytes only, so a letter of several bytes is compared just as it is
    // written.
    if (n == 1) letter[0] = (char)toupper((unsigned char)letter[0]);
    return letter;
}

// Every entry, pull-downs and submenus included, can be reached by a letter of its own: none without
// one, and no two in the menu bar, in one pull-down or in one submenu with the same letter.
TEST(MenuTable, EveryEntryHasAMnemonicOfItsOwnInItsPullDown)
{
    // Three scopes, since a letter need only be unique among the entries open together. `bar`
    // lasts for the whole table, `pullDown` until the next pop-up and `submenu` until the next
    // submenu.
    std::map<std::string, std::string> bar, pullDown, submenu;
    bool inSubmenu = false;
    for (int i = 0; i < MENU_ENTRY_COUNT; i++) {
        const MenuEntry &e = MENU_ENTRIES[i];
        if (e.kind == MENU_SEPARATOR) continue;
        if (e.kind == MENU_SUBMENU_END) {
            // `pullDown` is not cleared here: entries after the submenu share their pull-down with
            // those before it.
            inSubmenu = false;
            continue;
        }
        std::string letter = Mnemonic(e.text);
        EXPECT_NE(letter, "") << e.text;
        // The entry that opens a submenu is itself filed under `pullDown`, because `inSubmenu` is
        // set only after its letter has been stored.
        std::map<std::string, std::string> &among = e.kind == MENU_POPUP ? bar : inSubmenu ? submenu : pullDown;
        EXPECT_EQ(among.count(letter), 0u) << e.text << " shares its letter with " << among[letter];
        among[letter] = e.text;
        if (e.kind == MENU_POPUP) pullDown.clear();
        if (e.kind == MENU_SUBMENU) {
            inSubmenu = true;
            submenu.clear();
        }
    }
}

TEST(MenuTable, SeparatorsStandAfterTheirItems)
{
    const int after[] = {CMD_DEMONSTRATION, CMD_SAVE_AS, CMD_CONTINUE, CMD_MASTER, CMD_SETTINGS,
                         CMD_SORT_NUMBER, CMD_HELP, CMD_TIDY};
    int separators = 0;
    for (int i = 0; i < MENU_ENTRY_COUNT; i++) {
        if (MENU_ENTRIES[i].kind != MENU_SEPARATOR) continue;
        separators++;
        // Guards the look at the entry before: a separator may not open the table.
        ASSERT_GT(i, 0);
        int before = MENU_ENTRIES[i - 1].id;
        EXPECT_NE(std::find(std::begin(after), std::end(after), before), std::end(after)) << before;
    }
    // Each separator has followed a listed item, and an item stands in the menu once, so an equal
    // count means that none of the listed places lacks its separator.
    EXPECT_EQ(separators, (int)(sizeof after / sizeof after[0]));
}

TEST(Commands, DefaultsGraySaveHelpContinueAndComputerTiles)
{
    StartCommands();
    EXPECT_FALSE(Enabled(CMD_SAVE));
    EXPECT_FALSE(Enabled(CMD_HELP));
    EXPECT_FALSE(Enabled(CMD_CONTINUE));
    EXPECT_FALSE(Enabled(CMD_SHOW_COMPUTER_TILES));
    EXPECT_TRUE(Enabled(CMD_OPEN));
    // InitDefaults() is expected to choose level, speed and sound and to set their checks too,
    // with the step delay and time limit that belong to them.
    EXPECT_TRUE(Checked(CMD_NORMAL));
    EXPECT_TRUE(Checked(CMD_SPEED_NORMAL));
    EXPECT_TRUE(Checked(CMD_SOUND));
    EXPECT_EQ(StepDelay, 20);
    EXPECT_EQ(TurnTimeLimit, NO_TIME_LIMIT);
    ExpectMenuShowsState();
}

TEST(Commands, LeavingBeginnerHidesComputerTilesAndComingBackDoesNotShowThem)
{
    StartCommands();
    DoCommand(CMD_BEGINNER);
    EXPECT_TRUE(Enabled(CMD_SHOW_COMPUTER_TILES));
    EXPECT_TRUE(Enabled(CMD_HELP));
    EXPECT_TRUE(Checked(CMD_BEGINNER));
    EXPECT_FALSE(Checked(CMD_NORMAL));
    // Switched on here so that leaving the level has something to undo: the setting, the check and
    // the enabled state must all go back.
    DoCommand(CMD_SHOW_COMPUTER_TILES);
    EXPECT_EQ(Settings.ShowComputerTiles, 1);
    EXPECT_TRUE(Checked(CMD_SHOW_COMPUTER_TILES));

    DoCommand(CMD_NORMAL);
    EXPECT_EQ(Settings.ShowComputerTiles, 0);
    EXPECT_FALSE(Enabled(CMD_SHOW_COMPUTER_TILES));
    EXPECT_FALSE(Checked(CMD_SHOW_COMPUTER_TILES));
    EXPECT_FALSE(Enabled(CMD_HELP));

    // Coming back enables the command again but must not bring back the old choice.
    DoCommand(CMD_BEGINNER);
    EXPECT_EQ(Settings.ShowComputerTiles, 0);
    EXPECT_FALSE(Checked(CMD_SHOW_COMPUTER_TILES));
    ExpectMenuShowsState();
}

TEST(Commands, SpeedSetsTheStepDelayAndMovesTheCheck)
{
    struct Case { int speed, demo, delay; };
    // A demonstration takes 10 off the delay of the same speed: fast goes from 10 to 0, very slow
    // from 40 to 30.
    const Case cases[] = {
        {CMD_SPEED_FAST, 0, 10}, {CMD_SPEED_SLOW, 0, 30}, {CMD_SPEED_VERY_SLOW, 0, 40},
        {CMD_SPEED_FAST, 1, 0}, {CMD_SPEED_VERY_SLOW, 1, 30},
    };
    for (const Case &c : cases) {
        StartCommands();
        // Set between the start and the command, because the delay is worked out from DemoMode
        // when the speed is chosen.
        DemoMode = c.demo;
        DoCommand(c.speed);
        EXPECT_EQ(StepDelay, c.delay) << c.speed << " demo " << c.demo;
        // The setting holds the command id itself, so the menu check and the stored speed are
        // compared with the same number.
        EXPECT_EQ(Settings.Speed, c.speed);
        EXPECT_TRUE(Checked(c.speed));
        EXPECT_FALSE(Checked(CMD_SPEED_NORMAL));
        // A demonstration keeps the file and tool commands locked.
        EXPECT_EQ(Enabled(CMD_SORT_COLOUR), !c.demo);
        EXPECT_EQ(Enabled(CMD_NEW_GAME), !c.demo);
        ExpectMenuShowsState();
    }
}

TEST(Commands, ExpertLevelTakesTheExpertTimeLimit)
{
    StartCommands();
    // A value given by the test, so that the limit must have been read from the setting. It takes
    // effect only when a level is applied.
    Settings.ExpertTimeLimit = 120;
    ApplyLevel(LEVEL_EXPERT);
    EXPECT_EQ(TurnTimeLimit, 120);
    EXPECT_TRUE(Checked(CMD_EXPERT));
    EXPECT_FALSE(Checked(CMD_NORMAL));
    // Going back to a level without a limit must clear the 120 seconds again.
    ApplyLevel(LEVEL_NORMAL);
    EXPECT_EQ(TurnTimeLimit, NO_TIME_LIMIT);
}

TEST(Commands, MasterStandsAfterExpertAndTakesItsTimeLimit)
{
    int expert = -1, master = -1;
    for (int i = 0; i < MENU_ENTRY_COUNT; i++) {
        if (MENU_ENTRIES[i].id == CMD_EXPERT) expert = i;
        if (MENU_ENTRIES[i].id == CMD_MASTER) master = i;
    }
    // Compared by place in the table, which is the order in which the menu shows the entries.
    EXPECT_EQ(master, expert + 1);
    EXPECT_STREQ(MENU_ENTRIES[master].text, "&Mästare");

    StartCommands();
    Settings.ExpertTimeLimit = 180;
    DoCommand(CMD_MASTER);
    EXPECT_EQ(Settings.Level, LEVEL_MASTER);
    EXPECT_EQ(TurnTimeLimit, 180);
    EXPECT_TRUE(Checked(CMD_MASTER));
    EXPECT_FALSE(Checked(CMD_EXPERT));
    EXPECT_FALSE(Checked(CMD_SETTINGS));  // the level's number is not the settings command's
    EXPECT_FALSE(Enabled(CMD_HELP));      // help from the computer stays Nybörjare's
    ExpectMenuShowsState();
    DoCommand(CMD_NORMAL);
    EXPECT_FALSE(Checked(CMD_MASTER));
    EXPECT_TRUE(Checked(CMD_NORMAL));
    EXPECT_EQ(TurnTimeLimit, NO_TIME_LIMIT);
}

TEST(Commands, UnlockingKeepsSaveGrayedWithoutChangesAndOpenGrayedInDemonstration)
{
    struct Case { int unsaved, demo, level; };
    // The first two cases differ only in unsaved changes, which decide Save. The third has a
    // demonstration at beginner level: Open stays gray while Save and Help come back.
    const Case cases[] = {{0, 0, LEVEL_NORMAL}, {1, 0, LEVEL_NORMAL}, {1, 1, LEVEL_BEGINNER}};
    for (const Case &c : cases) {
        StartCommands();
        // StartCommands() clears this flag and sets the default level, so the case's values go in
        // after it.
        UnsavedChanges = c.unsaved;
        DemoMode = c.demo;
        Settings.Level = c.level;
        LockCommands(1);
        for (int id = CMD_NEW_GAME; id <= CMD_PAUSE; id++) EXPECT_FALSE(Enabled(id)) << id;
        for (int id = CMD_SORT_COLOUR; id <= CMD_RESULTS; id++) EXPECT_FALSE(Enabled(id)) << id;
        // Quit is outside the lock, so the player can leave while the computer plays.
        EXPECT_TRUE(Enabled(CMD_QUIT));
        // Unlocking may not simply enable everything: Open, Save and Help each depend on a
        // condition that has to be looked at again.
        LockCommands(0);
        EXPECT_TRUE(Enabled(CMD_NEW_GAME));
        EXPECT_EQ(Enabled(CMD_OPEN), !c.demo);
        EXPECT_EQ(Enabled(CMD_SAVE), c.unsaved == 1);
        EXPECT_EQ(Enabled(CMD_HELP), c.level == LEVEL_BEGINNER);
        EXPECT_TRUE(Enabled(CMD_TIDY));
        ExpectMenuShowsState();
    }
}

TEST(Commands, OptionsGroupLeavesTheLevelsGrayedOnceTheGameHasStarted)
{
    StartCommands();
    // The first argument names a group and the id is 0; for a single command it is the other way
    // round, with group 0.
    EnableCommand(COMMANDS_OPTIONS, 0, 0);
    for (int id = CMD_BEGINNER; id <= CMD_SHOW_COMPUTER_TILES; id++) EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(CMD_SOUND));
    GameState = GAME_STARTED;
    // Enabling the group now has to pass over the levels, while Settings in the same group comes
    // back. The computer's tiles stay gray because the level is still normal.
    EnableCommand(COMMANDS_OPTIONS, 0, 1);
    EXPECT_FALSE(Enabled(CMD_BEGINNER));
    EXPECT_FALSE(Enabled(CMD_EXPERT));
    EXPECT_FALSE(Enabled(CMD_MASTER));
    EXPECT_TRUE(Enabled(CMD_SETTINGS));
    EXPECT_FALSE(Enabled(CMD_SHOW_COMPUTER_TILES));
    // A game dealt but not started leaves the levels open, and with beginner level no exception is
    // left in the group.
    GameState = GAME_DEALT;
    Settings.Level = LEVEL_BEGINNER;
    EnableCommand(COMMANDS_OPTIONS, 0, 1);
    for (int id = CMD_BEGINNER; id <= CMD_SHOW_COMPUTER_TILES; id++) EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(CMD_MASTER));
}

TEST(Commands, ToolsGroupSetsEveryToolAndIdsOutsideTheTableAreIgnored)
{
    StartCommands();
    EnableCommand(COMMANDS_TOOLS, 0, 0);
    for (int id = CMD_SORT_COLOUR; id <= CMD_RESULTS; id++) EXPECT_FALSE(Enabled(id)) << id;
    EnableCommand(COMMANDS_TOOLS, 0, 1);
    for (int id = CMD_SORT_COLOUR; id <= CMD_RESULTS; id++) EXPECT_TRUE(Enabled(id)) << id;
    int before[COMMAND_IDS];
    memcpy(before, CommandState, sizeof before);
    // Three ids that must not touch the table: a command that has no state in it, a negative id,
    // and COMMAND_IDS, the first index past the end. Comparing the whole array also catches a
    // write to a neighbouring entry.
    EnableCommand(0, CMD_ABOUT, 0);
    CheckCommand(-3, 1);
    CheckCommand(COMMAND_IDS, 1);
    EXPECT_EQ(memcmp(before, CommandState, sizeof before), 0);
}

TEST(Commands, RefreshMenuAppliesOnlyTheOpeningPullDown)
{
    StartCommands();
    Sys->BuildMenu(MENU_ENTRIES, MENU_ENTRY_COUNT);  // everything enabled and unchecked again
    // Set to the watch so that the arrow below can only come from RefreshMenu().
    Recorded.cursor = CURSOR_WATCH;
    RefreshMenu(1);
    EXPECT_EQ(Recorded.cursor, CURSOR_ARROW);
    EXPECT_EQ(Recorded.menuChecked[CMD_NORMAL], 1);
    EXPECT_EQ(Recorded.menuEnabled[CMD_SHOW_COMPUTER_TILES], 0);
    EXPECT_EQ(Recorded.menuChecked[CMD_SOUND], 1);
    EXPECT_EQ(Recorded.menuEnabled[CMD_SAVE], 1);        // pull-down 0 not refreshed yet
    EXPECT_EQ(Recorded.menuChecked[CMD_SPEED_NORMAL], 0);  // nor pull-down 2
    // With the menu freshly built, Save and Continue turn gray only through this call, which shows
    // that the state itself was right all along.
    RefreshMenu(0);
    EXPECT_EQ(Recorded.menuEnabled[CMD_SAVE], 0);
    EXPECT_EQ(Recorded.menuEnabled[CMD_CONTINUE], 0);
    RefreshMenu(4);  // the help pull-down has nothing to refresh
    Sys->BuildMenu(MENU_ENTRIES, MENU_ENTRY_COUNT);
    ApplyMenuState();
    ExpectMenuShowsState();
}

TEST(Commands, RestoreTableBringsBackTableAndRackOfTheTurnStart)
{
    StartCommands();
    LayRow(0, 1, "b1 b2 b3");
    LayRack("r5 r6 r7 g9");
    // The snapshot is filled by hand: these cells take in both the table and the shown rack as
    // they stand before the player's moves.
    for (int cell = 1; cell < RACK_END; cell++) TableSnapshot[cell] = Board[cell];
    // The player laid r5 r6 r7 and moved b3 away.
    LayRow(2, 4, "r5 r6 r7", 1);
    // Laying "." empties the cell and clears its mark, which takes b3 off the row before it is
    // laid again on row 4.
    LayRow(0, 3, ".");
    LayRow(4, 1, "b3", 1);
    LayRack("g9");
    DoCommand(CMD_RESTORE);
    EXPECT_EQ(TableRow(0), "b1 b2 b3");
    EXPECT_EQ(TableRow(2), "");
    EXPECT_EQ(TableRow(4), "");
    EXPECT_EQ(MarkRow(0), "0 0 0");
    // The rack comes back in its old cell order, with the three tiles that had been laid on the
    // table.
    EXPECT_EQ(RackText(), "r5 r6 r7 g9");
    for (int cell = 1; cell <= TABLE_CELLS; cell++) EXPECT_EQ(PlayMarks[cell], 0) << cell;
}

TEST(Commands, RestoreTableLeavesARearrangedRackAndAFinishedGameAlone)
{
    StartCommands();
    LayRow(0, 1, "b1 b2 b3");
    LayRack("r5 r6 r7");
    for (int cell = 1; cell < RACK_END; cell++) TableSnapshot[cell] = Board[cell];
    // The same three tiles in another order: nothing has been played, so Restore must keep the
    // player's sorting and not bring back the snapshot's.
    LayRack("r7 r6 r5");
    DoCommand(CMD_RESTORE);
    EXPECT_EQ(RackText(), "r7 r6 r5");

    // The snapshot does not have this row, so a Restore that ignored the finished game would take
    // it away.
    LayRow(1, 1, "g4 g5 g6", 1);
    GameState = GAME_HUMAN_WON;
    DoCommand(CMD_RESTORE);
    EXPECT_EQ(TableRow(1), "g4 g5 g6");
}

TEST(Commands, PauseLocksTheGameCommandsAndContinueGivesThemBack)
{
    StartCommands();
    // Without unsaved changes Save would be gray before the pause as well, and Continue could not
    // be seen to give it back.
    UnsavedChanges = 1;
    DoCommand(CMD_PAUSE);
    EXPECT_TRUE(Enabled(CMD_CONTINUE));
    for (int id : {CMD_NEW_GAME, CMD_OPEN, CMD_SAVE, CMD_PAUSE, CMD_BEGINNER, CMD_SETTINGS, CMD_SORT_COLOUR, CMD_RESULTS})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(CMD_QUIT));
    ExpectMenuShowsState();

    DoCommand(CMD_CONTINUE);
    EXPECT_FALSE(Enabled(CMD_CONTINUE));
    for (int id : {CMD_NEW_GAME, CMD_OPEN, CMD_SAVE, CMD_PAUSE, CMD_BEGINNER, CMD_SETTINGS, CMD_SORT_COLOUR})
        EXPECT_TRUE(Enabled(id)) << id;
    // Continue restores what the level allows, not all there is: at normal level Help stays gray.
    EXPECT_FALSE(Enabled(CMD_HELP));
    ExpectMenuShowsState();
}

// Paused, nothing ticks however long the pause lasts; Continue starts the clock again at the pace it
// had, the demonstration's quicker one included.
TEST(Commands, PauseStopsTheClockAndContinueStartsItAtItsPace)
{
    struct Case { int demo; int period; };
    for (Case c : {Case{0, CLOCK_PERIOD_MS}, Case{1, DEMO_CLOCK_MS}}) {
        StartCommands();
        DemoMode = c.demo;
        StartClock(c.period);
        DoCommand(CMD_PAUSE);
        // Ten simulated seconds, so a timer still running would have left a message in the queue.
        HeadlessAdvance(10000);
        Message m;
        EXPECT_EQ(Sys->FindMessage(&m, MSG_TIMER, MSG_TIMER, 0), 0) << "demonstration " << c.demo;
        DoCommand(CMD_CONTINUE);
        unsigned continued = HeadlessNow();
        ASSERT_EQ(Sys->WaitMessage(&m, MSG_TIMER, MSG_TIMER), 1);
        EXPECT_EQ(m.param, CLOCK_TIMER);
        // The first tick comes one whole period after Continue; no time from before the pause is
        // carried over.
        EXPECT_EQ(HeadlessNow() - continued, (unsigned)c.period) << "demonstration " << c.demo;
    }
}

TEST(Commands, ToolsThatNeedAValidTableRefuseAndLeaveTheTableAsItWas)
{
    for (int id : {CMD_DEMONSTRATION, CMD_HELP, CMD_TIDY, CMD_CHECK}) {
        StartCommands();
        // Two tiles are one short of a group, which makes the table invalid. The good row beside
        // it must come through untouched.
        LayRow(0, 1, "b1 b2", 1);
        LayRow(3, 5, "g4 g5 g6");
        DoCommand(id);
        EXPECT_EQ(Recorded.beeps, 1) << id;
        // The check reports on the very tiles it flashes, while the other three commands refuse
        // with a common message.
        const char *expected = id == CMD_CHECK ? "Dessa brickor utgör inte en godkänd grupp."
                                               : "Vissa brickor är inte i grupp om 3 eller fler. Gör klart dem först.";
        EXPECT_NE(strstr(StatusText, expected), nullptr) << id << ": " << StatusText;
        EXPECT_EQ(TableRow(0), "b1 b2") << id;  // the flashed tiles are shown plain again
        EXPECT_EQ(TableRow(3), ". . . . g4 g5 g6") << id;
        EXPECT_EQ(DemoMode, 0);
    }
}

TEST(Commands, ValidateAcceptsAValidTable)
{
    StartCommands();
    LayRow(3, 5, "g4 g5 g6");
    DoCommand(CMD_CHECK);
    EXPECT_EQ(Recorded.beeps, 0);
    EXPECT_NE(strstr(StatusText, "Alla grupper av brickor är godkända."), nullptr) << StatusText;
}

TEST(Commands, HelpAfterTheGameSaysTheGameIsOver)
{
    StartCommands();
    Settings.Level = LEVEL_BEGINNER;
    GameState = GAME_COMPUTER_WON;
    // Marked -1, so that the zeros below prove that Help cleared the marks even though the game is
    // over. MarkRow shows seven cells: four empty ones before the row and its three tiles.
    LayRow(3, 5, "g4 g5 g6", -1);
    DoCommand(CMD_HELP);
    EXPECT_NE(strstr(StatusText, "Spelet är slut."), nullptr) << StatusText;
    EXPECT_EQ(MarkRow(3), "0 0 0 0 0 0 0");  // asking for help forgets the others' marks
}

TEST(Commands, PlayedTilesFlashesTheMarkedTilesAndShowsThemPlainAgain)
{
    StartCommands();
    LayRow(1, 1, "r3 r4 r5", 1);
    LayRow(2, 1, "b7 g7 o7", -1);
    // Mark 0: these tiles lie on the table but were not played lately, so they take no part in the
    // flash.
    LayRow(4, 1, "b1 b2 b3", 0);
    unsigned start = HeadlessNow();
    int drawn = Recorded.pictures;
    DoCommand(CMD_PLAYED_TILES);
    // Each of the six marked tiles is drawn at least twice, 6 * 2 = 12. Other drawing may add to
    // that, so this is a lower bound.
    EXPECT_GE(Recorded.pictures - drawn, 12);  // six tiles highlighted and back
    EXPECT_GE(HeadlessNow() - start, 4000u);   // shown for the five-second wait
    EXPECT_EQ(TableRow(1), "r3 r4 r5");
    EXPECT_EQ(TableRow(2), "b7 g7 o7");
    EXPECT_NE(strstr(StatusText, "Din tur."), nullptr) << StatusText;

    // Started afresh, so that the only row on the table has mark 0.
    StartCommands();
    LayRow(4, 1, "b1 b2 b3", 0);
    start = HeadlessNow();
    DoCommand(CMD_PLAYED_TILES);
    EXPECT_EQ(HeadlessNow(), start);  // nothing was played: no wait
}

TEST(Commands, IdsWithoutACommandBeep)
{
    StartCommands();
    for (int id : {0, 27, 30, 305, 307, -1}) DoCommand(id);
    // Six ids and six beeps in all; a beep too few would mean that one of these ids was taken for
    // a command.
    EXPECT_EQ(Recorded.beeps, 6);
}

// The open dialog proposes the default name; cancelled, it leaves the game's own name, so a later
// Save writes nowhere it was not told to.
TEST(Commands, ACancelledOpenLeavesTheGamesFileName)
{
    // Run both for a game that has no file name yet and for one that has, since cancelling must
    // keep either.
    for (const char *name : {"", "/tmp/Semester.nub"}) {
        StartCommands();
        snprintf(CurrentFileName, sizeof CurrentFileName, "%s", name);
        // A null answer stands for the cancelled dialog.
        HeadlessAnswerFile(nullptr);
        DoCommand(CMD_OPEN);
        EXPECT_STREQ(CurrentFileName, name);
        EXPECT_STREQ(TriedFileName(), "Nubospel.nub");  // what the dialog proposed
        // Cancelling is not an error, so no message box may follow.
        EXPECT_EQ(Recorded.boxes, 0);
    }
}

TEST(Commands, QuitAsksToSaveOnlyWithUnsavedChanges)
{
    StartCommands();
    UnsavedChanges = 1;
    HeadlessAnswerBox(ANSWER_NO);
    DoCommand(CMD_QUIT);
    EXPECT_EQ(Recorded.boxes, 1);
    EXPECT_STREQ(Recorded.lastBoxText, "Vill du spara ditt spel?");
    // Answering No drops the changes, so the second Quit finds nothing to save and the box count
    // stays at 1.
    EXPECT_EQ(UnsavedChanges, 0);
    DoCommand(CMD_QUIT);
    EXPECT_EQ(Recorded.boxes, 1);
}

// The window goes before the goodbye sound, and after the save question, which it must show.
TEST(Commands, QuitTakesTheWindowOffBeforeTheGoodbyeSound)
{
    StartCommands();
    Settings.SoundOn = 1;
    UnsavedChanges = 1;
    HeadlessAnswerBox(ANSWER_NO);
    int wavesBefore = Recorded.waves;
    DoCommand(CMD_QUIT);
    EXPECT_EQ(Recorded.boxes, 1);
    // The window must be gone by the next wave to be played: with no waves before, that is number
    // 1. The count below shows that the goodbye sound was that one wave.
    EXPECT_EQ(Recorded.hiddenAtWave, 1 + wavesBefore);
    EXPECT_EQ(Recorded.waves, wavesBefore + 1);
    EXPECT_EQ(Recorded.lastWave, WAVE_QUIT);
}

TEST(Commands, NewGameLeavesTheDemonstrationAndDeals)
{
    StartCommands();
    DemoMode = 1;
    // Grays Open as a demonstration does, so that New Game has to enable it again.
    EnableCommand(0, CMD_OPEN, 0);
    SeedRandom(3);
    DoCommand(CMD_NEW_GAME);
    EXPECT_EQ(DemoMode, 0);
    EXPECT_TRUE(Enabled(CMD_OPEN));
    // Counted on the shown rack, which is the player's own after the deal.
    EXPECT_EQ(CountRackTiles(SHOWN_RACK), TILES_DEALT);
    EXPECT_EQ(GameState, GAME_DEALT);
    for (int id = CMD_BEGINNER; id <= CMD_EXPERT; id++) EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(CMD_MASTER));
}

TEST(Commands, HelpPlaysThePlayersRackOrSaysItFoundNothing)
{
    StartCommands();
    DoCommand(CMD_BEGINNER);
    // Two tiles cannot make a group and the table is empty, so there is nothing to find and the
    // rack has to stay as it was.
    LayRack("b1 g5");
    DoCommand(CMD_HELP);
    EXPECT_NE(strstr(StatusText, "Jag kan inte hitta en lösning."), nullptr) << StatusText;
    EXPECT_EQ(RackText(), "b1 g5");
    EXPECT_TRUE(Enabled(CMD_SORT_COLOUR));  // unlocked again

    StartCommands();
    DoCommand(CMD_BEGINNER);
    LayRack("r10 r11 r12 b1");
    DoCommand(CMD_HELP);
    EXPECT_EQ(RackText(), "b1");
    // Three tiles on the table and b1 in the rack: none was lost or doubled when Help played the
    // run.
    EXPECT_EQ(CountAllTiles(), 4);
    EXPECT_TRUE(Enabled(CMD_SORT_COLOUR));
    EXPECT_TRUE(Enabled(CMD_HELP));
}

// A tile picked up when a new game is dealt: its cell on the new rack is not picked, and a later drop
// has nothing to put down (it once wrote an empty rack cell onto the table).
TEST(Commands, NewGameForgetsTheTilePickedUpInTheOldOne)
{
    StartCommands();
    SeedRandom(3);
    DealNewGame();
    // A picked tile is its code negated on the board, with its cell kept in Selection. Both are
    // set here as a click would leave them.
    WriteBoardCell(SHOWN_RACK + 13, -Board[SHOWN_RACK + 13]);
    Selection = SHOWN_RACK + 13;
    DoCommand(CMD_NEW_GAME);
    EXPECT_EQ(Selection, 0);
    // No cell of the table or the rack may still hold a negated code, wherever the new deal put
    // its tiles.
    for (int cell = 1; cell < RACK_END; cell++) EXPECT_GE(Board[cell], 0) << cell;
}

// The demonstration plays the rack with its picked tile put back: with r13 picked up the computer
// once laid the set b13 g13 r13 around it, broke the table and stopped on message 10.
TEST(Commands, DemonstrationPutsThePickedTileBackBeforeTheComputerPlays)
{
    StartCommands();
    ApplyLevel(LEVEL_EXPERT);
    SeedRandom(3);
    DealNewGame();
    for (int cell = SHOWN_RACK; cell < RACK_END; cell++) WriteBoardCell(cell, EMPTY_RACK);
    // The picked r13 is the fourteenth tile and so lies in cell SHOWN_RACK + 13, the one that
    // Selection is given below.
    LayRack("b2 b6 b12 b13 g5 g6 g7 g9 g11 g11 g13 r3 r8 -r13");
    // The stored rack gets the plain codes; only the shown rack carries the highlight.
    for (int k = 0; k < RACK_CELLS; k++) WriteBoardCell(RackBase(0) + k, abs(Board[SHOWN_RACK + k]));
    Selection = SHOWN_RACK + 13;
    DoCommand(CMD_DEMONSTRATION);
    EXPECT_EQ(FatalExit, 0);
    EXPECT_EQ(Selection, 0);
    // The r13 in the set has no '-': it was put back before the computer looked at the rack, so it
    // was laid as an ordinary tile.
    EXPECT_EQ(TableGroups(), "g5 g6 g7 | b13 g13 r13");
}
