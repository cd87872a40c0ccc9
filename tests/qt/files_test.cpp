// files_test.cpp — the Qt front end's files: the configuration folder, writing a file whole, reading
// only regular files.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <stdlib.h>
#include <sys/stat.h>

#include <string>

#include "platform/qt/qt_platform.h"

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

}  // namespace
