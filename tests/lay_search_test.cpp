// lay_search_test.cpp — the exact search for the best lay: known positions, and a slow search beside it.
#include "board_fixture.h"
#include "computer/lay_search.h"
#include "model/game_state.h"
#include "model/group_rules.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

// Puts hand-made and random positions to FindBestLay and checks both its totals and its groups. A
// position travels as a LayQuestion of counts per tile code, which Question builds from text and
// RandomPosition from a shuffled bag. Known positions are held against written totals, random ones
// against SlowBestLay, which asks CutsIntoGroups and MakesGroup whether the table and a choice of
// rack tiles go together. ExpectSound then checks the groups themselves, since different
// arrangements can share the best totals. ValidateGroup judges groups on both paths under the
// global WrapAllowed, which must therefore match the question's wrap.
class LaySearch : public ::testing::Test {
protected:
    void SetUp() override { NewFixture(); }
};

// Adds to the counts without clearing them, so the array must start at zero; a name written twice
// counts twice.
static void CountTiles(const char *tiles, int *counts)
{
    std::istringstream in(tiles);
    std::string name;
    while (in >> name) counts[Tile(name.c_str())]++;
}

static LayQuestion Question(const char *table, const char *rack, int wrap, int jokerWorth = 0)
{
    LayQuestion q = {};
    CountTiles(table, q.table);
    CountTiles(rack, q.rack);
    q.wrap = wrap;
    q.jokerWorth = jokerWorth;
    return q;
}

// Every group of the answer passes the game's own rule, and the groups hold the table's tiles and the
// laid ones, no more and no fewer.
static void ExpectSound(const LayQuestion &q, const LayAnswer &a)
{
    // ValidateGroup has no argument for the 12-13-1 rule, so the global takes the question's own
    // before a group is judged.
    WrapAllowed = q.wrap;
    int held[LAY_CODES] = {};
    for (int g = 0; g < a.groups; g++) {
        const int *tiles = a.tiles + a.start[g];
        EXPECT_EQ(ValidateGroup(tiles, a.length[g]), a.length[g]) << "group " << g;
        EXPECT_GE(a.length[g], 3);
        for (int i = 0; i < a.length[g]; i++) held[tiles[i]]++;
    }
    // Each code must balance: a table of b3 b4 b5 with b6 b7 laid gives one of each from b3 to b7.
    // As laid stays between 0 and the rack's count, a table tile can neither vanish nor return to
    // the rack.
    for (int code = 0; code < LAY_CODES; code++) {
        EXPECT_EQ(held[code], q.table[code] + a.laid[code]) << "code " << code;
        EXPECT_GE(a.laid[code], 0);
        EXPECT_LE(a.laid[code], q.rack[code]);
    }
}

struct KnownLay {
    const char *what, *table, *rack;
    int wrap, jokerWorth;
    int result, tilesLaid, value, jokersLaid;
};

