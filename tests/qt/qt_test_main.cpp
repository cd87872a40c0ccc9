// qt_test_main.cpp — runs the Qt tests with the application object and the Qt platform in place.
#include "platform/qt/qt_platform.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

// Each run keeps its settings and preference files in a folder of its own, away from the player's and
// from runs at the same time, and so starts without a window size or folder kept from an earlier run.
// The tests speak Swedish, the program's own language, whatever the system's: as if the player had
// chosen it in an earlier run.
int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QCoreApplication::setApplicationName("Nubo");  // the settings file's folder, as StartQt names it
    KeepLanguageChoice("sv");
    StartQt(argc, argv);
    return RUN_ALL_TESTS();
}
