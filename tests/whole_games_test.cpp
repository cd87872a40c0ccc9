// whole_games_test.cpp — seeded demonstration games played to their end, checked after every step.
#include "board_fixture.h"
#include "model/game_state.h"
#include "model/invariants.h"
#include "platform/headless/headless.h"
#include "storage/fatal_stop.h"
#include "turns/timing.h"

#include <gtest/gtest.h>
#include <string>

// Plays demonstration games for several seat counts, levels and rules, each with four seeds, and
// checks the invariants before every step and at the end. The parameter of a test goes to
// StartDemonstration, and DemoStep then drives the game until it ends or STEP_LIMIT is reached. A
// game still running at the limit fails the final check on GameState.
enum { STEP_LIMIT = 2000 };

struct GameCase {
    int players, level, rules;
};

class WholeGames : public ::testing::TestWithParam<GameCase> {};

// Deals and plays one demonstration game; every step must leave the game whole and its table valid.
static void PlayDemonstration(const GameCase &c, unsigned seed)
{
    StartDemonstration(c.players, c.level, c.rules, seed);
    for (int step = 0; step < STEP_LIMIT && DemoMode && GameState >= 0 && !FatalExit; step++) {
        ASSERT_EQ(CheckInvariants(), INVARIANTS_HOLD) << "seed " << seed << " turn " << TurnCounter;
        // Kept to detect a stall: while the game goes on, each step has to raise the counter.
        int turn = TurnCounter;
        DemoStep();
        ASSERT_FALSE(HeadlessStuck);
        if (!FatalExit && GameState >= 0) {
            ASSERT_GT(TurnCounter, turn) << "the demonstration stopped moving";
        }
    }
    // Other fatal exits are tolerated, but they cut the game short, so the checks on its end run
    // only when FatalExit is 0.
    ASSERT_NE(FatalExit, EXIT_UNEXPECTED_ERROR) << "seed " << seed;
    if (FatalExit == 0) {
        EXPECT_LT(GameState, 0) << "seed " << seed;
        EXPECT_EQ(CheckInvariants(), INVARIANTS_HOLD) << "seed " << seed;
    }
}

TEST_P(WholeGames, EveryStepKeepsTheGameWhole)
{
    // A failed ASSERT leaves only PlayDemonstration, so the remaining seeds are still played.
    for (unsigned seed = 1; seed <= 4; seed++) PlayDemonstration(GetParam(), seed);
}

INSTANTIATE_TEST_SUITE_P(LevelsRulesAndSeats, WholeGames,
                         ::testing::Values(GameCase{2, LEVEL_BEGINNER, RULES_STANDARD},
                                           GameCase{3, LEVEL_NORMAL, RULES_WRAP},
                                           GameCase{4, LEVEL_EXPERT, RULES_STANDARD},
                                           GameCase{4, LEVEL_NORMAL, RULES_NO_JOKERS},
                                           GameCase{2, LEVEL_EXPERT, RULES_WRAP_NO_JOKERS},
                                           GameCase{4, LEVEL_BEGINNER, RULES_WRAP},
                                           GameCase{2, LEVEL_MASTER, RULES_STANDARD},
                                           GameCase{4, LEVEL_MASTER, RULES_WRAP},
                                           GameCase{3, LEVEL_MASTER, RULES_WRAP_NO_JOKERS}),
                         [](const ::testing::TestParamInfo<GameCase> &info) {
                             // Test names must be unique and made of letters, digits or
                             // underscores, so the three numbers are joined without separators.
                             const GameCase &c = info.param;
                             return "Players" + std::to_string(c.players) + "Level" + std::to_string(c.level) +
                                    "Rules" + std::to_string(c.rules);
                         });
