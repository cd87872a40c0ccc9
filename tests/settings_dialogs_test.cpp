// settings_dialogs_test.cpp — the settings, expert time-limit and results dialogs.
#include "board_fixture.h"
#include "ids/ids.h"
#include "model/game_state.h"
#include "platform/headless/headless.h"
#include "turns/commands.h"
#include "turns/level.h"
#include "turns/settings_dialogs.h"
#include "view/draw.h"
#include "view/menu_marks.h"

#include <gtest/gtest.h>
#include <string.h>
#include <filesystem>
#include <string>

// Queues a click rather than performing one: the tests script a whole visit first and then call
// the dialog function, which plays the actions in order. A visit left without a closing click
// still returns.
static void Click(int id) { HeadlessDialogAction(DIALOG_ACT_CLICK, id); }
// Queued like a click. The text replaces what the edit holds, so typing "45" over "120" gives 45
// and typing "" empties it.
static void Type(int id, const char *text) { HeadlessDialogAction(DIALOG_ACT_TYPE, id, text); }

// A name is a fixed-width field with no terminator, so the length is passed explicitly and the
// trailing blanks are part of the result. Compare it with Padded(), not with a bare literal.
static std::string Name(int seat) { return std::string(PlayerNames + NAME_FIELD * seat, NAME_FIELD); }
// A full field of blanks is appended before the cut, so a name of any length comes out exactly
// NAME_FIELD bytes wide.
static std::string Padded(const char *name) { return (name + std::string(NAME_FIELD, ' ')).substr(0, NAME_FIELD); }

// Has to run before any action is queued or setting changed, since it rebuilds the fixture and the
// defaults. The plain assignment to CommandState also drops old check marks, so a mark seen later
// was set by the command under test.
static void StartDialogs()
{
    NewFixture();
    for (int id = 1; id < COMMAND_IDS; id++) CommandState[id] = COMMAND_ENABLED;
    InitDefaults();
}

TEST(TimeLimitDialog, OpensOnTheRadioOfTheLimit)
{
    // Radios 31 to 34 stand for 60, 120, 180 and 240 seconds. Every other limit falls to 35, and
    // that includes the default of 300 as well as 90 and 30.
    struct Case { int limit, radio; };
    const Case cases[] = {{300, 35}, {120, 32}, {60, 31}, {240, 34}, {90, 35}, {30, 35}};
    for (const Case &c : cases) {
        StartDialogs();
        Settings.ExpertTimeLimit = c.limit;
        // Nothing is queued, so the dialog only opens and returns. Its controls can still be read
        // afterwards.
        TimeLimitDialog(LEVEL_EXPERT);
        EXPECT_EQ(Recorded.lastDialog, DIALOG_TIME_LIMIT);
        EXPECT_EQ(std::string(HeadlessControlText(48)), std::to_string(c.limit));
        // All five radios are looked at, so a second one left checked fails too.
        for (int id = 31; id <= 35; id++) EXPECT_EQ(HeadlessControlChecked(id), id == c.radio) << c.limit << " " << id;
    }
}

TEST(TimeLimitDialog, WelcomesToTheLevelItIsChosenFor)
{
    struct Case { int level; const char *welcome; };
    // Only the level's name differs between the two texts; the level is passed in and need not be
    // the one in Settings.
    const Case cases[] = {{LEVEL_EXPERT, "Välkommen till nivå Expert.\nVälj din tidsgräns."},
                          {LEVEL_MASTER, "Välkommen till nivå Mästare.\nVälj din tidsgräns."}};
    for (const Case &c : cases) {
        StartDialogs();
        TimeLimitDialog(c.level);
        EXPECT_STREQ(HeadlessControlText(30), c.welcome) << c.level;
    }
}

TEST(TimeLimitDialog, AppliesTheWorkingTimeOnlyOnOk)
{
    // Two visits make the same choice and differ only in the button that ends them: 2 cancels and
    // 1 accepts.
    StartDialogs();
    Click(33);
    Click(2);
    TimeLimitDialog(LEVEL_EXPERT);
    // 300 is the default limit, so the cancelled choice of 180 has left no trace.
    EXPECT_EQ(Settings.ExpertTimeLimit, 300);

    Click(33);
    Click(1);
    TimeLimitDialog(LEVEL_EXPERT);
    EXPECT_EQ(Settings.ExpertTimeLimit, 180);
    // OK must reach the limit of the running turn as well as the stored setting.
    EXPECT_EQ(TurnTimeLimit, 180);
}

