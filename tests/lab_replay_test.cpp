// lab_replay_test.cpp — saved positions replayed through the lab: one computer turn, a file's tables.
#include "board_fixture.h"
#include "model/board_writer.h"
#include "model/game_state.h"
#include "model/group_rules.h"
#include "model/invariants.h"
#include "platform/headless/headless.h"
#include "storage/game_file.h"
#include "turns/game_opening.h"

#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

static fs::path TempFile(const char *name)
{
    fs::path dir = fs::temp_directory_path() / ("nubo-lab-test-" + std::to_string(::getpid()));
    // Creating a directory that exists is no error, so each call may do it. Files stay between the
    // tests of one process, which is why cases that reuse a name remove the old output first.
    fs::create_directories(dir);
    return dir / name;
}

// Runs the lab with `arguments`; its standard output, and its exit status in *status.
static std::string Lab(const std::string &arguments, int *status)
{
    // The arguments reach the shell unquoted and are split at spaces, so the paths passed in must
    // not contain any.
    std::string command = std::string(NUBO_LAB) + " " + arguments + " 2>/dev/null";
    FILE *out = popen(command.c_str(), "r");
    std::string text;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, out)) > 0) text.append(buffer, n);
    // pclose returns the wait status; the exit code is taken out of it below.
    int raw = pclose(out);
    *status = WEXITSTATUS(raw);
    return text;
}

// A game in progress against three computer seats, saved where the lab can read it. Such a game
// always opens with seat 0 on turn, whose rack the computer then plays as it plays a person's rack for
// help. The others' racks hold the tiles no one else holds, so the pool is the few tiles given.
static void SavePosition(const fs::path &path, const char *rack, int opened, const char *row0 = "b1 b2 b3",
                         const char *row1 = "", int level = LEVEL_NORMAL)
{
    NewFixture();
    Settings.Level = level;
    LastPlayer = Settings.LastPlayerSetting = 3;
    GameState = GAME_STARTED;
    HasOpened[0] = opened;
    LayRack(rack);
    for (int k = 0; k < RACK_CELLS; k++) WriteBoardCell(RackBase(0) + k, Board[SHOWN_RACK + k]);
    LayRow(0, 1, row0);
    LayRow(1, 1, row1);
    PoolCount = 3;
    TilePool[1] = Tile("r9");
    TilePool[2] = Tile("g4");
    TilePool[3] = Tile("o12");
    CompleteTheSet();
    TakeSnapshot();
    snprintf(CurrentFileName, sizeof CurrentFileName, "%s", path.c_str());
    SaveGame(SAVE_TO_CURRENT);
    ASSERT_TRUE(fs::exists(path));
}

