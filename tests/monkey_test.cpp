// monkey_test.cpp — random presses, drags, double clicks, right clicks, menu commands and accelerators
// fed through the program's own message loop while computer seats play; the game must stay whole
// after every message and no wait may go without an end.
#include "board_fixture.h"
#include "ids/ids.h"
#include "message_checks.h"
#include "model/game_state.h"
#include "model/invariants.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "shell/main_window.h"
#include "shell/reset.h"
#include "storage/fatal_stop.h"
#include "view/layout.h"

#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

enum {
    MONKEY_EVENTS = 100000,
    SEED_EVENTS = 20000,  // a session of each of several seeds
    // No wait of the game's own lasts this long in virtual time while input keeps coming.
    WAIT_LIMIT_MS = 30 * 60 * 1000,
    // Messages one event may cause (paints, ticks, the computer's turns) before it is taken as a loop.
    PUMPS_PER_EVENT = 5000,
};

// Quitting is left out here: it comes far more rarely (see FeedOneEvent), so that games get played.
const int COMMANDS[] = {CMD_NEW_GAME,        CMD_OPEN,           CMD_DEMONSTRATION, CMD_SAVE,
                        CMD_SAVE_AS,         CMD_PAUSE,          CMD_CONTINUE,
                        CMD_BEGINNER,        CMD_NORMAL,         CMD_EXPERT,        CMD_SETTINGS,
                        CMD_SHOW_COMPUTER_TILES, CMD_SOUND,      CMD_SPEED_FAST,    CMD_SPEED_NORMAL,
                        CMD_SPEED_SLOW,      CMD_SPEED_VERY_SLOW, CMD_SORT_COLOUR,  CMD_SORT_NUMBER,
                        CMD_HELP,            CMD_PLAYED_TILES,   CMD_CHECK,         CMD_RESTORE,
                        CMD_TIDY,            CMD_RESULTS,        CMD_LANDSCAPE,     CMD_ABOUT,
                        CMD_MASTER};
enum { COMMAND_COUNT = sizeof COMMANDS / sizeof COMMANDS[0], MENU_POPUPS = 4 };

// What the monkey has done so far, and where it is in virtual time.
struct Monkey {
    std::mt19937 random;
    int events;
    unsigned at;  // virtual time of the last message scripted
    std::string savePath;
    int commands, presses, restarts, turns, gamesEnded;
    int fatalExits;          // the computer's message 10: the program closed on an unexpected error
    std::string firstFatal;  // what the table held when it first happened
};

Monkey M;

int Below(int n) { return (int)(M.random() % (unsigned)n); }
int Chance(int percent) { return Below(100) < percent; }

// A point on something that answers presses most of the time (a cell, a button), anywhere otherwise.
Point Target()
{
    if (Chance(80)) {
        const Rect &r = CellRect[1 + Below(SLOT_COUNT - 1)];
        if (r.right > r.left && r.bottom > r.top)
            return Point{r.left + Below(r.right - r.left), r.top + Below(r.bottom - r.top)};
    }
    return Point{Below(LargeLayout ? 960 : 752), Below(LargeLayout ? 668 : 520)};
}

int Modifiers()
{
    int flags = 0;
    if (Chance(15)) flags |= MOUSE_SHIFT;
    if (Chance(15)) flags |= MOUSE_CTRL;
    return flags;
}

void Script(int kind, Point p, int flags, unsigned after)
{
    M.at += after;
    HeadlessAt(M.at, MouseMessage(kind, p.x, p.y, flags));
}

void ScriptCommand(int id, int source)
{
    // The file dialogs get a real file now and then, so saving and opening are played too.
    if (id == CMD_OPEN || id == CMD_SAVE || id == CMD_SAVE_AS)
        HeadlessAnswerFile(Chance(50) ? M.savePath.c_str() : nullptr);
    if (source == 0 && Chance(50)) {
        Message popup = {};
        popup.kind = MSG_MENU_POPUP;
        popup.param = Below(MENU_POPUPS);
        M.at += 1 + Below(200);
        HeadlessAt(M.at, popup);
    }
    M.at += 1 + Below(300);
    HeadlessAt(M.at, CommandMessage(id, source));
    M.commands++;
}

void ScriptPress(int down, int up, int button, Point p)
{
    int flags = button | Modifiers();
    Script(down, p, flags, 1 + Below(800));
    Script(up, p, flags & ~button, 20 + Below(150));
    M.presses++;
}

void ScriptDrag()
{
    Point p = Target();
    int flags = MOUSE_LEFT | Modifiers();
    Script(MSG_LBUTTON_DOWN, p, flags, 1 + Below(800));
    // One random draw per statement: the order in which a call's arguments are worked out is the
    // compiler's choice, and every build must replay the same session.
    for (int moves = 1 + Below(5); moves > 0; moves--) {
        Point to = Target();
        Script(MSG_MOUSE_MOVE, to, flags, 10 + Below(60));
    }
    Point end = Target();
    Script(MSG_LBUTTON_UP, end, flags & ~MOUSE_LEFT, 10 + Below(60));
    M.presses++;
}

