// main_window_test.cpp — start-up (the title animation, a game named on the command line) and the
// main window's messages: the layout switch on restore and maximise, closing, commands.
#include "board_fixture.h"
#include "ids/ids.h"
#include "model/board_writer.h"
#include "model/game_state.h"
#include "model/tile_pool.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "shell/main_window.h"
#include "storage/fatal_stop.h"
#include "storage/game_file.h"
#include "turns/game_phase.h"
#include "view/layout.h"
#include "view/menu_marks.h"
#include "view/pictures.h"
#include "view/waits.h"

#include <gtest/gtest.h>
#include <limits.h>
#include <string.h>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

Message Make(int kind, int param = 0, int code = 0)
{
    Message m = {};
    m.kind = kind;
    m.param = param;
    m.code = code;
    return m;
}

class MainWindowTest : public testing::Test {
protected:
    fs::path dir;

    void SetUp() override
    {
        NewFixture();
        dir = fs::temp_directory_path() / ("nubo_main_window_" + std::to_string(::getpid()) + "_" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        HeadlessSetConfigDir(dir.string().c_str());
    }
    void TearDown() override { fs::remove_all(dir); }

    void OpenOnScreen(int width)
    {
        HeadlessSetScreenWidth(width);
        InitApplication();
        CreateMainWindow();
        CreateFonts();
    }

    // Start-up with the given command line; returns the virtual milliseconds it took.
    unsigned StartWith(const char *argument)
    {
        char program[] = "nubo";
        std::string copy = argument ? argument : "";
        char *argv[] = {program, &copy[0], nullptr};
        unsigned before = HeadlessNow();
        StartUp(argument ? 2 : 1, argv);
        return HeadlessNow() - before;
    }

    void Send(int kind, int param = 0, int code = 0)
    {
        Message m = Make(kind, param, code);
        MainWindowProc(&m);
    }
};

// The title shows 55 tiles, 3 ticks apart, then waits StepDelay ticks before the deal.
const unsigned FULL_TITLE_MS = 55 * 50 + 333;

TEST_F(MainWindowTest, StartUpPlaysTheWholeTitleThenDealsAndStartsTheClock)
{
    OpenOnScreen(1280);
    unsigned took = StartWith(nullptr);
    EXPECT_GE(took, FULL_TITLE_MS);
    EXPECT_EQ(CountRackTiles(SHOWN_RACK), TILES_DEALT);
    EXPECT_EQ(GameState, GAME_DEALT);
    EXPECT_EQ(PictureMode, 0);
    EXPECT_EQ(Recorded.boxes, 0);
    // Timer 1 runs: the next wait for a timer message ends within a second.
    unsigned before = HeadlessNow();
    Message m;
    ASSERT_EQ(Sys->WaitMessage(&m, MSG_TIMER, MSG_TIMER), 1);
    EXPECT_EQ(m.param, CLOCK_TIMER);
    EXPECT_LE(HeadlessNow() - before, 1000u);
}

// No turn runs while the title plays: the clock beside the hourglass stays empty until the deal,
// even though the about box before it was closed and let its hold go.
TEST_F(MainWindowTest, TheTitleShowsNoTurnClock)
{
    OpenOnScreen(1280);
    int texts = Recorded.texts;
    StartWith(nullptr);
    ASSERT_LE(Recorded.texts - texts, (int)TEXT_LOG_SIZE);  // the log still holds all the start wrote
    int status = 0;
    for (int i = texts; i < Recorded.texts; i++) {
        const TextRecord &r = Recorded.textLog[i % TEXT_LOG_SIZE];
        status += std::string(r.text).find("Klicka på detta fönster för att börja.") != std::string::npos;
        EXPECT_NE(r.font, FONT_CLOCK) << r.text;
    }
    EXPECT_EQ(status, 1);
}

TEST_F(MainWindowTest, APressDuringTheTitleStopsItAndTheDealFollows)
{
    OpenOnScreen(1280);
    HeadlessAt(HeadlessNow() + 1000, Make(MSG_LBUTTON_DOWN));
    unsigned took = StartWith(nullptr);
    EXPECT_LT(took, 2000u);
    EXPECT_EQ(CountRackTiles(SHOWN_RACK), TILES_DEALT);
    Message m;
    EXPECT_EQ(Sys->FindMessage(&m, MSG_LBUTTON_DOWN, MSG_LBUTTON_DOWN, 0), 0);  // the press was taken
}

TEST_F(MainWindowTest, ACommandLineGameThatCannotBeReadIsNamedAndANewGameDealtWithoutTheTitle)
{
    OpenOnScreen(1280);
    std::string path = (dir / "saknas.nub").string();
    unsigned took = StartWith(path.c_str());
    EXPECT_LT(took, FULL_TITLE_MS);
    EXPECT_EQ(Recorded.boxes, 1);
    EXPECT_EQ(std::string(Recorded.lastBoxText), "Filen " + path + " finns inte.");
    EXPECT_EQ(CurrentFileName[0], 0);
    EXPECT_EQ(CountRackTiles(SHOWN_RACK), TILES_DEALT);
}

// A file that is there but no saved game is told apart from one that is not there; a path the system
// cannot take (a name in it too long, the whole too long, a command line too long to hold) is named as
// too long, never passed over. Each time a new game is dealt.
TEST_F(MainWindowTest, ADamagedOrUnholdableCommandLineGameGetsItsOwnMessage)
{
    std::string damaged = (dir / "trasig.nub").string();
    { std::ofstream(damaged, std::ios::binary) << std::string(100, 'x'); }
    std::string longName = (dir / "").string() + std::string(NAME_MAX, 'y') + ".nub";
    std::string longPath = (dir / "").string() + std::string(PATH_BYTES, 'y') + ".nub";
    std::string longLine = (dir / "").string() + std::string(5 * PATH_BYTES, 'y') + ".nub";
    const std::string tooLong = "Sökvägen till filen ";
    struct Case { std::string argument, text; int icon; };
    const Case cases[] = {
        {(dir / "saknas.nub").string(), "Filen " + (dir / "saknas.nub").string() + " finns inte.",
         BOX_ICON_QUESTION},
        {damaged, "Filen " + damaged + " är skadad eller inte ett sparat Nubo-spel.", BOX_ICON_EXCLAMATION},
        {longName, tooLong + longName + " är för lång för att öppnas.", BOX_ICON_EXCLAMATION},
        {longPath, tooLong + longPath.substr(0, 40), BOX_ICON_EXCLAMATION},
        {longLine, tooLong + longLine.substr(0, 40), BOX_ICON_EXCLAMATION},
    };
    for (const Case &c : cases) {
        NewFixture();
        OpenOnScreen(1280);
        EXPECT_LT(StartWith(c.argument.c_str()), FULL_TITLE_MS);
        EXPECT_EQ(Recorded.boxes, 1);
        EXPECT_EQ(std::string(Recorded.lastBoxText).rfind(c.text, 0), 0u) << Recorded.lastBoxText;
        EXPECT_EQ(Recorded.lastBoxStyle & 0xF0, c.icon) << c.argument.substr(0, 60);
        EXPECT_EQ(CurrentFileName[0], 0);
        EXPECT_EQ(CountRackTiles(SHOWN_RACK), TILES_DEALT);
        EXPECT_EQ(GameState, GAME_DEALT);
    }
}

TEST_F(MainWindowTest, OnlyANubOrNUBNameCountsAsAGameFile)
{
    const char *notGames[] = {"nub", "/tmp/spel.Nub", "/tmp/spel.nub\"", "/tmp/spel.txt"};
    for (const char *argument : notGames) {
        NewFixture();
        OpenOnScreen(1280);
        EXPECT_GE(StartWith(argument), FULL_TITLE_MS) << argument;
        EXPECT_EQ(Recorded.boxes, 0) << argument;
    }
}

// However short, a name ending in .nub is taken for a game file: here none is there, and it is named.
TEST_F(MainWindowTest, AShortGameNameIsTakenForAFile)
{
    for (const char *argument : {"a.nub", "B.NUB", ".nub"}) {
        NewFixture();
        OpenOnScreen(1280);
        EXPECT_LT(StartWith(argument), FULL_TITLE_MS) << argument;
        EXPECT_EQ(Recorded.boxes, 1) << argument;
        EXPECT_EQ(std::string(Recorded.lastBoxText), std::string("Filen ") + argument + " finns inte.");
        EXPECT_EQ(GameState, GAME_DEALT) << argument;
    }
}

// A game's path of `length` bytes in `dir`: folders of 200-byte names, then a name filling the rest.
std::string PathOfLength(const fs::path &dir, size_t length)
{
    std::string path = dir.string();
    while (length - path.size() > 1 + NAME_MAX) {
        path += "/" + std::string(200, 'm');
        fs::create_directory(path);
    }
    path += "/";
    return path + std::string(length - path.size() - 4, 'x') + ".nub";
}

// A saved game opens from the command line at any path the system takes: past the 199 characters
// an older limit held, with a name of the longest length, up to the longest path.
TEST_F(MainWindowTest, AGameOpensAtAnyPathTheSystemTakes)
{
    const std::string paths[] = {PathOfLength(dir, 200), (dir / "").string() + std::string(NAME_MAX - 4, 'n') + ".nub",
                                 PathOfLength(dir, 1000), PathOfLength(dir, PATH_BYTES - 1)};
    for (const std::string &path : paths) {
        NewFixture();
        HeadlessSetConfigDir(dir.string().c_str());
        OpenOnScreen(1280);
        SeedRandom(3);
        DealNewGame();
        GameState = GAME_STARTED;
        std::string savedRack = RackText();
        snprintf(CurrentFileName, FILE_NAME_SIZE, "%s", path.c_str());
        SaveGame(SAVE_TO_CURRENT);
        ASSERT_TRUE(fs::exists(path)) << path.size() << " bytes";
        CurrentFileName[0] = 0;
        ClearBoard();

        StartWith(path.c_str());
        EXPECT_EQ(Recorded.boxes, 0) << path.size() << " bytes: " << Recorded.lastBoxText;
        EXPECT_EQ(RackText(), savedRack) << path.size() << " bytes";
        EXPECT_STREQ(CurrentFileName, path.c_str());
    }
}

TEST_F(MainWindowTest, APathLongerThanTheSystemTakesIsRefusedWholeNotCut)
{
    OpenOnScreen(1280);
    // A saved game at the longest path the system takes, and a command-line path that begins with
    // it: cut to fit, the longer path would open that other file.
    std::string held = PathOfLength(dir, FILE_NAME_SIZE - 1);
    SeedRandom(5);
    DealNewGame();
    snprintf(CurrentFileName, FILE_NAME_SIZE, "%s", held.c_str());
    SaveGame(SAVE_TO_CURRENT);
    ASSERT_TRUE(fs::exists(held));
    CurrentFileName[0] = 0;
    std::string path = held + "/spel.nub";

    StartWith(path.c_str());
    EXPECT_EQ(Recorded.boxes, 1);
    EXPECT_EQ(std::string(Recorded.lastBoxText).rfind("Sökvägen till filen " + path.substr(0, 40), 0), 0u)
        << Recorded.lastBoxText;
    EXPECT_EQ(CurrentFileName[0], 0);
    EXPECT_EQ(GameState, GAME_DEALT);  // a new game, not the other file's
}

TEST_F(MainWindowTest, ACommandLineGameIsOpenedInsteadOfADeal)
{
    OpenOnScreen(1280);
    std::string path = (dir / "mitt spel.nub").string();
    SeedRandom(3);
    DealNewGame();
    GameState = GAME_STARTED;
    std::string savedRack = RackText();
    int savedPool = PoolCount;
    snprintf(CurrentFileName, FILE_NAME_SIZE, "%s", path.c_str());
    SaveGame(SAVE_TO_CURRENT);
    ASSERT_TRUE(fs::exists(path));
    CurrentFileName[0] = 0;

    // Quoted by the desktop as one argument with a leading double quote.
    unsigned took = StartWith(("\"" + path).c_str());
    EXPECT_LT(took, FULL_TITLE_MS);
    EXPECT_EQ(Recorded.boxes, 0) << Recorded.lastBoxText;
    EXPECT_EQ(RackText(), savedRack);
    EXPECT_EQ(PoolCount, savedPool);
    EXPECT_STREQ(CurrentFileName, path.c_str());
}

TEST_F(MainWindowTest, RestoreAndMaximiseSwitchLayoutsOnAWideScreen)
{
    OpenOnScreen(1280);
    EXPECT_EQ(LargeScreen, 1);
    EXPECT_EQ(LargeLayout, 1);
    EXPECT_EQ(Recorded.windowWidth, 959);
    EXPECT_EQ(Recorded.windowHeight, FrameHeight + 667);
    Send(MSG_SIZE, SIZE_RESTORED);
    EXPECT_EQ(LargeLayout, 0);
    EXPECT_EQ(SpriteSheet, SHEET_SMALL);
    EXPECT_EQ(Recorded.windowX, 4);
    EXPECT_EQ(Recorded.windowY, 4);
    EXPECT_EQ(Recorded.windowWidth, 751);
    EXPECT_EQ(Recorded.windowHeight, FrameHeight + 519);
    Send(MSG_SIZE, SIZE_OTHER);  // minimised: nothing changes
    EXPECT_EQ(LargeLayout, 0);
    PictureMode = 3;
    Send(MSG_SIZE, SIZE_MAXIMISED);
    EXPECT_EQ(LargeLayout, 1);
    EXPECT_EQ(SpriteSheet, SHEET_LARGE);
    EXPECT_EQ(Recorded.windowWidth, 959);
    EXPECT_EQ(Recorded.windowHeight, FrameHeight + 418);
    Send(MSG_SIZE, SIZE_RESTORED);
    EXPECT_EQ(Recorded.windowHeight, FrameHeight + 324);
}

// Restoring or maximising while the pause picture is up switches the layout; when the pause ends
// the window has the full size of the layout in use, not the one it had before the pause.
TEST_F(MainWindowTest, EndingThePauseGivesTheWindowOfTheLayoutInUse)
{
    const int NONE = -1;
    struct Case {
        int before, during;  // size messages before and during the pause (NONE: none)
        int width, height;
    } cases[] = {
        {NONE, NONE, 959, 667},
        {NONE, SIZE_RESTORED, 751, 519},
        {SIZE_RESTORED, NONE, 751, 519},
        {SIZE_RESTORED, SIZE_MAXIMISED, 959, 667},
        {NONE, SIZE_OTHER, 959, 667},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " then " << c.during);
        SetUp();
        OpenOnScreen(1280);
        if (c.before != NONE) Send(MSG_SIZE, c.before);
        Send(MSG_COMMAND, CMD_PAUSE);
        ASSERT_NE(PictureMode, 0);
        if (c.during != NONE) Send(MSG_SIZE, c.during);
        Send(MSG_COMMAND, CMD_CONTINUE);
        EXPECT_EQ(PictureMode, 0);
        EXPECT_EQ(Recorded.windowX, 4);
        EXPECT_EQ(Recorded.windowY, 4);
        EXPECT_EQ(Recorded.windowWidth, c.width);
        EXPECT_EQ(Recorded.windowHeight, FrameHeight + c.height);
        TearDown();
    }
}

