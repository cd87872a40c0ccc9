// qt_test_main.cpp — runs the Qt tests with the application object and the Qt platform in place.
#include "platform/qt/qt_platform.h"

#include <gtest/gtest.h>

#include <QStandardPaths>

// The tests keep their settings and preference files in Qt's test folders, away from the player's,
// and start without a window size or folder kept from an earlier run.
int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    StartQt(argc, argv);
    QtForgetWindowMemory();
    return RUN_ALL_TESTS();
}