TEST(TimeLimitDialog, AnEditThatIsNoNumberGoesBackToTheLastGoodValue)
{
    // Every refused text falls back to the 120 chosen by the radio, not to the default 300. A
    // number is taken whole or not at all: "12x" does not become 12 and "+7" does not become 7.
    // "99999" is refused although it is all digits.
    struct Case { const char *typed; int kept; };
    const Case cases[] = {
        {"45", 45}, {"abc", 120}, {"", 120}, {"-5", 120}, {"0", 120}, {"12x", 120}, {"99999", 120}, {"+7", 120},
    };
    for (const Case &c : cases) {
        StartDialogs();
        Click(32);  // two minutes; the edit's notification then moves the check to "Andra:"
        Type(48, c.typed);
        // OK is accepted even while the edit holds a bad text; the last good value is what gets
        // applied.
        Click(1);
        TimeLimitDialog(LEVEL_EXPERT);
        EXPECT_EQ(Settings.ExpertTimeLimit, c.kept) << c.typed;
        EXPECT_EQ(HeadlessControlChecked(35), 1) << c.typed;
        EXPECT_EQ(HeadlessControlChecked(32), 0) << c.typed;
        // The edit itself is rewritten, so the number shown and the number applied cannot differ.
        EXPECT_EQ(std::string(HeadlessControlText(48)), std::to_string(c.kept)) << c.typed;
    }
}

TEST(SettingsDialog, WithAGameInProgressOnlySpeedAndSoundChange)
{
    StartDialogs();
    // Set after StartDialogs() and before the dialog opens, because this state decides which
    // controls are disabled.
    GameState = GAME_STARTED;
    Click(9);    // disabled: ignored
    Click(38);
    Click(40);
    Click(70);
    Click(17);
    Click(50);
    // Clicked after 50 has turned the sound off as a whole: the switch for a single sound still
    // has to take effect then.
    Click(53);
    Click(1);
    SettingsDialog();
    for (int id : {9, 10, 11, 12, 31, 32, 33, 34, 35, 48, 36, 37, 38, 39, 40, 41, 70, 71, 72, 73, 74})
        EXPECT_EQ(HeadlessControlEnabled(id), 0) << id;
    for (int id : {15, 16, 17, 18, 50, 51, 52, 57, 1, 2, 6}) EXPECT_EQ(HeadlessControlEnabled(id), 1) << id;
    // This value and the three after it are the ones that the clicks on 9, 38, 40 and 70 would
    // have changed to beginner, 3, 2 and 0.
    EXPECT_EQ(Settings.Level, LEVEL_NORMAL);
    EXPECT_EQ(Settings.LastPlayerSetting, 1);
    EXPECT_EQ(Settings.Rules, RULES_STANDARD);
    EXPECT_EQ(ComputerOpponents, 1);
    EXPECT_EQ(Settings.Speed, SPEED_SLOW);
    EXPECT_EQ(Settings.SoundOn, 0);
    EXPECT_EQ(Settings.SoundLay, 0);
}

TEST(SettingsDialog, EachLevelHasItsRadioAndOpensOnIt)
{
    for (int level : {LEVEL_BEGINNER, LEVEL_NORMAL, LEVEL_EXPERT, LEVEL_MASTER}) {
        StartDialogs();
        // The level constants double as the control numbers of their radios, so renumbering either
        // one breaks the other.
        Click(level);
        Click(1);
        SettingsDialog();
        EXPECT_EQ(Settings.Level, level);
        // The second visit is cancelled without a choice, so the radio checked below can only come
        // from the stored level.
        Click(2);
        SettingsDialog();  // opened again, the dialog shows the level chosen
        for (int id = LEVEL_BEGINNER; id <= LEVEL_MASTER; id++) EXPECT_EQ(HeadlessControlChecked(id), id == level) << id;
    }
}

