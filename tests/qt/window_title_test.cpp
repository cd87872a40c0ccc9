// window_title_test.cpp — the window's title: the program's name, the game file's name without its
// folder, and the desktop's mark while the game has unsaved changes.
#include "platform/platform.h"
#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_platform.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QWindow>

namespace {

class WindowTitleTest : public testing::Test {
protected:
    void SetUp() override
    {
        Sys->OpenWindow("Nubo", 751, 571);
        QtForgetWindowMemory();
    }
    void TearDown() override
    {
        Sys->SetWindowTitle("", 0);
        QtForgetWindowMemory();
    }
};

// What the desktop shows in the title bar.
QString ShownTitle() { return QtMainWindow()->windowHandle()->title(); }

TEST_F(WindowTitleTest, TheTitleNamesTheFileAndMarksUnsavedChanges)
{
    struct Case {
        const char *file;
        int unsaved;
        const char *shown;
    } cases[] = {
        {"", 0, "Nubo"},
        {"", 1, "Nubo*"},
        {"/home/anna/spel/Semester.nub", 0, "Nubo — Semester.nub"},
        {"/home/anna/spel/Semester.nub", 1, "Nubo — Semester.nub*"},
        {"Kväll.nub", 0, "Nubo — Kväll.nub"},
        // Qt's own mark in a name stays as it is.
        {"/tmp/a[*]b.nub", 0, "Nubo — a[*]b.nub"},
    };
    for (const Case &c : cases) {
        Sys->SetWindowTitle(c.file, c.unsaved);
        EXPECT_EQ(ShownTitle(), QString::fromUtf8(c.shown)) << c.file << " " << c.unsaved;
        EXPECT_EQ(QtMainWindow()->isWindowModified(), c.unsaved != 0);
    }
}

// A game opened from the command line names its folder for the file dialogs as one chosen in them does.
TEST_F(WindowTitleTest, AFileInTheTitleIsWhereTheFileDialogsStart)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    EXPECT_EQ(InLastFolder("SaveNubo.nub"), "SaveNubo.nub");
    Sys->SetWindowTitle(folder.filePath("Semester.nub").toUtf8().constData(), 0);
    EXPECT_EQ(InLastFolder("SaveNubo.nub"), QDir(folder.path()).filePath("SaveNubo.nub"));
}

}  // namespace