TEST_F(MainWindowTest, ANarrowScreenKeepsTheSmallLayoutEitherWay)
{
    OpenOnScreen(800);
    EXPECT_EQ(LargeScreen, 0);
    for (int kind : {SIZE_MAXIMISED, SIZE_RESTORED, SIZE_MAXIMISED}) {
        Send(MSG_SIZE, kind);
        EXPECT_EQ(LargeLayout, 0);
        EXPECT_EQ(Recorded.windowWidth, 751);
        EXPECT_EQ(Recorded.windowHeight, FrameHeight + 519);
    }
}

TEST_F(MainWindowTest, ClosingAsksToSaveOnlyWhenSomethingChanged)
{
    OpenOnScreen(1280);
    Send(MSG_CLOSE);
    EXPECT_EQ(MessageLoopRunning, 0);
    EXPECT_EQ(Recorded.boxes, 0);
    EXPECT_EQ(Recorded.waves, 0);

    MessageLoopRunning = 1;
    UnsavedChanges = 1;
    HeadlessAnswerBox(ANSWER_NO);
    Send(MSG_CLOSE);
    EXPECT_EQ(MessageLoopRunning, 0);
    EXPECT_EQ(Recorded.boxes, 1);
    EXPECT_STREQ(Recorded.lastBoxText, "Vill du spara ditt spel?");
    EXPECT_EQ(Recorded.waves, 1);  // the quit sound
}

