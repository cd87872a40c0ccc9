// window_memory_test.cpp — what the desktop keeps across runs: the window's size and state, and the
// folder that the file dialogs start in.
#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_platform.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

namespace {

class WindowMemoryTest : public testing::Test {
protected:
    void SetUp() override { QtForgetWindowMemory(); }
    void TearDown() override { QtForgetWindowMemory(); }
};

TEST_F(WindowMemoryTest, AFirstRunOpensMaximisedAtTheBoardsSize)
{
    QSize size(1, 1);
    bool maximised = false;
    RememberedWindow(&size, &maximised);
    EXPECT_FALSE(size.isValid());
    EXPECT_TRUE(maximised);
}

TEST_F(WindowMemoryTest, TheSizeThePlayerGaveAndTheStateAreKept)
{
    struct Case {
        QSize size;
        bool maximised;
    } cases[] = {{{1800, 1000}, false}, {{1200, 700}, true}, {QSize(), false}, {QSize(), true}};
    for (const Case &c : cases) {
        RememberWindow(QSize(900, 600), !c.maximised);  // an earlier run's, replaced
        RememberWindow(c.size, c.maximised);
        QSize size;
        bool maximised = !c.maximised;
        RememberedWindow(&size, &maximised);
        EXPECT_EQ(size, c.size);
        EXPECT_EQ(maximised, c.maximised);
    }
}

TEST_F(WindowMemoryTest, AProposedNameStartsInTheFolderOfTheLastFileOpenedOrSaved)
{
    EXPECT_EQ(InLastFolder("SaveNubo.nub"), "SaveNubo.nub");
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    RememberFolderOf(folder.filePath("Semester.nub"));
    EXPECT_EQ(InLastFolder("SaveNubo.nub"), QDir(folder.path()).filePath("SaveNubo.nub"));
    EXPECT_EQ(InLastFolder("/elsewhere/Named.nub"), "/elsewhere/Named.nub");
    // A folder that is gone since is not proposed.
    QString gone = folder.path();
    folder.remove();
    EXPECT_EQ(InLastFolder("SaveNubo.nub"), "SaveNubo.nub");
    ASSERT_FALSE(QDir(gone).exists());
}

}  // namespace