void ScriptDoubleClick()
{
    Point p = Target();
    int flags = MOUSE_LEFT | Modifiers();
    Script(MSG_LBUTTON_DOWN, p, flags, 1 + Below(800));
    Script(MSG_LBUTTON_UP, p, flags & ~MOUSE_LEFT, 20 + Below(80));
    int second = Chance(50) ? MSG_LBUTTON_DOUBLE : MSG_LBUTTON_DOWN;
    Script(second, p, flags, 20 + Below(200));
    Script(MSG_LBUTTON_UP, p, flags & ~MOUSE_LEFT, 20 + Below(80));
    M.presses++;
}

// Fast hands: a click, then soon after a click somewhere else (within the double-click wait or just
// after it), and now and then a command at once behind it.
void ScriptQuickClicks()
{
    static const unsigned GAPS[] = {40, 90, 150, 250};
    Point first = Target();
    Script(MSG_LBUTTON_DOWN, first, MOUSE_LEFT, 1 + Below(800));
    Script(MSG_LBUTTON_UP, first, 0, 10 + Below(40));
    Point second = Target();
    Script(MSG_LBUTTON_DOWN, second, MOUSE_LEFT, GAPS[Below(4)] + Below(20));
    Script(MSG_LBUTTON_UP, second, 0, 10 + Below(40));
    M.presses += 2;
    if (Chance(50)) ScriptCommand(COMMANDS[Below(COMMAND_COUNT)], Below(2));
}

void ScriptWindowMessage()
{
    static const int KINDS[] = {MSG_PAINT, MSG_SIZE, MSG_SET_CURSOR, MSG_SETTING_CHANGE, MSG_MOUSE_MOVE};
    Message m = {};
    m.kind = KINDS[Below(5)];
    m.param = m.kind == MSG_SIZE ? (Chance(50) ? SIZE_MAXIMISED : SIZE_RESTORED) : 0;
    Point p = Target();
    m.x = p.x;
    m.y = p.y;
    M.at += 1 + Below(500);
    HeadlessAt(M.at, m);
}

// One random thing a player does, scripted from now on; called whenever the game finds no input.
void FeedOneEvent()
{
    if (M.at < HeadlessNow()) M.at = HeadlessNow();
    M.events++;
    int roll = Below(100);
    if (roll < 24) ScriptPress(MSG_LBUTTON_DOWN, MSG_LBUTTON_UP, MOUSE_LEFT, Target());
    else if (roll < 30) ScriptQuickClicks();
    else if (roll < 45) ScriptDrag();
    else if (roll < 55) ScriptDoubleClick();
    else if (roll < 65) ScriptPress(MSG_RBUTTON_DOWN, MSG_RBUTTON_UP, MOUSE_RIGHT, Target());
    else if (roll < 68) ScriptPress(MSG_MBUTTON_DOWN, MSG_MBUTTON_UP, MOUSE_MIDDLE, Target());
    else if (roll < 78) ScriptCommand(COMMANDS[Below(COMMAND_COUNT)], 0);
    else if (roll < 86) ScriptCommand(COMMANDS[Below(COMMAND_COUNT)], 1);
    else if (roll < 93) ScriptWindowMessage();
    else if (roll < 94) Chance(10) ? ScriptCommand(CMD_QUIT, Below(2)) : ScriptWindowMessage();
    else M.at += 1000 + Below(30000);  // the player looks away: the clocks run on
    if (M.at == HeadlessNow()) M.at++;
    if (HeadlessPending() == 0) {
        HeadlessAt(M.at, MouseMessage(MSG_MOUSE_MOVE, 0, 0, 0));
    }
}

// The program as a player starts it, from the tables' program-start values: window, start-up with
// its title animation and first deal.
void StartProgram(int players)
{
    ResetGameTables();
    HeadlessReset();
    HeadlessSetFeeder(FeedOneEvent);
    HeadlessSetWaitLimit(WAIT_LIMIT_MS);
    M.at = 0;
    InitApplication();
    Settings.LastPlayerSetting = LastPlayer = players - 1;
    CreateMainWindow();
    CreateFonts();
    char name[] = "nubo";
    char *argv[] = {name, nullptr};
    StartUp(1, argv);
    // Now and then some of the other seats are people, as a preference file with their names and
    // computer opponents off would set them: their turns, and the prompt between them, are played too.
    if (Chance(30)) {
        ComputerOpponents = 0;
        PlayerNames[NAME_FLAG_BYTE] = '0';
        for (int seat = 1; seat <= LastPlayer; seat++)
            if (Chance(50)) {
                memcpy(PlayerNames + NAME_FIELD * seat, "Anna", 4);
                IsComputer[seat] = 0;
            }
    }
}

// A fault found after a message, described for the failure message; "" when all holds.
std::string FaultAfter(const Message &msg, const BeforeMessage &before)
{
    int fault = FaultAfterMessage(msg, before);
    std::string refusal = SavedFileRefusal(msg, M.savePath.c_str());
    if (!refusal.empty()) return "the game's own save is refused after event " + std::to_string(M.events) + ": " + refusal;
    if (fault == INVARIANTS_HOLD && !HeadlessStuck) return "";
    char text[200];
    snprintf(text, sizeof text, "fault %d, stuck %d after event %d, message %d (%d, %d, %d) (turn %d, state %d, demo %d): ",
             fault, HeadlessStuck, M.events, msg.kind, msg.param, msg.x, msg.y, TurnCounter, GameState, DemoMode);
    return text + TableGroups();
}

