// qt_test_main.cpp — runs the Qt tests with the application object and the Qt platform in place.
#include "platform/qt/qt_platform.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    StartQt(argc, argv);
    return RUN_ALL_TESTS();
}