TEST(SettingsDialog, CancelLeavesEverythingAsItWas)
{
    StartDialogs();
    // The whole block is copied and later compared byte by byte, which covers settings that no
    // click here touches.
    SettingsBlock before = Settings;
    char names[NAME_BYTES];
    memcpy(names, PlayerNames, sizeof names);
    Click(9);
    Click(38);
    Click(70);
    Type(71, "Kalle");
    Click(41);
    Click(2);
    SettingsDialog();
    EXPECT_EQ(memcmp(&before, &Settings, sizeof before), 0);
    EXPECT_EQ(memcmp(names, PlayerNames, sizeof names), 0);
    // Checked on its own because it lives outside the settings block.
    EXPECT_EQ(ComputerOpponents, 1);
}

TEST(SettingsDialog, WrapAndNoJokerGiveRulesFour)
{
    struct Case { int radio, noJoker, rules; };
    // The number is 1, plus 1 for wrapping (radio 40), plus 2 for playing without jokers (box 41).
    // Radio 40 with the box gives 1 + 1 + 2 = 4. Wrapping is therefore allowed exactly for the
    // even numbers.
    const Case cases[] = {{39, 0, 1}, {40, 0, 2}, {39, 1, 3}, {40, 1, 4}};
    for (const Case &c : cases) {
        StartDialogs();
        Click(c.radio);
        // A click toggles the box, which starts unchecked, so it is clicked only for the cases
        // that want it.
        if (c.noJoker) Click(41);
        Click(1);
        SettingsDialog();
        EXPECT_EQ(Settings.Rules, c.rules);
        EXPECT_EQ(WrapAllowed, c.rules % 2 == 0);
        EXPECT_EQ(HeadlessControlChecked(c.radio), 1);
        // Picks the other radio of the pair, which must have lost its check.
        EXPECT_EQ(HeadlessControlChecked(c.radio == 39 ? 40 : 39), 0);
    }
}

TEST(SettingsDialog, ComputerOpponentsWithFourPlayersNameEverySeatNuboWithItsNumber)
{
    StartDialogs();
    // The flag is kept twice, as a character among the name bytes and as ComputerOpponents. Both
    // are turned off here so that the click on 70 turns the opponents on.
    PlayerNames[NAME_FLAG_BYTE] = '0';
    ComputerOpponents = 0;
    // Puts a person's name in seat 1, to prove that the computer's name replaces it.
    memcpy(PlayerNames + 20, "Lisa", 4);
    Click(38);
    Click(70);
    Click(1);
    SettingsDialog();
    for (int id = 72; id <= 74; id++) {
        // The name edit of a seat is control 71 + seat, so 72 belongs to seat 1 and 74 to seat 3.
        EXPECT_STREQ(HeadlessControlText(id), ComputerSeatName(id - 71)) << id;
        EXPECT_EQ(HeadlessControlEnabled(id), 0) << id;
    }
    EXPECT_EQ(HeadlessControlEnabled(71), 1);
    EXPECT_EQ(Settings.LastPlayerSetting, 3);
    EXPECT_EQ(ComputerOpponents, 1);
    EXPECT_EQ(PlayerNames[NAME_FLAG_BYTE], '1');
    for (int seat = 1; seat <= 3; seat++) {
        EXPECT_EQ(Name(seat), Padded(ComputerSeatName(seat))) << seat;
        // A computer's seat holds its own seat number, not just 1; a person's seat holds 0.
        EXPECT_EQ(IsComputer[seat], seat);
    }
    EXPECT_EQ(IsComputer[0], 0);
}