static std::string Bytes(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(LabTurn, ASeatWithNothingToPlayDrawsATile)
{
    fs::path in = TempFile("draw.nub"), out = TempFile("draw-out.nub");
    // The table holds b1 b2 b3 and none of the rack's tiles extends it or forms a group, which
    // leaves drawing.
    SavePosition(in, "b7 g11 r2", 1);
    int status;
    std::string answer = Lab("turn " + in.string() + " " + out.string() + " 1", &status);
    EXPECT_EQ(status, 0);
    // Seed 1 draws slot 16838 mod 3 + 1 = 3 of the pool.
    EXPECT_EQ(answer, "result 0 drawn " + std::to_string(Tile("o12")) + "\n");
    EXPECT_EQ(fs::file_size(out), (uintmax_t)GAME_FILE_BYTES);

    std::string dump = Lab("dump " + out.string(), &status);
    EXPECT_EQ(status, 0);
    // The drawn tile was in the last slot, so the other two keep their order: pool 2 51 18, with
    // r9 as 51 and g4 as 18.
    EXPECT_NE(dump.find("pool 2 " + std::to_string(Tile("r9")) + " " + std::to_string(Tile("g4")) + "\n"),
              std::string::npos)
        << dump;
    // 1 2 3 is the untouched run and 72 an empty table cell.
    EXPECT_NE(dump.find("row 0 1 2 3 72 72"), std::string::npos) << dump;
}

TEST(LabTurn, AShortRackGoesOutWithItsJokerAndTheSeatWins)
{
    fs::path in = TempFile("joker.nub"), out = TempFile("joker-out.nub");
    SavePosition(in, "b5 b6 J", 1);
    int status;
    // Result -1 says that the rack was laid out, and drawn 0 that no tile left the pool.
    EXPECT_EQ(Lab("turn " + in.string() + " " + out.string() + " 7", &status), "result -1 drawn 0\n");
    EXPECT_EQ(status, 0);
    std::string dump = Lab("dump " + out.string(), &status);
    EXPECT_NE(dump.find(" 70 5 6 "), std::string::npos) << dump;  // J b5 b6 on the table
}

TEST(LabTurn, AGameSavedAtMastarePlaysAMastareTurn)
{
    fs::path in = TempFile("master.nub"), out = TempFile("master-out.nub");
    SavePosition(in, "b5 b6 r11", 1, "b7 g7 o7 r7", "", LEVEL_MASTER);
    int status;
    EXPECT_EQ(Lab("turn " + in.string() + " " + out.string() + " 3", &status), "result 1 drawn 0\n");
    EXPECT_EQ(status, 0);
    std::string dump = Lab("dump " + out.string(), &status);
    EXPECT_EQ(status, 0);
    // b7 leaves the set of four for b5 b6 b7; the game stays at level 12 and reads back.
    EXPECT_NE(dump.find(" 5 6 7 "), std::string::npos) << dump;
    EXPECT_NE(dump.find("settings 12 "), std::string::npos) << dump;
    EXPECT_EQ(Lab("check-file " + out.string(), &status).rfind("accepted\n", 0), 0u);
}

TEST(LabTurn, TheSameFileAndSeedGiveTheSameBytes)
{
    fs::path in = TempFile("same.nub"), a = TempFile("same-a.nub"), b = TempFile("same-b.nub");
    SavePosition(in, "b7 g11 r2 o3", 1);
    int status;
    Lab("turn " + in.string() + " " + a.string() + " 42", &status);
    Lab("turn " + in.string() + " " + b.string() + " 42", &status);
    // Equal bytes show that the file and the seed decide the whole output, with nothing taken from
    // the clock or the process.
    EXPECT_EQ(Bytes(a), Bytes(b));
    // Two unwritten files would read as equal empty strings, so the output must also hold
    // something.
    EXPECT_FALSE(Bytes(a).empty());
}

TEST(LabTurn, ARefusedFileIsReportedAndNothingIsWritten)
{
    fs::path in = TempFile("bad.nub"), out = TempFile("bad-out.nub");
    // The length is right, so the refusal has to come from the contents.
    std::ofstream(in, std::ios::binary) << std::string(GAME_FILE_BYTES, '\x7f');
    int status;
    std::string answer = Lab("turn " + in.string() + " " + out.string() + " 1", &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(answer.rfind("refused ", 0), 0u) << answer;
    // TempFile only builds the name, so a file found here could only come from the lab.
    EXPECT_FALSE(fs::exists(out));
}

TEST(LabTurn, BadArgumentsAndUnreadableFilesExitWithTwo)
{
    int status;
    // The turn command needs an input file, an output file and a seed.
    Lab("turn only-one-argument", &status);
    EXPECT_EQ(status, 2);
    Lab("turn /nonexistent/in.nub " + TempFile("x.nub").string() + " 1", &status);
    EXPECT_EQ(status, 2);
    Lab("dump /nonexistent/in.nub", &status);
    EXPECT_EQ(status, 2);
}

// The centre of table cell (row, column) and of the first shelf's rack cell `position`, small layout.
static std::string TablePoint(int row, int column)
{
    // Cells start at 6:5 and lie 32 pixels apart across and 39 down; 15 and 19 lead to the middle
    // of a tile. Rows count from 0 and columns from 1, so row 0, column 4 gives 117:24.
    return std::to_string(6 + 32 * (column - 1) + 15) + ":" + std::to_string(5 + 39 * row + 19);
}

// The first shelf starts at x 15, y 354, and 354 + 19 = 373. Position 10 gives x 15 + 288 + 15 =
// 318.
static std::string RackPoint(int position) { return std::to_string(15 + 32 * (position - 1) + 15) + ":373"; }

struct InputCase {
    const char *name, *rack, *steps;
    const char *row0, *shelf;  // expected starts of the dump's "row 0" and "rack shown" lines
    int selection;             // what the steps leave picked
};

TEST(LabInput, PlaysTheStepsThroughTheMessageLoop)
{
    const std::string dragOnRunEnd = "drag:" + RackPoint(1) + ":" + TablePoint(0, 4);
    const std::string refusedDrop = "drag:" + RackPoint(2) + ":" + TablePoint(0, 4);
    const std::string autoPlace = "double:" + RackPoint(1);
    const std::string ctrlRow = "click:" + RackPoint(1) + ":ctrl click:" + RackPoint(10);
    const InputCase cases[] = {
        {"a rack tile dragged onto the end of a run", "b4 g9 r2", dragOnRunEnd.c_str(), "row 0 1 2 3 4 72",
         "rack shown 73 23 44 73", 0},
        {"a drop that makes no group is refused", "b4 g9 r2", refusedDrop.c_str(), "row 0 1 2 3 72",
         "rack shown 4 23 44 73", SHOWN_RACK + 1},
        {"a double click places the tile at its home", "b7 g9 r2", autoPlace.c_str(),
         "row 0 1 2 3 72 72 72 7 72", "rack shown 73 23 44 73", 0},
        {"a Ctrl row moves along the rack", "b5 b6 b7 g9", ctrlRow.c_str(), "row 0 1 2 3 72 72",
         "rack shown 73 73 73 23 73 73 73 73 73 5 6 7 73", 0},
    };
    for (const InputCase &c : cases) {
        fs::path in = TempFile("input.nub"), out = TempFile("input-out.nub");
        fs::remove(out);
        SavePosition(in, c.rack, 1);
        int status;
        std::string answer = Lab("input " + in.string() + " " + out.string() + " 3 small " + c.steps, &status);
        EXPECT_EQ(status, 0) << c.name;
        EXPECT_EQ(answer, "selection " + std::to_string(c.selection) + " state 1\n") << c.name;
        std::string dump = Lab("dump " + out.string(), &status);
        EXPECT_NE(dump.find(c.row0), std::string::npos) << c.name << "\n" << dump.substr(0, 200);
        EXPECT_NE(dump.find(c.shelf), std::string::npos) << c.name << "\n" << dump.substr(dump.find("rack shown"), 120);
    }
}

TEST(LabInput, TheSameStepsGiveTheSameBytesAndBadStepsAreRefused)
{
    fs::path in = TempFile("again.nub"), a = TempFile("again-a.nub"), b = TempFile("again-b.nub");
    SavePosition(in, "b4 b5 g9 r2 J", 1);
    // These points belong to the large layout, where 30:470 falls inside the first rack cell.
    std::string steps = " 5 large double:30:470 command:20 right:60:470 command:21";
    int status;
    Lab("input " + in.string() + " " + a.string() + steps, &status);
    Lab("input " + in.string() + " " + b.string() + steps, &status);
    EXPECT_EQ(Bytes(a), Bytes(b));
    EXPECT_FALSE(Bytes(a).empty());
    // An unknown step and, below, an unknown layout name both count as bad arguments.
    Lab("input " + in.string() + " " + a.string() + " 5 small hop:1:2", &status);
    EXPECT_EQ(status, 2);
    Lab("input " + in.string() + " " + a.string() + " 5 medium click:1:2", &status);
    EXPECT_EQ(status, 2);
}

// The dump's line that starts with `start`, "" when there is none.
static std::string DumpLine(const std::string &dump, const std::string &start)
{
    std::string lines = "\n" + dump;
    size_t at = lines.find("\n" + start);
    if (at == std::string::npos) return "";
    size_t end = lines.find('\n', at + 1);
    return lines.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
}

// A step with "@MS:" comes MS after the last message of the step before, queued with it: a second click
// on the same tile within the double-click wait places the tile at its home, a later one puts it down.
struct GapCase { const char *second; const char *row0; const char *shelf; };

TEST(LabInput, AGapQueuesAStepWithTheOneBefore)
{
    const std::string rack1 = RackPoint(1);
    const GapCase cases[] = {
        {"@100:click:", "row 0 1 2 3 72 72 72 7 72", "rack shown 73 23 44 73"},
        {"@0:click:", "row 0 1 2 3 72 72 72 7 72", "rack shown 73 23 44 73"},
        {"@400:click:", "row 0 1 2 3 72 72 72 72", "rack shown 7 23 44 73"},
        {"click:", "row 0 1 2 3 72 72 72 72", "rack shown 7 23 44 73"},
    };
    for (const GapCase &c : cases) {
        fs::path in = TempFile("gap.nub"), out = TempFile("gap-out.nub");
        fs::remove(out);
        SavePosition(in, "b7 g9 r2", 1);
        int status;
        std::string steps = " 3 small click:" + rack1 + " " + c.second + rack1;
        EXPECT_EQ(Lab("input " + in.string() + " " + out.string() + steps, &status), "selection 0 state 1\n") << c.second;
        EXPECT_EQ(status, 0) << c.second;
        std::string dump = Lab("dump " + out.string(), &status);
        EXPECT_EQ(DumpLine(dump, "row 0").rfind(c.row0, 0), 0u) << c.second << "\n" << DumpLine(dump, "row 0");
        EXPECT_EQ(DumpLine(dump, "rack shown").rfind(c.shelf, 0), 0u) << c.second << "\n" << DumpLine(dump, "rack shown");
    }
}

// A pick, a quick click on the end of a run and a sort, queued as fast hands give them: the tile goes
// onto the run and the rack is sorted, as when the three come one by one.
TEST(LabInput, FastHandsDropTheTileAndTheCommandAfterItIsCarriedOut)
{
    fs::path in = TempFile("fast.nub"), fast = TempFile("fast-out.nub"), slow = TempFile("slow-out.nub");
    SavePosition(in, "g9 b4 r2 o7", 1);
    const std::string pick = "click:" + RackPoint(2), drop = "click:" + TablePoint(0, 4), sort = "command:20";
    int status;
    EXPECT_EQ(Lab("input " + in.string() + " " + slow.string() + " 3 small " + pick + " " + drop + " " + sort, &status),
              "selection 0 state 1\n");
    std::string b = Lab("dump " + slow.string(), &status);
    for (unsigned gap : {40u, 90u, 150u, 250u}) {
        std::string g = "@" + std::to_string(gap) + ":";
        EXPECT_EQ(Lab("input " + in.string() + " " + fast.string() + " 3 small " + pick + " " + g + drop + " @60:" + sort, &status),
                  "selection 0 state 1\n") << gap;
        std::string a = Lab("dump " + fast.string(), &status);
        EXPECT_EQ(DumpLine(a, "row 0").rfind("row 0 1 2 3 4 72", 0), 0u) << gap << "\n" << DumpLine(a, "row 0");
        EXPECT_EQ(DumpLine(a, "rack shown"), DumpLine(b, "rack shown")) << gap;
        EXPECT_NE(DumpLine(a, "rack shown").rfind("rack shown 23 73 44", 0), 0u) << "the rack was sorted";
    }
}

TEST(LabInput, BadGapsAreRefused)
{
    fs::path in = TempFile("badgap.nub"), out = TempFile("badgap-out.nub");
    SavePosition(in, "b7 g9 r2", 1);
    struct { const char *steps; int status; } cases[] = {
        {"@10:click:30:370", 2},                    // nothing before it
        {"click:30:370 @10001:click:30:370", 2},    // out of range
        {"click:30:370 @-1:click:30:370", 2},
        {"click:30:370 @ten:click:30:370", 2},
        {"click:30:370 @:click:30:370", 2},
        {"click:30:370 @150", 2},                   // a gap without a step
        {"click:30:370 @150:", 2},
        {"click:30:370 @10000:click:30:370", 0},    // the longest gap
    };
    for (const auto &c : cases) {
        int status;
        Lab("input " + in.string() + " " + out.string() + " 3 small " + c.steps, &status);
        EXPECT_EQ(status, c.status) << c.steps;
    }
}

// Opens a file the lab wrote, as the program would, so the fixture can read its table.
static void OpenWritten(const fs::path &path)
{
    // Clearing the tables first makes sure that what the test reads came from the file.
    NewFixture();
    snprintf(CurrentFileName, sizeof CurrentFileName, "%s", path.c_str());
    ASSERT_EQ(LoadGame(LOAD_COMMAND_LINE), 1);
}

struct ReplayCase {
    const char *name, *rack;
    int opened;
    const char *row0, *row1;
    int level;
    const char *groups, *left;
};

// The computer's examples as saved positions: what the lab writes is what the turn laid.
TEST(LabTurn, ReplaysTheComputersExamplesFromFiles)
{
    // In the swap, b6 takes the joker's place and the freed joker leads g9 g10 as 8. In the last
    // case b4 leaves its set for b5 b6, and r4 from the front of the red run fills the gap; r5 r6
    // r7 and r4 g4 o4 both still stand.
    const ReplayCase cases[] = {
        {"the opening", "b10 b11 b12 g3 r7", 0, "o1 o2 o3", "", LEVEL_NORMAL, "o1 o2 o3 | b10 b11 b12", "g3 r7"},
        {"a joker swap", "b6 g9 g10 r2", 1, "b4 b5 J", "", LEVEL_NORMAL, "b4 b5 b6 | J g9 g10", "r2"},
        {"a tile taken out of a set", "b5 b6 r9", 1, "b4 g4 o4", "r4 r5 r6 r7", LEVEL_EXPERT, "b4 b5 b6 | r5 r6 r7 | r4 g4 o4", "r9"},
    };
    for (const ReplayCase &c : cases) {
        fs::path in = TempFile("example.nub"), out = TempFile("example-out.nub");
        fs::remove(out);
        SavePosition(in, c.rack, c.opened, c.row0, c.row1, c.level);
        int status;
        // Result 1 means that tiles were laid and some remain, against -1 for going out and 0 for
        // a turn that drew.
        EXPECT_EQ(Lab("turn " + in.string() + " " + out.string() + " 11", &status), "result 1 drawn 0\n") << c.name;
        OpenWritten(out);
        EXPECT_EQ(TableGroups(), c.groups) << c.name;
        EXPECT_EQ(RackText(), c.left) << c.name;
    }
}

// A saved three-seat expert game with the 12-13-1 rule whose table holds a wrapped run, a set of 1s
// and the next colour's 1-2-3: the computer's turn (it plays the person's rack) ends in a valid table.
TEST(LabTurn, AWrappedRunBesideTheNextColoursOneTwoThreePlaysANormalTurn)
{
    fs::path out = TempFile("wrapped-out.nub");
    fs::remove(out);
    int status;
    std::string in = std::string(NUBO_POSITIONS) + "/wrapped_run_expert.nub";
    EXPECT_EQ(Lab("turn " + in + " " + out.string() + " 1", &status), "result 1 drawn 0\n");
    EXPECT_EQ(status, 0);
    OpenWritten(out);
    EXPECT_EQ(TableAllValid(), 1) << TableText();
    EXPECT_EQ(CheckInvariants(), INVARIANTS_HOLD) << TableText();
}