// A fatal stop or Quit posts its quit; the loop takes it before a command still waiting.
TEST_F(MainWindowTest, APostedQuitClosesAtOnce)
{
    OpenOnScreen(1280);
    MessageLoopRunning = 1;
    const int NO_SUCH_COMMAND = 27;  // beeps when it arrives
    Message command = {};
    command.kind = MSG_COMMAND;
    command.param = NO_SUCH_COMMAND;
    Sys->QueueMessage(&command);
    PostQuit();
    PumpMessage();
    EXPECT_EQ(MessageLoopRunning, 0);
    EXPECT_EQ(Recorded.beeps, 0);
}

TEST_F(MainWindowTest, OnlyMenuAndAcceleratorCommandsReachTheCommands)
{
    OpenOnScreen(1280);
    const int NO_SUCH_COMMAND = 27;  // beeps when it arrives
    Send(MSG_COMMAND, NO_SUCH_COMMAND, 2);
    EXPECT_EQ(Recorded.beeps, 0);
    Send(MSG_COMMAND, NO_SUCH_COMMAND, 1);
    EXPECT_EQ(Recorded.beeps, 1);
    Send(MSG_COMMAND, NO_SUCH_COMMAND, 0);
    EXPECT_EQ(Recorded.beeps, 2);
}

TEST_F(MainWindowTest, TheLoopEndsWhenTheWindowCloses)
{
    OpenOnScreen(1280);
    MessageLoopRunning = 1;
    Message close = Make(MSG_CLOSE);
    Sys->QueueMessage(&close);
    while (MessageLoopRunning) PumpMessage();
    EXPECT_EQ(HeadlessStuck, 0);
}

}  // namespace