// The expected value adds the numbers of the laid rack tiles, and a joker adds nothing: b5 b6 J
// gives 11 from three tiles. Table tiles do not count, so b6 laid beside b5 J b7 gives 6 with no
// joker laid, though the table's joker moves. The set of four is regrouped into b5 b6 b7 and g7 o7
// r7, worth 5 + 6 = 11.
static const KnownLay KNOWN_LAYS[] = {
    {"nothing fits", "", "b1 g5 o9 r13", 0, 0, LAY_FOUND, 0, 0, 0},
    {"a run from the rack", "", "b3 b4 b5 g9", 0, 0, LAY_FOUND, 3, 12, 0},
    {"the rack empties onto a run", "b3 b4 b5", "b6 b7", 0, 0, LAY_FOUND, 2, 13, 0},
    {"a pair and the joker", "", "b5 b6 J", 0, 0, LAY_FOUND, 3, 11, 1},
    {"a joker that fits nothing stays", "", "J b5 g9", 0, 0, LAY_FOUND, 0, 0, 0},
    {"12-13-1 with the rule", "", "b12 b13 b1", 1, 0, LAY_FOUND, 3, 26, 0},
    {"12-13-1 without it", "", "b12 b13 b1", 0, 0, LAY_FOUND, 0, 0, 0},
    {"a set of four taken apart for a run", "b7 g7 o7 r7", "b5 b6", 0, 0, LAY_FOUND, 2, 11, 0},
    {"a long run split for a second copy", "b1 b2 b3 b4 b5 b6", "b3", 0, 0, LAY_FOUND, 1, 3, 0},
    {"a table joker freed and moved on", "b5 J b7", "b6", 0, 0, LAY_FOUND, 1, 6, 0},
    {"two sets of one number", "b5 g5 o5 r5", "b5 g5 o5", 0, 0, LAY_FOUND, 3, 15, 0},
    {"1..13 takes no real 1 after it, 4..13-1 does", "b1 b2 b3 b4 b5 b6 b7 b8 b9 b10 b11 b12 b13", "b1", 1, 0,
     LAY_FOUND, 1, 1, 0},
    {"no 12-13-1, no second 1", "b1 b2 b3 b4 b5 b6 b7 b8 b9 b10 b11 b12 b13", "b1", 0, 0, LAY_FOUND, 0, 0, 0},
    {"a joker closes 1..13 with the rule", "b1 b2 b3 b4 b5 b6 b7 b8 b9 b10 b11 b12 b13", "J", 1, 0, LAY_FOUND, 1, 0,
     1},
    {"a set and a run together", "", "b1 g1 o1 r1 b11 b12 b13", 0, 0, LAY_FOUND, 7, 40, 0},
    {"the joker goes where it gives more", "", "J b2 b3 g9 o9", 0, 0, LAY_FOUND, 3, 18, 1},
    {"the value is what the rack gives up", "", "b2 g2 o2 b10 b11", 0, 0, LAY_FOUND, 3, 6, 0},
    {"a table that is no group", "b1 b5", "b3", 0, 0, LAY_IMPOSSIBLE, 0, 0, 0},
    {"the opening's count lays the joker too", "", "b10 b11 J", 0, 1, LAY_FOUND, 3, 21, 1},
    {"all of one colour and a joker: a third run", "b1 b2 b3 b4 b5 b6 b7 b8 b9 b10 b11 b12 b13",
     "b1 b2 b3 b4 b5 b6 b7 b8 b9 b10 b11 b12 b13 J", 0, 0, LAY_FOUND, 14, 91, 1},
};

TEST_F(LaySearch, KnownPositionsGetTheirBestLay)
{
    for (const KnownLay &k : KNOWN_LAYS) {
        SCOPED_TRACE(k.what);
        LayQuestion q = Question(k.table, k.rack, k.wrap, k.jokerWorth);
        LayAnswer a;
        ASSERT_EQ(FindBestLay(&q, &a), k.result);
        if (k.result != LAY_FOUND) continue;
        EXPECT_EQ(a.tilesLaid, k.tilesLaid);
        EXPECT_EQ(a.value, k.value);
        EXPECT_EQ(a.jokersLaid, k.jokersLaid);
        ExpectSound(q, a);
    }
}

// ---- The slow search: every sub-multiset of the rack, every way to cut the tiles into groups ----------