TEST(SettingsDialog, WithoutComputerOpponentsANameMakesASeatAPersonsOrTheComputers)
{
    StartDialogs();
    Click(37);  // three players
    // The opponents are on by default, so one click turns them off and makes the name edits
    // usable.
    Click(70);  // computer opponents off
    Type(71, "Anna");
    Type(73, "Eva");
    Click(1);
    SettingsDialog();
    EXPECT_STREQ(HeadlessControlText(73), "Eva");
    // With three players the last seat is 2, so the edit of seat 3 stays empty.
    EXPECT_STREQ(HeadlessControlText(74), "");
    EXPECT_EQ(HeadlessControlEnabled(73), 1);
    EXPECT_EQ(ComputerOpponents, 0);
    EXPECT_EQ(PlayerNames[NAME_FLAG_BYTE], '0');
    EXPECT_EQ(Name(0), Padded("Anna"));
    // Nothing was typed for seat 1, so the computer takes it and gets its usual name, even though
    // computer opponents are off.
    EXPECT_EQ(Name(1), Padded(ComputerSeatName(1)));
    EXPECT_EQ(Name(2), Padded("Eva"));
    EXPECT_EQ(IsComputer[0], 0);
    EXPECT_EQ(IsComputer[1], 1);
    EXPECT_EQ(IsComputer[2], 0);
}

TEST(SettingsDialog, NamesAreKeptTo19BytesAndAnEmptiedEditKeepsTheName)
{
    StartDialogs();
    Click(70);
    // 21 bytes long: the cut at 19 drops the final "on".
    Type(71, "Maximiliana Andersson");
    // "Jöns Pärsson-Lö" takes 18 bytes, as each "ö" and "ä" is two. The next "ö" would fill bytes
    // 19 and 20, so it is dropped whole instead of leaving half a character.
    Type(72, "Jöns Pärsson-Lööööö");  // the 19th byte falls inside "ö"
    // A second edit of the same control: the empty text must not wipe out the name just typed.
    Type(72, "");
    Click(1);
    SettingsDialog();
    EXPECT_EQ(Name(0), Padded("Maximiliana Anderss"));
    EXPECT_EQ(Name(1), Padded("Jöns Pärsson-Lö"));
    // The kept name still makes the seat a person's.
    EXPECT_EQ(IsComputer[1], 0);
}

// What the edits hand over is kept as printable text: a pasted newline or control character, or bytes
// that are no UTF-8, never reach a name (a saved game holding them would be refused).
TEST(SettingsDialog, ANameKeepsOnlyPrintableCharacters)
{
    StartDialogs();
    Click(70);
    // The newline is removed without a blank in its place, giving "AnnaBert".
    Type(71, "Anna\nBert");
    // The byte 0xff cannot occur in UTF-8 at all; the tab and the carriage return are control
    // characters. Only "Bo" is left.
    Type(72, "\tBo\xff\r");
    Click(1);
    SettingsDialog();
    EXPECT_EQ(Name(0), Padded("AnnaBert"));
    EXPECT_EQ(Name(1), Padded("Bo"));
}

TEST(SettingsDialog, OpeningShowsNamesUpToTheirFirstBlankAndTheComputersNamesForBlankSeats)
{
    StartDialogs();
    ComputerOpponents = 0;
    PlayerNames[NAME_FLAG_BYTE] = '0';
    // The setting holds the last seat, counted from 0: 2 means three players, which is radio 37
    // below, and leaves edit 74 empty.
    Settings.LastPlayerSetting = 2;
    // Copies the nine letters without a terminator, as the name fields have none. The blank inside
    // the name is what ends the text shown.
    memcpy(PlayerNames, "Anna Berg", 9);
    // Blanks the field of seat 1, which starts at byte 20.
    memset(PlayerNames + 20, ' ', 20);
    SettingsDialog();
    EXPECT_STREQ(HeadlessControlText(71), "Anna");
    EXPECT_STREQ(HeadlessControlText(72), ComputerSeatName(1));  // "Nubo 2"
    EXPECT_STREQ(HeadlessControlText(73), ComputerSeatName(2));
    EXPECT_STREQ(HeadlessControlText(74), "");
    EXPECT_EQ(HeadlessControlChecked(37), 1);
    EXPECT_EQ(HeadlessControlChecked(70), 0);
    EXPECT_EQ(HeadlessControlChecked(10), 1);
    EXPECT_EQ(HeadlessControlChecked(16), 1);
    EXPECT_EQ(HeadlessControlChecked(51), 1);
    EXPECT_EQ(HeadlessControlChecked(54), 0);  // the draw sound is off by default
    EXPECT_EQ(HeadlessControlChecked(52), 1);
}

