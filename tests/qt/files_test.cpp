// files_test.cpp — the Qt front end's files: the configuration folder, writing a file whole whatever
// the target or the disk, reading only regular files, the desktop's settings file.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <string>

#include "platform/file_access.h"
#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_platform.h"
#include "save_targets.h"

using namespace save_targets;

namespace {

// Sets an environment variable for the test's length; nullptr unsets it.
struct EnvironmentFor {
    std::string name, before;
    bool had;
    EnvironmentFor(const char *variable, const char *value) : name(variable)
    {
        const char *old = getenv(variable);
        had = old != nullptr;
        before = old ? old : "";
        if (value) setenv(variable, value, 1);
        else unsetenv(variable);
    }
    ~EnvironmentFor()
    {
        if (had) setenv(name.c_str(), before.c_str(), 1);
        else unsetenv(name.c_str());
    }
};

TEST(QtFiles, WithoutAHomeFolderThereIsNoConfigFolder)
{
    EnvironmentFor home("HOME", nullptr), config("XDG_CONFIG_HOME", nullptr);
    char path[256] = "unchanged";
    EXPECT_EQ(Sys->ConfigPath(path, sizeof path, "NuboPref.bin"), 0);
}

TEST(QtFiles, WithAHomeFolderTheConfigFolderIsInIt)
{
    QTemporaryDir folder;
    EnvironmentFor home("HOME", folder.path().toUtf8().constData()), config("XDG_CONFIG_HOME", nullptr);
    char path[256];
    ASSERT_EQ(Sys->ConfigPath(path, sizeof path, "NuboPref.bin"), 1);
    EXPECT_EQ(std::string(path).rfind(folder.path().toStdString() + "/", 0), 0u) << path;
    EXPECT_EQ(std::string(path).substr(std::string(path).size() - 13), "/NuboPref.bin") << path;
}

// A file replaced whole leaves nothing else in its folder and reads back as written.
TEST(QtFiles, AFileIsReplacedWholeAndReadBack)
{
    QTemporaryDir folder;
    std::string path = (folder.path() + "/spel.nub").toStdString();
    const unsigned char first[] = {1, 2, 3, 4, 5}, second[] = {9, 8, 7};
    ASSERT_EQ(Sys->WriteWholeFile(path.c_str(), first, sizeof first), 1);
    ASSERT_EQ(Sys->WriteWholeFile(path.c_str(), second, sizeof second), 1);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 1);
    unsigned char read[8] = {};
    EXPECT_EQ(Sys->ReadWholeFile(path.c_str(), read, sizeof read), 3);
    EXPECT_EQ(read[0], 9);
    EXPECT_EQ(read[2], 7);
    EXPECT_EQ(Sys->ReadWholeFile(path.c_str(), read, 2), FILE_READ_TOO_LONG);
    EXPECT_EQ(Sys->WriteWholeFile((folder.path() + "/no/such/folder.nub").toUtf8().constData(), first, 5), 0);
}

TEST(QtFiles, OnlyRegularFilesAreRead)
{
    QTemporaryDir folder;
    std::string fifo = (folder.path() + "/fifo.nub").toStdString();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    unsigned char read[8];
    EXPECT_EQ(Sys->ReadWholeFile(fifo.c_str(), read, sizeof read), FILE_READ_FAILED);  // at once, not waiting
    EXPECT_EQ(Sys->ReadWholeFile(folder.path().toUtf8().constData(), read, sizeof read), FILE_READ_FAILED);
    EXPECT_EQ(Sys->ReadWholeFile((folder.path() + "/none.nub").toUtf8().constData(), read, sizeof read),
              FILE_READ_MISSING);
}

// Two games' worth of bytes that differ everywhere.
std::vector<unsigned char> Game(unsigned char fill) { return std::vector<unsigned char>(5852, fill); }

// Every kind of place a save may be sent to, through the front end's writer, with a temporary without
// a name and with one: written whole, or refused with nothing on the disk changed.
TEST(QtFiles, EveryKindOfTargetIsReplacedWholeOrRefusedUntouched)
{
    std::vector<unsigned char> old = Game(1), written = Game(2);
    fs::path where = FreshFolder("qt_targets"), elsewhere = FreshFolder("qt_targets_elsewhere");
    for (int named = 0; named <= 1; named++)
        for (int i = 0; i < TARGET_CASE_COUNT; i++) {
            const TargetCase &c = TARGET_CASES[i];
            std::string target = c.prepare(where, elsewhere, old);
            if (!target.empty()) {
                std::vector<Entry> before = Picture({where, elsewhere});
                UseNamedTemporariesOnly(named);
                int done = Sys->WriteWholeFile(target.c_str(), written.data(), (int)written.size());
                UseNamedTemporariesOnly(0);
                EXPECT_EQ(done, c.saves ? 1 : 0) << c.what << ", named " << named;
                EXPECT_EQ(Judge(c, target, before, Picture({where, elsewhere}), written), "") << c.what << ", named " << named;
            }
            RemoveFolder(where);
            RemoveFolder(elsewhere);
            fs::create_directories(where);
            fs::create_directories(elsewhere);
        }
    RemoveFolder(where);
    RemoveFolder(elsewhere);
}