// Whether these tiles make one group in some order the game accepts: the numbers ascending with the
// jokers put in at every pair of places, or the tiles as they come (a set).
static bool MakesGroup(std::vector<int> tiles)
{
    // The tiles may hold at most two jokers, as many as RandomPosition's bag has: the loops below
    // put in no more, and only then does row come out n tiles long.
    int n = (int)tiles.size();
    if (n < 3) return false;
    std::vector<int> reals;
    int jokers = 0;
    // The comma and 0 give the second arm a value, since push_back returns void and could not
    // stand beside jokers++.
    for (int t : tiles) t == JOKER ? jokers++ : (reals.push_back(t), 0);
    std::sort(reals.begin(), reals.end(), [](int a, int b) {
        int na = TileNumber(a) , nb = TileNumber(b);
        return na != nb ? na < nb : a < b;
    });
    // A 1 may close a run after 13: try it last as well.
    std::vector<std::vector<int>> orders = {reals};
    if (!reals.empty() && TileNumber(reals[0]) == 1) {
        std::vector<int> rotated(reals.begin() + 1, reals.end());
        rotated.push_back(reals[0]);
        orders.push_back(rotated);
    }
    for (const std::vector<int> &order : orders) {
        // p is the first joker's place, q the second's in a row already one tile longer, hence the
        // + 1. For b5 b7 and one joker, p = 1 gives b5 J b7.
        for (int p = 0; p <= (int)order.size(); p++)
            for (int q = p; q <= (int)order.size() + 1; q++) {
                std::vector<int> row = order;
                if (jokers >= 1) row.insert(row.begin() + p, JOKER);
                if (jokers >= 2) row.insert(row.begin() + q, JOKER);
                if (ValidateGroup(row.data(), n) == n) return true;
                // With fewer than two jokers q changes nothing, so the next p is due.
                if (jokers < 2 && q > p) break;
            }
    }
    return false;
}

using Counts = std::map<int, int>;

// The lowest code left must belong to some group, so only groups holding it are tried, and
// recursion cuts the rest. That reaches every partition without trying the same groups in another
// order. The answers in seen also depend on WrapAllowed, so a map must not be kept across a change
// of that rule.
static bool CutsIntoGroups(Counts left, std::map<Counts, bool> &seen)
{
    while (!left.empty() && left.begin()->second == 0) left.erase(left.begin());
    if (left.empty()) return true;
    auto known = seen.find(left);
    if (known != seen.end()) return known->second;
    int first = left.begin()->first;
    std::vector<int> codes;
    for (auto &entry : left)
        for (int i = 0; i < entry.second; i++) codes.push_back(entry.first);
    // Every sub-multiset holding the first tile (codes[0]), as distinct count vectors.
    bool found = false;
    std::vector<std::pair<int, int>> kinds(left.begin(), left.end());
    std::vector<int> take(kinds.size(), 0);
    take[0] = 1;
    std::function<void(size_t)> choose = [&](size_t k) {
        if (found) return;
        if (k == kinds.size()) {
            std::vector<int> group;
            for (size_t i = 0; i < kinds.size(); i++)
                for (int j = 0; j < take[i]; j++) group.push_back(kinds[i].first);
            if (group.size() < 3 || !MakesGroup(group)) return;
            Counts rest = left;
            for (size_t i = 0; i < kinds.size(); i++) rest[kinds[i].first] -= take[i];
            if (CutsIntoGroups(rest, seen)) found = true;
            return;
        }
        int lo = k == 0 ? 1 : 0;
        for (int t = lo; t <= kinds[k].second && !found; t++) {
            take[k] = t;
            choose(k + 1);
        }
        take[k] = k == 0 ? 1 : 0;
    };
    (void)first;
    choose(0);
    seen[left] = found;
    return found;
}

// The -1 values are not compared with a real lay: until possible is set, the first lay that works
// is taken as it is.
struct SlowBest {
    bool possible = false;
    int value = -1, tiles = -1, jokers = 0;
};