TEST(SettingsDialog, SaveSettingsAppliesAndWritesThePreferenceFile)
{
    StartDialogs();
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "nubo_settings_dialog_test";
    // Removes what an earlier aborted run may have left, so an old file cannot pass for a new one.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // Must come before the dialog runs, or the file would be written to some other directory than
    // the one looked at.
    HeadlessSetConfigDir(dir.string().c_str());
    Click(15);
    // Button 6 alone applies the changes as well as saving them; no click on OK follows.
    Click(6);
    SettingsDialog();
    EXPECT_EQ(Settings.Speed, SPEED_FAST);
    // The exact size catches a file cut short. If there is no file, file_size throws and the test
    // fails.
    EXPECT_EQ(std::filesystem::file_size(dir / "NuboPref.bin"), 5852u);
    std::filesystem::remove_all(dir);
}

TEST(SettingsCommand, ChangingThePlayersDealsWithTheNewNumber)
{
    StartDialogs();
    GameState = GAME_DEALT;
    Click(38);
    Click(1);
    // The command opens the dialog itself, so the clicks are queued before it just as for a direct
    // call.
    DoCommand(CMD_SETTINGS);
    // LastPlayer is the highest seat in play, so four players give 3.
    EXPECT_EQ(LastPlayer, 3);
    for (int seat = 1; seat <= 3; seat++) EXPECT_EQ(CountRackTiles(RackBase(seat)), TILES_DEALT) << seat;
    // Enabled and checked are separate bits of one entry, hence the mask instead of a comparison.
    EXPECT_TRUE(CommandState[CMD_SPEED_NORMAL] & COMMAND_CHECKED);
    EXPECT_TRUE(CommandState[CMD_NORMAL] & COMMAND_CHECKED);
    EXPECT_TRUE(CommandState[CMD_SOUND] & COMMAND_CHECKED);
}

TEST(SettingsCommand, SwitchingJokersOffDealsAGameWithoutThem)
{
    StartDialogs();
    Click(41);
    Click(1);
    DoCommand(CMD_SETTINGS);
    EXPECT_EQ(Settings.Rules, RULES_NO_JOKERS);
    // Jokers are counted both on the board and in the pool, since the new deal may have put them
    // in either.
    int jokers = 0, tiles = CountAllTiles();
    for (int cell = 1; cell < BOARD_CELLS; cell++) jokers += Board[cell] == JOKER;
    for (int slot = 1; slot <= PoolCount; slot++) jokers += TilePool[slot] == JOKER;
    EXPECT_EQ(jokers, 0);
    // Without this total, a game that dealt no tiles at all would also pass with no jokers.
    EXPECT_EQ(tiles, TILE_SET_WITHOUT_JOKERS);
}

TEST(SettingsCommand, ChangingSpeedAndLevelMovesTheMenuChecks)
{
    StartDialogs();
    Click(9);
    Click(18);
    Click(1);
    DoCommand(CMD_SETTINGS);
    EXPECT_TRUE(CommandState[CMD_BEGINNER] & COMMAND_CHECKED);
    // The old mark has to go when the new one is set, so both ends of each move are checked.
    EXPECT_FALSE(CommandState[CMD_NORMAL] & COMMAND_CHECKED);
    EXPECT_TRUE(CommandState[CMD_SPEED_VERY_SLOW] & COMMAND_CHECKED);
    EXPECT_FALSE(CommandState[CMD_SPEED_NORMAL] & COMMAND_CHECKED);
    EXPECT_EQ(StepDelay, 40);
    // Moving the marks must leave the enabled bits of other commands alone.
    EXPECT_TRUE(CommandState[CMD_HELP] & COMMAND_ENABLED);
}

// The status line names the person on turn: a new name for that seat shows as the dialog closes,
// not only with the next text.
TEST(SettingsCommand, ANewNameForTheSeatOnTurnShowsOnTheStatusLineAtOnce)
{
    StartDialogs();
    GameState = GAME_DEALT;
    Type(71, "Åsa");
    Click(1);
    DoCommand(CMD_SETTINGS);
    // Puts the old name on the line first, so that the second visit has something to replace.
    ShowStatus(TEXT_YOUR_TURN, 0);
    ASSERT_STREQ(StatusText, "Åsa   Din tur.");
    Type(71, "Bo");
    Click(1);
    // Remembers how many texts were written before the command, so that only later ones are
    // counted.
    int texts = Recorded.texts;
    DoCommand(CMD_SETTINGS);
    EXPECT_STREQ(StatusText, "Bo   Din tur.");
    int written = 0;
    // The log is a ring: the running count is reduced by its size to find the slot.
    for (int i = texts; i < Recorded.texts; i++)
        written += std::string(Recorded.textLog[i % TEXT_LOG_SIZE].text) == "Bo   Din tur.";
    EXPECT_EQ(written, 1);  // written on the line, not only held
}

