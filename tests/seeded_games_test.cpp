// seeded_games_test.cpp — the same seed plays the same game: a few simulator lines pinned as they stand,
// so a change meant only to make the game faster (or tidier) shows at once if it changed any result.
//
// A change that alters the computer's play on purpose changes these lines too: run the commands
// below (nubo-lab sim --games 3 ARGS) and paste the new lines in the same commit, saying why.
#include <gtest/gtest.h>
#include <stdio.h>
#include <string>

static std::string SimLines(const char *arguments)
{
    std::string command = std::string(NUBO_LAB) + " sim --games 3 " + arguments + " 2>&1";
    FILE *out = popen(command.c_str(), "r");
    std::string lines;
    char line[256];
    while (out && fgets(line, sizeof line, out))
        if (std::string(line).rfind("game ", 0) == 0) lines += line;
    if (out) pclose(out);
    return lines;
}

struct PinnedGames {
    const char *arguments;
    const char *lines;
};

TEST(SeededGames, EachSeedPlaysTheGameItAlwaysPlayed)
{
    const PinnedGames cases[] = {
        {"--level 11 --rules 1 --players 4 --seed 1",
         "game 0 seed 1 result won 2 turns 51 pool 20 racks 6 4 0 5\n"
         "game 1 seed 2 result won 0 turns 49 pool 17 racks 0 8 6 4\n"
         "game 2 seed 3 result won 3 turns 48 pool 14 racks 4 2 2 0\n"},
        {"--level 10 --rules 2 --players 3 --seed 40",
         "game 0 seed 40 result won 2 turns 69 pool 26 racks 2 2 0 0\n"
         "game 1 seed 41 result won 2 turns 84 pool 20 racks 2 1 0 0\n"
         "game 2 seed 42 result won 1 turns 83 pool 16 racks 3 0 2 0\n"},
        {"--level 9 --rules 3 --players 2 --seed 700",
         "game 0 seed 700 result won 1 turns 122 pool 8 racks 1 0 0 0\n"
         "game 1 seed 701 result won 0 turns 85 pool 22 racks 0 4 0 0\n"
         "game 2 seed 702 result won 0 turns 111 pool 11 racks 0 2 0 0\n"},
        {"--level 11 --rules 4 --players 4 --seed 9000",
         "game 0 seed 9000 result won 1 turns 46 pool 19 racks 1 0 4 1\n"
         "game 1 seed 9001 result won 1 turns 38 pool 26 racks 1 0 3 2\n"
         "game 2 seed 9002 result won 0 turns 41 pool 17 racks 0 7 3 1\n"},
    };
    for (const PinnedGames &c : cases) EXPECT_EQ(SimLines(c.arguments), c.lines) << "nubo-lab sim --games 3 " << c.arguments;
}