// The best lay by trying every sub-multiset of the rack, ranked as the search ranks.
static SlowBest SlowBestLay(const LayQuestion &q)
{
    // One entry per code held: two b5 and one g5 give 3 * 2 = 6 choices, where picking tiles
    // singly would give 8 with repeats.
    std::vector<std::pair<int, int>> rack;
    for (int code = 0; code < LAY_CODES; code++)
        if (q.rack[code]) rack.push_back({code, q.rack[code]});
    std::vector<int> take(rack.size(), 0);
    SlowBest best;
    std::map<Counts, bool> seen;
    std::function<void(size_t)> choose = [&](size_t k) {
        if (k == rack.size()) {
            Counts all;
            // The whole table goes into every choice: a lay may rearrange it but must use all its
            // tiles.
            for (int code = 0; code < LAY_CODES; code++)
                if (q.table[code]) all[code] += q.table[code];
            int value = 0, tiles = 0, jokers = 0;
            for (size_t i = 0; i < rack.size(); i++) {
                if (take[i]) all[rack[i].first] += take[i];
                tiles += take[i];
                if (rack[i].first == JOKER) jokers += take[i];
                else value += take[i] * TileNumber(rack[i].first);
            }
            // The question must have jokerWorth 0, as otherwise every choice ends here and
            // possible stays false.
            if (q.jokerWorth) return;  // the slow search ranks by the plain count only
            if (!CutsIntoGroups(all, seen)) return;
            bool better = !best.possible || value > best.value || (value == best.value && tiles > best.tiles) ||
                          (value == best.value && tiles == best.tiles && jokers < best.jokers);
            if (better) best = {true, value, tiles, jokers};
            return;
        }
        for (int t = 0; t <= rack[k].second; t++) {
            take[k] = t;
            choose(k + 1);
        }
        take[k] = 0;
    };
    choose(0);
    return best;
}

// Small random positions: a table of groups dealt from a narrow band of numbers, a rack from the same.
static LayQuestion RandomPosition(std::mt19937 &random, int wrap)
{
    LayQuestion q = {};
    q.wrap = wrap;
    int low = 1 + (int)(random() % 9), colours = 2 + (int)(random() % 2);
    std::vector<int> bag;
    // Codes run 14 to a colour: number 5 of the third colour is 14 * 2 + 5 = 33. Two copies of
    // each make 20 or 30 tiles before the jokers.
    for (int c = 0; c < colours; c++)
        for (int n = low; n < low + 5; n++)
            for (int copy = 0; copy < 2; copy++) bag.push_back(14 * c + (n > 13 ? n - 13 : n));
    bag.push_back(JOKER);
    bag.push_back(JOKER);
    std::shuffle(bag.begin(), bag.end(), random);
    // The table: the tiles of a few valid groups found among the first tiles of the bag.
    int tableTiles = (int)(random() % 11);
    std::vector<int> table(bag.begin(), bag.begin() + tableTiles);
    Counts tableCounts;
    for (int t : table) tableCounts[t]++;
    std::map<Counts, bool> seen;
    // Tiles that cannot all be cut into groups are dropped, not moved to the rack, and the round
    // has an empty table.
    if (!CutsIntoGroups(tableCounts, seen)) table.clear();
    for (int t : table) q.table[t]++;
    int rackTiles = 2 + (int)(random() % 6);
    // Dealing starts behind the table's tiles, so no tile is dealt twice. At most 10 + 7 = 17
    // tiles leave a bag of at least 22.
    for (int i = tableTiles; i < tableTiles + rackTiles && i < (int)bag.size(); i++) q.rack[bag[i]]++;
    return q;
}

TEST_F(LaySearch, AgreesWithTheSlowSearchOnSmallRandomPositions)
{
    // The fixed seed repeats the same positions on every run, though std::shuffle may order the
    // bag differently under another standard library.
    std::mt19937 random(2026);
    int withLays = 0;
    for (int round = 0; round < 500; round++) {
        int wrap = round % 2;
        LayQuestion q = RandomPosition(random, wrap);
        // SlowBestLay does not read q.wrap, so the global must carry the rule before it runs.
        WrapAllowed = wrap;
        SlowBest slow = SlowBestLay(q);
        LayAnswer a;
        int result = FindBestLay(&q, &a);
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_EQ(result, slow.possible ? LAY_FOUND : LAY_IMPOSSIBLE);
        if (!slow.possible) continue;
        EXPECT_EQ(a.value, slow.value);
        EXPECT_EQ(a.tilesLaid, slow.tiles);
        EXPECT_EQ(a.jokersLaid, slow.jokers);
        ExpectSound(q, a);
        withLays += a.tilesLaid > 0;
    }
    // The band of numbers is narrow so that most positions have something to lay at all.
    EXPECT_GT(withLays, 100);
}
