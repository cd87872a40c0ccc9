// lab_check_file_test.cpp — nubo-lab check-file: what it prints and its exit status.
#include "board_fixture.h"
#include "ids/ids.h"
#include "model/board_writer.h"
#include "model/game_state.h"
#include "platform/headless/headless.h"
#include "storage/game_file.h"
#include "turns/level.h"
#include "view/menu_marks.h"

#include <gtest/gtest.h>
#include <stdio.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

// Standard output and exit code of one run; status stays -1 if the program could not be started or
// did not exit normally.
struct LabRun { std::string out; int status; };

static LabRun RunCheckFile(const std::string &path)
{
    // The quotes keep a path with spaces in one argument. Error output is dropped, so the text
    // compared is standard output alone.
    std::string command = std::string(NUBO_LAB_PATH) + " check-file '" + path + "' 2>/dev/null";
    FILE *p = popen(command.c_str(), "r");
    LabRun run{"", -1};
    if (!p) return run;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, p)) run.out += buffer;
    // pclose gives a wait status, not the exit code, so it has to be unpacked first.
    int status = pclose(p);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A small game two turns in, seat 0 named `name`, saved as good.nub in a fresh folder of the test's.
static std::string SaveASmallGame(const std::filesystem::path &dir, const char *name)
{
    NewFixture();
    for (int id = 1; id < COMMAND_IDS; id++) CommandState[id] = COMMAND_ENABLED;
    InitDefaults();
    std::filesystem::create_directories(dir);
    std::string good = (dir / "good.nub").string();
    LayRow(0, 1, "b1 b2 b3");
    LayRack("g5");
    WriteBoardCell(RackBase(0), Board[SHOWN_RACK]);
    CompleteTheSet();
    for (int cell = 1; cell < SNAPSHOT_CELLS; cell++) TableSnapshot[cell] = Board[cell];
    TurnCounter = 2;
    GameState = GAME_STARTED;
    memcpy(PlayerNames, name, strlen(name));
    HeadlessAnswerFile(good.c_str());
    SaveGame(SAVE_AS);
    return good;
}

TEST(LabCheckFile, AcceptsASavedGameRefusesABrokenOneAndFailsOnAMissingFile)
{
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("nubo_lab_check_" + std::to_string(getpid()));
    std::string good = SaveASmallGame(dir, "Eva");

    LabRun run = RunCheckFile(good);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "accepted\nstate 2 pool 22 players 2 names Eva|Nubo\u00A0" "2|Nubo\u00A0" "3|Nubo\u00A0" "4\n");

    std::string bad = (dir / "bad.nub").string();
    std::ofstream(bad, std::ios::binary) << std::string(200, 'x');
    run = RunCheckFile(bad);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("refused\n", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("file of 200 bytes"), std::string::npos) << run.out;

    run = RunCheckFile((dir / "none.nub").string());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    std::filesystem::remove_all(dir);
}

// A name is printed so that the answer stays one line read one way: the separator and the backslash
// inside a name are escaped, other characters kept as they are.
TEST(LabCheckFile, ANameIsPrintedEscaped)
{
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("nubo_lab_names_" + std::to_string(getpid()));
    std::string good = SaveASmallGame(dir, "Åsa|B\\C");
    LabRun run = RunCheckFile(good);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "accepted\nstate 2 pool 22 players 2 names Åsa\\x7cB\\x5cC|Nubo\u00A0" "2|Nubo\u00A0" "3|Nubo\u00A0" "4\n");
    std::filesystem::remove_all(dir);
}