TEST(ResultsDialog, TheBannerFollowsTheOutcome)
{
    struct Case { int state, row; };
    // Only the two wins have a banner row of their own; a game still going on and a drawn one
    // share row 122.
    const Case cases[] = {{GAME_HUMAN_WON, 89}, {GAME_COMPUTER_WON, 53}, {GAME_STARTED, 122}, {GAME_DRAWN, 122}};
    for (const Case &c : cases) {
        StartDialogs();
        GameState = c.state;
        // The headless dialog draws when a paint is queued, and it is queued before the click that
        // closes the dialog.
        HeadlessDialogAction(DIALOG_ACT_PAINT, 0);
        Click(1);
        ResultsDialog();
        // Asserted, not just expected, because entries 1 and 2 of the log are read next.
        ASSERT_EQ(Recorded.pictures, 3);
        EXPECT_EQ(Recorded.drawLog[2].sy, c.row) << c.state;
        EXPECT_EQ(Recorded.drawLog[2].dst.top, 92);
        EXPECT_EQ(Recorded.drawLog[1].sy, 124);
        EXPECT_EQ(Recorded.drawLog[1].dst.top, 93);
    }
}

TEST(ResultsDialog, WritesNameGamesAndPenaltyOfEverySeatInPlay)
{
    StartDialogs();
    // Seats 0, 1 and 2 are in play, which gives 5 + 3 * 3 = 14 texts.
    LastPlayer = 2;
    GamesWon[2] = 4;
    PenaltyPoints[2] = 123;
    HeadlessDialogAction(DIALOG_ACT_PAINT, 0);
    ResultsDialog();
    // The banner's words (shadow and ink) and the three column heads, then each seat's three texts.
    EXPECT_EQ(Recorded.texts, 5 + 3 * 3);
    EXPECT_STREQ(Recorded.textLog[0].text, "Statistik");
    // Index 4 is the last column head: the banner's two texts take 0 and 1, the heads 2 to 4.
    EXPECT_STREQ(Recorded.textLog[4].text, "Minuspoäng");
    // The last text is the penalty of the last seat, set to five characters with leading blanks.
    EXPECT_STREQ(Recorded.lastText, "  123");
}

// Four seats are told apart: the computer's seats have their numbers in their names, shown whole.
TEST(ResultsDialog, FourSeatsWithTheDefaultNamesShowFourDifferentNames)
{
    StartDialogs();
    NameComputerSeats(PlayerNames);
    // Overwrites four bytes of seat 0 in place, after the computer's seats have been named.
    memcpy(PlayerNames, "Anna", 4);
    LastPlayer = 3;
    HeadlessDialogAction(DIALOG_ACT_PAINT, 0);
    int texts = Recorded.texts;
    ResultsDialog();
    std::vector<std::string> names;
    // Name texts are picked out by their font and left edge, so moving that column means changing
    // the 29 here.
    for (int i = texts; i < Recorded.texts; i++)
        if (Recorded.textLog[i % TEXT_LOG_SIZE].font == FONT_STATUS && Recorded.textLog[i % TEXT_LOG_SIZE].x == 29)
            names.push_back(Recorded.textLog[i % TEXT_LOG_SIZE].text);
    // The number follows a no-break space, which is not a blank, so a name cut at its first blank
    // keeps its number.
    EXPECT_EQ(names, std::vector<std::string>({"Anna", "Nubo\u00A0" "2", "Nubo\u00A0" "3", "Nubo\u00A0" "4"}));
    for (int seat = 1; seat <= 3; seat++) EXPECT_TRUE(IsComputerName(PlayerNames + NAME_FIELD * seat)) << seat;
}