// The disk fills up after any number of bytes: the write fails, the old file keeps its bytes and its
// inode, and nothing else is left in the folder.
TEST(QtFiles, AFullDiskAtAnyByteKeepsTheOldFileWhole)
{
    std::vector<unsigned char> old = Game(1), written = Game(2);
    fs::path where = FreshFolder("qt_full_disk");
    std::string target = (where / "spel.nub").string();
    ASSERT_EQ(Sys->WriteWholeFile(target.c_str(), old.data(), (int)old.size()), 1);
    std::vector<Entry> before = Picture({where});
    signal(SIGXFSZ, SIG_IGN);
    for (int named = 0; named <= 1; named++) {
        UseNamedTemporariesOnly(named);
        for (int room = 0; room < (int)written.size(); room++) {
            LimitFileSize(room);
            int done = Sys->WriteWholeFile(target.c_str(), written.data(), (int)written.size());
            LimitFileSize(-1);
            ASSERT_EQ(done, 0) << "room for " << room << " bytes, named " << named;
            ASSERT_TRUE(Picture({where}) == before) << "room for " << room << " bytes, named " << named;
        }
    }
    UseNamedTemporariesOnly(0);
    signal(SIGXFSZ, SIG_DFL);
    EXPECT_EQ(Sys->WriteWholeFile(target.c_str(), written.data(), (int)written.size()), 1);
    EXPECT_EQ(Bytes(target), written);
    RemoveFolder(where);
}

// The desktop's settings file where something other than a file stands under its name: read without
// waiting (nothing kept) and never replaced.
TEST(QtFiles, TheDesktopSettingsFileIsReadOnlyAsARegularFile)
{
    QTemporaryDir folder;
    EnvironmentFor config("XDG_CONFIG_HOME", folder.path().toUtf8().constData());
    fs::path settings = fs::path(folder.path().toStdString()) / "Nubo" / "Nubo.conf";
    fs::create_directories(settings.parent_path());
    ASSERT_EQ(mkfifo(settings.c_str(), 0600), 0);
    QSize size(1, 1);
    bool maximised = false;
    RememberedWindow(&size, &maximised);
    EXPECT_FALSE(size.isValid());
    EXPECT_TRUE(maximised);
    RememberWindow(QSize(900, 600), false);
    RememberFolderOf(folder.filePath("spel.nub"));
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(settings)));
}

// Without a home folder the desktop's settings are kept nowhere: no configuration folder is made at
// the top of the file system or anywhere else.
TEST(QtFiles, WithoutAHomeFolderTheDesktopSettingsAreKeptNowhere)
{
    EnvironmentFor home("HOME", nullptr), config("XDG_CONFIG_HOME", nullptr);
    QTemporaryDir folder;
    bool hadTopConfig = fs::exists("/.config/Nubo");
    RememberWindow(QSize(900, 600), false);
    RememberFolderOf(folder.filePath("spel.nub"));
    EXPECT_EQ(fs::exists("/.config/Nubo"), hadTopConfig);
    QSize size;
    bool maximised = false;
    RememberedWindow(&size, &maximised);
    EXPECT_FALSE(size.isValid());
    EXPECT_TRUE(maximised);
}

// The settings a run kept are read back by the next as they were written, a folder with characters
// the file's lines would otherwise break on among them.
TEST(QtFiles, TheDesktopSettingsComeBackAsKept)
{
    QTemporaryDir folder;
    EnvironmentFor config("XDG_CONFIG_HOME", folder.path().toUtf8().constData());
    QString odd = folder.filePath("rad\nbrytning \"citat\" \\ slut");
    ASSERT_TRUE(QDir().mkpath(odd));
    QString awkward = folder.filePath(QString::fromUtf8("ny\nrad\t\xc3\xa5"));
    ASSERT_TRUE(QDir().mkpath(awkward));
    for (const QString &kept : {odd, awkward}) {
        RememberFolderOf(QDir(kept).filePath("spel.nub"));
        EXPECT_EQ(InLastFolder("SaveNubo.nub"), QDir(kept).filePath("SaveNubo.nub"));
    }
    RememberWindow(QSize(1234, 567), false);
    QSize size;
    bool maximised = true;
    RememberedWindow(&size, &maximised);
    EXPECT_EQ(size, QSize(1234, 567));
    EXPECT_FALSE(maximised);
    EXPECT_EQ(InLastFolder("SaveNubo.nub"), QDir(awkward).filePath("SaveNubo.nub"));
}

}  // namespace
