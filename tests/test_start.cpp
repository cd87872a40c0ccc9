// test_start.cpp — every test starts from the program's reset state on a fresh headless platform.
//
// Without this a test would see what the one before it left (a picture mode, a loaded layout, a cursor,
// a demonstration), and the outcome would depend on the order the tests run in.
#include "platform/headless/headless.h"
#include "shell/reset.h"

#include <gtest/gtest.h>

namespace {

class ResetBeforeEachTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo &) override
    {
        UseHeadless();
        ResetGameTables();
    }
};

const bool REGISTERED = (testing::UnitTest::GetInstance()->listeners().Append(new ResetBeforeEachTest), true);

}  // namespace