// Plays `events` random events from `seed`; the first fault found, or "".
std::string RunMonkey(unsigned seed, int events)
{
    UseHeadless();
    M = Monkey{};
    M.random.seed(seed);
    // Saving under the proposed name writes into the current folder: the monkey plays in a folder of
    // its own, and the file dialogs sometimes name a file there.
    fs::path home = fs::current_path(),
             dir = fs::path(testing::TempDir()) / ("nubo_monkey_" + std::to_string(getpid()) + "_" + std::to_string(seed));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::current_path(dir);
    HeadlessSetConfigDir(dir.string().c_str());
    M.savePath = (dir / "monkey.nub").string();
    StartProgram(2 + Below(3));
    std::string fault = FaultAfter(Message{}, NoteBeforeMessage());
    while (fault.empty() && M.events < events) {
        int eventsBefore = M.events, pumps = 0;
        while (fault.empty() && M.events == eventsBefore && MessageLoopRunning) {
            if (++pumps > PUMPS_PER_EVENT) return "the program keeps handling messages without input";
            BeforeMessage before = NoteBeforeMessage();
            // The program's own loop, one message at a time (PumpMessage), keeping the message in view.
            Message msg;
            MessageLoopRunning = Sys->WaitMessage(&msg, MSG_ALL_FIRST, MSG_ALL_LAST);
            if (MessageLoopRunning) MainWindowProc(&msg);
            fault = FaultAfter(msg, before);
            if (FatalExit && !M.fatalExits++)
                M.firstFatal = "error " + std::to_string(FatalExit) + " after event " + std::to_string(M.events) +
                               ": " + TableGroups() + " / rack " + RackText();
            M.turns += TurnCounter > before.turn;
            M.gamesEnded += GameState < 0 && before.state >= 0;
        }
        if (fault.empty() && !MessageLoopRunning) {
            M.restarts++;
            StartProgram(2 + Below(3));
        }
    }
    HeadlessSetFeeder(nullptr);
    fs::current_path(home);
    fs::remove_all(dir);
    return fault;
}

}  // namespace

TEST(Monkey, HundredThousandRandomEventsKeepTheGameWholeAndAnswering)
{
    std::string fault = RunMonkey(20261218, MONKEY_EVENTS);
    EXPECT_EQ(fault, "");
    // Message 10 closes the program: the computer reached a state it should never reach.
    EXPECT_EQ(M.fatalExits, 0) << M.firstFatal;
    EXPECT_GT(M.commands, 0);
    EXPECT_GT(M.presses, 0);
    printf("monkey: %d events, %d presses, %d commands, %d restarts, %d changes of turn, %d games ended, "
           "%d unexpected errors\n",
           M.events, M.presses, M.commands, M.restarts, M.turns, M.gamesEnded, M.fatalExits);
}

// The same seed plays the same session: a fault the monkey finds can be replayed.
TEST(Monkey, ASeedReplaysTheSameSession)
{
    RunMonkey(99, 2000);
    int board[BOARD_CELLS];
    memcpy(board, Board, sizeof board);
    unsigned now = HeadlessNow();
    int turn = TurnCounter;
    RunMonkey(99, 2000);
    EXPECT_EQ(memcmp(board, Board, sizeof board), 0);
    EXPECT_EQ(HeadlessNow(), now);
    EXPECT_EQ(TurnCounter, turn);
}

// The seeds of the several-seeds run: a few fixed ones, or NUBO_MONKEY_SEEDS="FIRST COUNT" for a long
// run over COUNT seeds from FIRST, each a full session.
std::vector<unsigned> MonkeySeeds(int *events)
{
    const char *range = getenv("NUBO_MONKEY_SEEDS");
    unsigned first = 0, count = 0;
    if (range && sscanf(range, "%u %u", &first, &count) == 2 && count > 0) {
        *events = MONKEY_EVENTS;
        std::vector<unsigned> seeds;
        for (unsigned i = 0; i < count; i++) seeds.push_back(first + i);
        return seeds;
    }
    *events = SEED_EVENTS;
    return {1, 7, 42, 2026, 31337};
}

// Other seeds take other ways through the game: each session on its own program, each from the
// tables' program-start values, must keep the game whole and every file it saves one it opens again.
TEST(Monkey, SeveralSeedsKeepTheGameWholeAndAnswering)
{
    int events = 0;
    for (unsigned seed : MonkeySeeds(&events)) {
        std::string fault = RunMonkey(seed, events);
        EXPECT_EQ(fault, "") << "seed " << seed;
        EXPECT_EQ(M.fatalExits, 0) << "seed " << seed << ": " << M.firstFatal;
        EXPECT_GT(M.presses, 0) << "seed " << seed;
    }
}
