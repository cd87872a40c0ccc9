// save_faults_test.cpp — saving when the disk fills up, the folder is read-only or the program dies in
// the middle of writing: the player is told (message 414), and the file under the game's name is
// always the old one whole or the new one whole, never a part of either.
#include "board_fixture.h"
#include "ids/ids.h"
#include "model/game_state.h"
#include "model/invariants.h"
#include "model/tile_pool.h"
#include "platform/headless/headless.h"
#include "storage/game_file.h"
#include "turns/game_phase.h"
#include "turns/turn_cycle.h"
#include "view/menu_marks.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

static const char NOT_SAVED[] = "Problem uppstod, filen ej sparad";

static std::vector<unsigned char> Bytes(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// Writes beyond `bytes` bytes into any file fail as on a full disk (the signal that would end the
// process is ignored); a negative value lifts the limit again.
static void LimitFileSize(long long bytes)
{
    rlimit limit = {};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes < 0 ? limit.rlim_max : (rlim_t)bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

// Sets or clears the immutable flag of a folder: nothing can be created in it, not even by root.
static int SetImmutable(const fs::path &dir, int on)
{
    int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return 0;
    int flags = 0;
    int ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    ok = ok && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    close(fd);
    return ok;
}

static int CanCreateFileIn(const fs::path &dir)
{
    fs::path probe = dir / "probe";
    int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return 0;
    close(fd);
    unlink(probe.c_str());
    return 1;
}

class SaveFaults : public ::testing::Test {
protected:
    fs::path dir, game;
    std::vector<unsigned char> old;

    void SetUp() override
    {
        NewFixture();
        for (int id = 1; id < COMMAND_IDS; id++) CommandState[id] = COMMAND_ENABLED;
        InitDefaults();
        dir = fs::temp_directory_path() /
              ("nubo_save_faults_" + std::to_string(getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        HeadlessSetConfigDir(dir.c_str());
        game = dir / "game.nub";
        // A game some turns in, saved once: the file that must survive what follows.
        Settings.LastPlayerSetting = LastPlayer = 3;
        SeedRandom(5);
        DealNewGame();
        for (int turn = 0; turn < 8; turn++) TurnCycle();
        HeadlessAnswerFile(game.c_str());
        SaveGame(SAVE_AS);
        old = Bytes(game);
        ASSERT_EQ(old.size(), (size_t)GAME_FILE_BYTES);
        // The game moves on, so that a new save would write other bytes.
        TurnCycle();
        TurnCycle();
        UnsavedChanges = 1;
    }

    void TearDown() override
    {
        LimitFileSize(-1);
        SetImmutable(dir, 0);
        fs::permissions(dir, fs::perms::owner_all);
        fs::remove_all(dir);
    }

    // Saves to the current name; 1 when message 414 naming the file was shown.
    int SaveReportsFailure()
    {
        int boxes = Recorded.boxes;
        SaveGame(SAVE_TO_CURRENT);
        return Recorded.boxes == boxes + 1 && strstr(Recorded.lastBoxText, NOT_SAVED) &&
               strstr(Recorded.lastBoxText, game.c_str());
    }

    // Nothing but the game's own file is left in the folder.
    int OnlyTheGameFileLeft()
    {
        int others = 0;
        for (const fs::directory_entry &e : fs::directory_iterator(dir)) others += e.path() != game;
        return others == 0;
    }

    // A save that works now writes the game as it stands, and it opens again whole.
    void ExpectALaterSaveToWork()
    {
        SaveGame(SAVE_TO_CURRENT);
        EXPECT_EQ(UnsavedChanges, 0);
        std::vector<unsigned char> now = Bytes(game);
        EXPECT_EQ(now.size(), (size_t)GAME_FILE_BYTES);
        EXPECT_NE(now, old);
        snprintf(CurrentFileName, sizeof CurrentFileName, "%s", game.c_str());
        ASSERT_EQ(LoadGame(LOAD_COMMAND_LINE), 1);
        EXPECT_EQ(CheckGameWhole(), INVARIANTS_HOLD);
    }
};

// The disk fills up after any number of bytes of the new file: every save fails with message 414,
// changes nothing on disk and leaves the game unsaved.
TEST_F(SaveFaults, AFullDiskAtAnyByteKeepsTheOldFileWhole)
{
    signal(SIGXFSZ, SIG_IGN);
    for (int room = 0; room < GAME_FILE_BYTES; room++) {
        LimitFileSize(room);
        int reported = SaveReportsFailure();
        LimitFileSize(-1);
        ASSERT_TRUE(reported) << "room for " << room << " bytes";
        ASSERT_EQ(Bytes(game), old) << "room for " << room << " bytes";
        ASSERT_TRUE(OnlyTheGameFileLeft()) << "room for " << room << " bytes";
        ASSERT_EQ(UnsavedChanges, 1);
    }
    signal(SIGXFSZ, SIG_DFL);
    ExpectALaterSaveToWork();
}

// The program is killed while it writes (here by the file-size signal, at a spread of bytes through
// the file and around the write buffer's edge): the file under the game's name is still the old one.
TEST_F(SaveFaults, DyingWhileWritingNeverLeavesAPartOfAFile)
{
    std::vector<int> cuts = {0, 1, 3, 4, 5, 100, 4095, 4096, 4097, 5000, 5720, 5850, 5851};
    for (int cut = 7; cut < GAME_FILE_BYTES; cut += 379) cuts.push_back(cut);
    for (int cut : cuts) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            signal(SIGXFSZ, SIG_DFL);
            LimitFileSize(cut);
            SaveGame(SAVE_TO_CURRENT);
            _exit(0);  // reached only if the whole save fitted, which it cannot
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "cut at " << cut;
        ASSERT_EQ(Bytes(game), old) << "cut at " << cut;
    }
    // Whatever the dead save left beside the game does not stand in the way of the next one.
    ExpectALaterSaveToWork();
}

// A folder in which no file can be created: message 414, the old file stays, nothing else appears.
TEST_F(SaveFaults, AReadOnlyFolderReportsAndKeepsTheOldFile)
{
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    if (CanCreateFileIn(dir)) SetImmutable(dir, 1);  // permissions do not stop root
    if (CanCreateFileIn(dir)) GTEST_SKIP() << "this file system cannot make a folder read-only for root";
    EXPECT_TRUE(SaveReportsFailure());
    EXPECT_EQ(UnsavedChanges, 1);
    SetImmutable(dir, 0);
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_EQ(Bytes(game), old);
    EXPECT_TRUE(OnlyTheGameFileLeft());
    ExpectALaterSaveToWork();
}

// A link planted under the name a temporary file would once have had is not followed: the save
// writes a file of its own beside the game and leaves nothing but the game's file behind.
TEST_F(SaveFaults, ALinkPlantedBesideTheGameIsNeverFollowed)
{
    fs::path victim = dir / "victim", planted = dir / "game.nub.part";
    fs::create_symlink(victim, planted);
    SaveGame(SAVE_TO_CURRENT);
    EXPECT_EQ(UnsavedChanges, 0);
    EXPECT_FALSE(fs::exists(victim));
    EXPECT_TRUE(fs::is_symlink(planted));
    fs::remove(planted);
    EXPECT_TRUE(OnlyTheGameFileLeft());
    EXPECT_NE(Bytes(game), old);
}

// Without a configuration folder (no home folder) the preferences are not written anywhere else,
// where start-up would never find them again: the player is told they were not saved.
TEST_F(SaveFaults, WithoutAConfigFolderThePreferencesAreWrittenNowhere)
{
    fs::path home = fs::current_path();
    fs::current_path(dir);
    HeadlessHaveNoConfigDir();
    int boxes = Recorded.boxes;
    SaveGame(SAVE_PREFERENCES);
    fs::current_path(home);
    EXPECT_EQ(Recorded.boxes, boxes + 1);
    EXPECT_NE(strstr(Recorded.lastBoxText, NOT_SAVED), nullptr) << Recorded.lastBoxText;
    EXPECT_NE(strstr(Recorded.lastBoxText, "NuboPref.bin"), nullptr) << Recorded.lastBoxText;
    EXPECT_TRUE(OnlyTheGameFileLeft());
}
