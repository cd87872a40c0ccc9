// save_faults_test.cpp — saving when the disk fills up, the folder is read-only, the name leads to a
// link, a device or a FIFO, or the program dies in the middle of writing: the player is told (message
// 414), and the file under the game's name is always the old one whole or the new one whole, never a
// part of either, and nothing else on the disk changes.
#include "board_fixture.h"
#include "ids/ids.h"
#include "model/game_state.h"
#include "model/invariants.h"
#include "model/tile_pool.h"
#include "platform/file_access.h"
#include "platform/headless/headless.h"
#include "save_targets.h"
#include "storage/game_file.h"
#include "turns/game_opening.h"
#include "turns/game_phase.h"
#include "turns/level.h"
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
using namespace save_targets;

static const char NOT_SAVED[] = "Ett problem uppstod: filen ";

static ino_t InodeOf(const fs::path &path)
{
    struct stat st = {};
    return stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

static int HasAnonymousFiles(const fs::path &dir)
{
    int fd = open(dir.c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (fd >= 0) close(fd);
    return fd >= 0;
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
        UseNamedTemporariesOnly(0);
        RemoveFolder(dir / "case");
        RemoveFolder(dir);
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

// The disk fills up after any number of bytes of the new file, written through a temporary without a
// name or with one: every save fails with message 414, changes nothing on disk (the old file keeps
// its inode) and leaves the game unsaved.
TEST_F(SaveFaults, AFullDiskAtAnyByteKeepsTheOldFileWhole)
{
    ino_t inode = InodeOf(game);
    signal(SIGXFSZ, SIG_IGN);
    for (int named = 0; named <= 1; named++) {
        UseNamedTemporariesOnly(named);
        for (int room = 0; room < GAME_FILE_BYTES; room++) {
            LimitFileSize(room);
            int reported = SaveReportsFailure();
            LimitFileSize(-1);
            ASSERT_TRUE(reported) << "room for " << room << " bytes, named " << named;
            ASSERT_EQ(Bytes(game), old) << "room for " << room << " bytes, named " << named;
            ASSERT_EQ(InodeOf(game), inode) << "room for " << room << " bytes, named " << named;
            ASSERT_TRUE(OnlyTheGameFileLeft()) << "room for " << room << " bytes, named " << named;
            ASSERT_EQ(UnsavedChanges, 1);
        }
    }
    UseNamedTemporariesOnly(0);
    signal(SIGXFSZ, SIG_DFL);
    ExpectALaterSaveToWork();
}

// Every kind of place the game's name may lead to, written through a temporary without a name or
// with one: the game is saved there whole, or the save is refused with message 414 and the game left
// unsaved; either way nothing else on the disk changed (links are never written through).
TEST_F(SaveFaults, EveryKindOfTargetIsReplacedWholeOrRefusedUntouched)
{
    // The bytes any save of the game as it stands writes.
    HeadlessAnswerFile((dir / "reference.nub").c_str());
    SaveGame(SAVE_AS);
    std::vector<unsigned char> written = Bytes(dir / "reference.nub");
    ASSERT_NE(written, old);
    for (int named = 0; named <= 1; named++)
        for (int i = 0; i < TARGET_CASE_COUNT; i++) {
            const TargetCase &c = TARGET_CASES[i];
            fs::path where = dir / "case", elsewhere = dir / "elsewhere";
            fs::create_directory(where);
            fs::create_directory(elsewhere);
            std::string target = c.prepare(where, elsewhere, old);
            if (!target.empty()) {
                std::vector<Entry> before = Picture({where, elsewhere});
                snprintf(CurrentFileName, sizeof CurrentFileName, "%s", target.c_str());
                UnsavedChanges = 1;
                int boxes = Recorded.boxes;
                UseNamedTemporariesOnly(named);
                SaveGame(SAVE_TO_CURRENT);
                UseNamedTemporariesOnly(0);
                EXPECT_EQ(Judge(c, target, before, Picture({where, elsewhere}), written), "") << c.what << ", named " << named;
                EXPECT_EQ(UnsavedChanges, c.saves ? 0 : 1) << c.what;
                EXPECT_EQ(Recorded.boxes, boxes + (c.saves ? 0 : 1)) << c.what;
                if (!c.saves) {
                    EXPECT_NE(strstr(Recorded.lastBoxText, NOT_SAVED), nullptr) << c.what;
                }
            }
            RemoveFolder(where);
            RemoveFolder(elsewhere);
        }
}

// A game file the player may not write (here by a user other than root) is not replaced.
TEST_F(SaveFaults, AGameThePlayerMayNotWriteIsNotReplaced)
{
    fs::permissions(game, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(dir, fs::perms::all);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        UnsavedChanges = 1;
        _exit(SaveReportsFailure() && UnsavedChanges == 1 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Bytes(game), old);
    EXPECT_TRUE(OnlyTheGameFileLeft());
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
    // A temporary without a name dies with the program; where the file system has none, whatever the
    // dead save left beside the game does not stand in the way of the next one.
    if (HasAnonymousFiles(dir)) {
        EXPECT_TRUE(OnlyTheGameFileLeft());
    }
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
