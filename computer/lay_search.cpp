// lay_search.cpp — the best lay by a dynamic programme over the numbers, run lengths and jokers.
//
// The numbers are taken in order 1..13 (and 14, the closing 1 of 12-13-1). The state after a number
// is, per colour, the runs still open and how long each is (1, 2, or 3 and more), the 1s kept back
// for the end of a run after 13, and the jokers used. A run of all fourteen closed by a real 1, which
// the group rule refuses, is written as 1-2-3 and 4..13-1: the same tiles in two groups it accepts.
// At each number every tile of that number either continues or opens a run of its colour, or goes into
// the sets of that number; each state keeps only its best way there. Three open runs per colour are
// enough: the third can only be held by a joker, and a complete check of every one-colour tile count
// with up to two jokers (nubo-lab three-runs) finds no grouping into runs that needs a fourth.
#include "computer/lay_search.h"

#include "model/game_state.h"

#include <stdint.h>
#include <string.h>

enum {
    SLOTS = 3,             // open runs per colour
    SLOT_VALUES = 4,       // 0 none, 1, 2, 3 or more
    COLOURS = 4,
    COLOUR_STATES = SLOT_VALUES * SLOT_VALUES * SLOT_VALUES * 3,  // three slots and 0..2 kept-back 1s
    LAST_NUMBER = 14,
    PHASES = 3,            // number 1 (where 1s may be kept back), 2..13, 14: the steps that differ
    MAX_OPTIONS = 65536,   // every colour step there is (58,443 of them), built once as met
    MAX_STATES = 24576,    // states of one number: beyond this the search gives up
    MAX_PARTIALS = 65536,  // partial states within one number
    WORK_LIMIT = 500000,   // partial states offered in one search: the bound on its time
    HASH_SLOTS = 131072,   // twice the most entries either table holds
    VALUE_WEIGHT = 1024,   // the score: value first, then tiles, then one point less per joker laid
    TILE_WEIGHT = 4,
};

// ---- One colour's step at one number ---------------------------------------------------------------

enum { STAY = 0, STOP = 0, REAL = 1, JOKER_IN = 2 };

struct ColourOption {
    uint16_t next;      // the colour's state after the number
    uint8_t jokers;     // jokers that continue or open runs
    uint8_t toSets;     // real tiles that go into sets
    uint8_t rackUsed;   // rack tiles laid at this number (the kept-back 1s counted at number 1)
    uint8_t jokerOpens; // a run opened by a joker (pruned where no real tile can follow)
    uint8_t choice[SLOTS];
};

static ColourOption Options[MAX_OPTIONS];
static int OptionCount;
// Per wrap, phase, colour state, table count and rack count: first option + 1 (0 not built) and count.
static int OptionFirst[2][PHASES][COLOUR_STATES][3][3];
static uint8_t OptionTotal[2][PHASES][COLOUR_STATES][3][3];

static int ColourState(const int *slot, int kept)
{
    return ((slot[0] * SLOT_VALUES + slot[1]) * SLOT_VALUES + slot[2]) * 3 + kept;
}

static void SplitColourState(int state, int *slot, int *kept)
{
    *kept = state % 3;
    state /= 3;
    slot[2] = state % SLOT_VALUES;
    state /= SLOT_VALUES;
    slot[1] = state % SLOT_VALUES;
    slot[0] = state / SLOT_VALUES;
}

static void SortSlots(int *slot)
{
    for (int i = 1; i < SLOTS; i++)
        for (int j = i; j > 0 && slot[j - 1] > slot[j]; j--) {
            int t = slot[j];
            slot[j] = slot[j - 1];
            slot[j - 1] = t;
        }
}

static int PhaseOf(int number) { return number == 1 ? 0 : number < LAST_NUMBER ? 1 : 2; }

static int Continued(int value) { return value >= 3 ? 3 : value + 1; }

static int ChoicesFor(int value, int number, int *choices)
{
    int n = 0;
    if (value == 0) {
        choices[n++] = STAY;
        if (number < LAST_NUMBER) {
            choices[n++] = REAL;
            choices[n++] = JOKER_IN;
        }
        return n;
    }
    if (value >= 3) choices[n++] = STOP;
    choices[n++] = REAL;
    choices[n++] = JOKER_IN;
    return n;
}

static int SameOutcome(const ColourOption &a, const ColourOption &b)
{
    return a.next == b.next && a.jokers == b.jokers && a.toSets == b.toSets && a.rackUsed == b.rackUsed &&
           a.jokerOpens == b.jokerOpens;
}

static void AddOption(const ColourOption &option, int first)
{
    for (int i = first; i < OptionCount; i++)
        if (SameOutcome(Options[i], option)) return;
    if (OptionCount < MAX_OPTIONS) Options[OptionCount++] = option;
}

// Every way the tiles of one colour and number (`table` of them must go, `rack` may) meet the runs of
// that colour: the slots' choices, then how many 1s are kept back for a 12-13-1, then the sets' share.
static void BuildOptions(int wrap, int number, int state, int table, int rack)
{
    int slot[SLOTS], kept;
    SplitColourState(state, slot, &kept);
    int choices[SLOTS][3], counts[SLOTS];
    for (int s = 0; s < SLOTS; s++) counts[s] = ChoicesFor(slot[s], number, choices[s]);
    int first = OptionCount;
    for (int a = 0; a < counts[0]; a++)
        for (int b = 0; b < counts[1]; b++)
            for (int c = 0; c < counts[2]; c++) {
                int pick[SLOTS] = {choices[0][a], choices[1][b], choices[2][c]};
                int next[SLOTS], reals = 0, jokers = 0, jokerOpens = 0;
                for (int s = 0; s < SLOTS; s++) {
                    reals += pick[s] == REAL;
                    jokers += pick[s] == JOKER_IN;
                    if (pick[s] == STAY) next[s] = 0;
                    else if (slot[s] == 0) next[s] = 1, jokerOpens |= pick[s] == JOKER_IN;
                    else next[s] = Continued(slot[s]);
                }
                SortSlots(next);
                ColourOption option = {};
                option.jokers = (uint8_t)jokers;
                option.jokerOpens = (uint8_t)jokerOpens;
                for (int s = 0; s < SLOTS; s++) option.choice[s] = (uint8_t)pick[s];
                if (number == LAST_NUMBER) {  // the kept-back 1s close runs, and only they
                    if (reals != kept) continue;
                    option.next = (uint16_t)ColourState(next, 0);
                    AddOption(option, first);
                    continue;
                }
                int keepMost = wrap && number == 1 ? table + rack : 0;
                for (int keep = 0; keep <= keepMost; keep++)
                    for (int used = table; used <= table + rack; used++) {
                        int toSets = used - reals - keep;
                        if (toSets < 0) continue;
                        option.next = (uint16_t)ColourState(next, number == 1 ? keep : kept);
                        option.toSets = (uint8_t)toSets;
                        option.rackUsed = (uint8_t)(used - table);
                        AddOption(option, first);
                    }
            }
    int phase = PhaseOf(number);
    OptionFirst[wrap][phase][state][table][rack] = first + 1;
    OptionTotal[wrap][phase][state][table][rack] = (uint8_t)(OptionCount - first);
}

// The options of one colour's step, built on first use; 0 options when the table of them is full.
static const ColourOption *OptionsFor(int wrap, int number, int state, int table, int rack, int *count)
{
    int phase = PhaseOf(number);
    if (OptionFirst[wrap][phase][state][table][rack] == 0) BuildOptions(wrap, number, state, table, rack);
    *count = OptionTotal[wrap][phase][state][table][rack];
    return Options + OptionFirst[wrap][phase][state][table][rack] - 1;
}

// ---- The sets of one number ------------------------------------------------------------------------

// Deals the real tiles (per colour, 0..2) and `jokers` into `sets` sets, each colour's tiles to the
// sets holding fewest, the jokers first where a set is short of three. 1 when every set has 3..4.
static int DealSets(const int *perColour, int jokers, int sets, int size[3], int member[3][COLOURS],
                    int jokerIn[3])
{
    for (int k = 0; k < sets; k++) {
        size[k] = jokerIn[k] = 0;
        for (int c = 0; c < COLOURS; c++) member[k][c] = 0;
    }
    for (int c = 0; c < COLOURS; c++)
        for (int copy = 0; copy < perColour[c]; copy++) {
            int best = -1;
            for (int k = 0; k < sets; k++)
                if (!member[k][c] && (best < 0 || size[k] < size[best])) best = k;
            if (best < 0) return 0;
            member[best][c] = 1;
            size[best]++;
        }
    for (int j = 0; j < jokers; j++) {
        int best = -1;
        for (int k = 0; k < sets; k++)
            if (size[k] < 4 && (best < 0 || size[k] < size[best] || (size[k] == size[best] && jokerIn[k] < jokerIn[best])))
                best = k;
        if (best < 0) return 0;
        size[best]++;
        jokerIn[best]++;
    }
    for (int k = 0; k < sets; k++)
        if (size[k] < 3 || size[k] - jokerIn[k] < 1) return 0;
    return 1;
}

// Per pattern of tiles given to the sets (ones + 5 x twos: how many colours give one tile, how many two)
// and jokers 0..2: the number of sets (-1 when there is no way), and how many of them hold a joker
// (what the opening's count credits).
enum { PATTERNS = 25 };
static int8_t SetCount[PATTERNS][3];
static int8_t SetsWithJoker[PATTERNS][3];
static int SetTablesBuilt;

static void BuildSetTables()
{
    for (int pattern = 0; pattern < PATTERNS; pattern++) {
        int ones = pattern % 5, twos = pattern / 5, perColour[COLOURS] = {}, reals = ones + 2 * twos;
        for (int c = 0; c < COLOURS; c++) perColour[c] = c < twos ? 2 : c < twos + ones ? 1 : 0;
        for (int jokers = 0; jokers < 3; jokers++) {
            SetCount[pattern][jokers] = reals + jokers == 0 ? 0 : -1;
            SetsWithJoker[pattern][jokers] = 0;
            if (ones + twos > COLOURS || reals + jokers == 0) continue;
            for (int sets = twos > 0 ? 2 : 1; sets <= 3; sets++) {
                int size[3], member[3][COLOURS], jokerIn[3];
                if (!DealSets(perColour, jokers, sets, size, member, jokerIn)) continue;
                SetCount[pattern][jokers] = (int8_t)sets;
                for (int k = 0; k < sets; k++) SetsWithJoker[pattern][jokers] += jokerIn[k] > 0;
                break;
            }
        }
    }
    SetTablesBuilt = 1;
}

// ---- The states of one number ----------------------------------------------------------------------

struct LayState {
    uint64_t key;       // four colour states of 9 bits, then the jokers used
    int score;
    int parent;         // index in the states of the number before
    uint16_t option[COLOURS];  // index of each colour's option in its list
    uint8_t setJokers;
};

static LayState States[LAST_NUMBER + 1][MAX_STATES];
static int StateCount[LAST_NUMBER + 1];
static int HashIndex[HASH_SLOTS];
static int HashStamp[HASH_SLOTS];
static int Stamp;
int LaySearchPeakStates;

static uint64_t PackKey(const int *colourState, int jokers)
{
    uint64_t key = (uint64_t)jokers;
    for (int c = 0; c < COLOURS; c++) key |= (uint64_t)colourState[c] << (2 + 9 * c);
    return key;
}

static void UnpackKey(uint64_t key, int *colourState, int *jokers)
{
    *jokers = (int)(key & 3);
    for (int c = 0; c < COLOURS; c++) colourState[c] = (int)(key >> (2 + 9 * c) & 511);
}

// Keeps the better of the state already held under `key` and this way there; 0 when the bound is passed.
static int Offer(int layer, uint64_t key, int score, int parent, const uint16_t *option, int setJokers)
{
    unsigned h = (unsigned)((key * 0x9E3779B97F4A7C15ull) >> 32) & (HASH_SLOTS - 1);
    while (HashStamp[h] == Stamp) {
        LayState &held = States[layer][HashIndex[h]];
        if (held.key == key) {
            if (score > held.score) {
                held.score = score;
                held.parent = parent;
                memcpy(held.option, option, sizeof held.option);
                held.setJokers = (uint8_t)setJokers;
            }
            return 1;
        }
        h = (h + 1) & (HASH_SLOTS - 1);
    }
    if (StateCount[layer] >= MAX_STATES) return 0;
    int index = StateCount[layer]++;
    HashStamp[h] = Stamp;
    HashIndex[h] = index;
    LayState &state = States[layer][index];
    state.key = key;
    state.score = score;
    state.parent = parent;
    memcpy(state.option, option, sizeof state.option);
    state.setJokers = (uint8_t)setJokers;
    return 1;
}

// ---- The search ------------------------------------------------------------------------------------

struct Search {
    const LayQuestion *question;
    int lastNumber;
    int jokers;              // all jokers there are: the table's must be placed, the rack's may
    int tableCount[COLOURS][LAST_NUMBER + 2], rackCount[COLOURS][LAST_NUMBER + 2];
};

static int CodeOf(int colour, int number) { return 14 * colour + (number == LAST_NUMBER ? 1 : number); }

// A joker may open a run only where a real tile of its colour can follow within the next two numbers.
static int RealTileNear(const Search &s, int colour, int number)
{
    for (int n = number + 1; n <= number + 2 && n <= s.lastNumber; n++) {
        int at = n == LAST_NUMBER ? 1 : n;
        if (s.tableCount[colour][at] + s.rackCount[colour][at] > 0) return 1;
    }
    return 0;
}

// The real tiles of a colour that a run may take at `number` (at 14, the 1s kept back).
static int RunTilesAt(const Search &s, int colour, int number, int kept)
{
    if (number > s.lastNumber) return 0;
    if (number == LAST_NUMBER) return kept;
    return s.tableCount[colour][number] + s.rackCount[colour][number];
}

// Whether the runs left open can reach three: the runs of one tile need two more numbers, those of
// two one more, from the real tiles there and the jokers left.
static int RunsCanGoOn(const Search &s, int colour, int number, int state, int jokersLeft)
{
    int slot[SLOTS], kept;
    SplitColourState(state, slot, &kept);
    int short1 = 0, short2 = 0;
    for (int k = 0; k < SLOTS; k++) {
        short1 += slot[k] == 1;
        short2 += slot[k] == 2;
    }
    if (short1 + short2 == 0) return 1;
    if (short1 + short2 > RunTilesAt(s, colour, number + 1, kept) + jokersLeft) return 0;
    return short1 <= RunTilesAt(s, colour, number + 2, kept) + jokersLeft;
}

// A 1 is worth keeping back for the end of a run only where the colour's 12 and 13 can be there.
static int MayCloseAfter13(const Search &s, int colour)
{
    int missing = (s.tableCount[colour][12] + s.rackCount[colour][12] == 0) +
                  (s.tableCount[colour][13] + s.rackCount[colour][13] == 0);
    return s.question->wrap && missing <= s.jokers;
}

// The joker's credit at `number` in the opening's count (the closing 1 counts 1).
static int JokerCredit(const Search &s, int number) { return s.question->jokerWorth ? (number == LAST_NUMBER ? 1 : number) : 0; }

// ---- One number, a colour at a time -----------------------------------------------------------------
//
// The four colours meet only in the sets and the jokers, so a number is taken one colour at a time over
// partial states: the colours done hold their new run state, the others their old one, beside the
// tiles each colour done gives to the sets. Partial states that agree are merged, best score kept.

struct Partial {
    uint64_t key;       // colour states and jokers as in LayState, the sets' pattern from bit 40
    int score;
    int parent;
    uint16_t option[COLOURS];
};

static Partial Partials[2][MAX_PARTIALS];
static int PartialCount[2];
static int PartialIndex[HASH_SLOTS];
static int PartialStamp[HASH_SLOTS];
static int PartialRound;

static int PartialWork;  // partial states offered in this search, held to WORK_LIMIT

static int OfferPartial(int buffer, const Partial &p)
{
    if (++PartialWork > WORK_LIMIT) return 0;
    unsigned h = (unsigned)((p.key * 0x9E3779B97F4A7C15ull) >> 32) & (HASH_SLOTS - 1);
    while (PartialStamp[h] == PartialRound) {
        Partial &held = Partials[buffer][PartialIndex[h]];
        if (held.key == p.key) {
            if (p.score > held.score) held = p;
            return 1;
        }
        h = (h + 1) & (HASH_SLOTS - 1);
    }
    if (PartialCount[buffer] >= MAX_PARTIALS) return 0;
    PartialStamp[h] = PartialRound;
    PartialIndex[h] = PartialCount[buffer];
    Partials[buffer][PartialCount[buffer]++] = p;
    return 1;
}

// Which colour gives a set tile does not change what the sets can take, so the pattern counts the
// colours giving one tile and the colours giving two: ones + 5 x twos.
enum { PATTERN_SHIFT = 40 };
static const int PATTERN_STEP[3] = {0, 1, 5};

// Colour `colour`'s step for every partial state of `from` into `to`; 0 when the bound is passed.
static int StepColour(const Search &s, int number, int colour, int from, int to)
{
    PartialRound++;
    PartialCount[to] = 0;
    int wrap = s.question->wrap;
    int t = number == LAST_NUMBER ? 0 : s.tableCount[colour][number];
    int r = number == LAST_NUMBER ? 0 : s.rackCount[colour][number];
    int nearReal = RealTileNear(s, colour, number);
    int mayKeep = number == 1 && MayCloseAfter13(s, colour);
    int tileScore = number == LAST_NUMBER ? 0 : number * VALUE_WEIGHT + TILE_WEIGHT;
    int jokerScore = JokerCredit(s, number) * VALUE_WEIGHT + TILE_WEIGHT - 1;
    int shift = 2 + 9 * colour;
    for (int i = 0; i < PartialCount[from]; i++) {
        const Partial &p = Partials[from][i];
        int state = (int)(p.key >> shift & 511), used = (int)(p.key & 3);
        int count;
        const ColourOption *list = OptionsFor(wrap, number, state, t, r, &count);
        for (int k = 0; k < count; k++) {
            const ColourOption &o = list[k];
            if ((o.jokerOpens && !nearReal) || o.toSets > 2 || used + o.jokers > s.jokers) continue;
            if (number == 1 && !mayKeep && o.next % 3 != 0) continue;
            if (!RunsCanGoOn(s, colour, number, o.next, s.jokers - used - o.jokers)) continue;
            Partial next = p;
            next.key = (p.key & ~((uint64_t)511 << shift) & ~(uint64_t)3) | (uint64_t)o.next << shift |
                       (uint64_t)(used + o.jokers);
            next.key += (uint64_t)PATTERN_STEP[o.toSets] << PATTERN_SHIFT;
            next.score = p.score + o.rackUsed * tileScore + o.jokers * jokerScore;
            next.option[colour] = (uint16_t)k;
            if (!OfferPartial(to, next)) return 0;
        }
    }
    return 1;
}

// The sets of the number close each partial state into a state of the number.
static int CloseNumber(const Search &s, int number, int buffer)
{
    int setCredit = JokerCredit(s, number) * VALUE_WEIGHT;
    for (int i = 0; i < PartialCount[buffer]; i++) {
        const Partial &p = Partials[buffer][i];
        int pattern = (int)(p.key >> PATTERN_SHIFT), used = (int)(p.key & 3);
        uint64_t key = p.key & (((uint64_t)1 << PATTERN_SHIFT) - 1) & ~(uint64_t)3;
        for (int setJokers = 0; setJokers <= 2 && used + setJokers <= s.jokers; setJokers++) {
            if (SetCount[pattern][setJokers] < 0) continue;
            int score = p.score + setJokers * (TILE_WEIGHT - 1) + SetsWithJoker[pattern][setJokers] * setCredit;
            if (!Offer(number, key | (uint64_t)(used + setJokers), score, p.parent, p.option, setJokers)) return 0;
        }
    }
    return 1;
}

static int StepNumber(const Search &s, int number)
{
    PartialRound++;
    PartialCount[0] = 0;
    for (int i = 0; i < StateCount[number - 1]; i++) {
        Partial p = {};
        p.key = States[number - 1][i].key;
        p.score = States[number - 1][i].score;
        p.parent = i;
        if (!OfferPartial(0, p)) return 0;
    }
    for (int colour = 0; colour < COLOURS; colour++)
        if (!StepColour(s, number, colour, colour % 2, 1 - colour % 2)) return 0;
    return CloseNumber(s, number, 0);
}

// Whether a state after the last number closes well: no run shorter than three, no kept-back 1 left,
// and at least the table's jokers placed.
static int ClosesWell(const Search &s, uint64_t key, int tableJokers)
{
    int colourState[COLOURS], used;
    UnpackKey(key, colourState, &used);
    if (used < tableJokers || used > s.jokers) return 0;
    for (int c = 0; c < COLOURS; c++) {
        int slot[SLOTS], kept;
        SplitColourState(colourState[c], slot, &kept);
        if (kept) return 0;
        for (int k = 0; k < SLOTS; k++)
            if (slot[k] == 1 || slot[k] == 2) return 0;
    }
    return 1;
}

// ---- Writing the answer ----------------------------------------------------------------------------

struct OpenRun {
    int tiles[LAST_NUMBER + 1];
    int length;
    int value;  // the slot value the search gave it
};

void AppendLayGroup(LayAnswer *answer, const int *tiles, int length)
{
    if (answer->groups >= LAY_MAX_GROUPS) return;
    int start = answer->groups == 0 ? 0 : answer->start[answer->groups - 1] + answer->length[answer->groups - 1];
    if (start + length > LAY_MAX_TILES) return;
    answer->start[answer->groups] = start;
    answer->length[answer->groups] = length;
    memcpy(answer->tiles + start, tiles, sizeof(int) * length);
    answer->groups++;
}

// A run of fourteen closed by a real 1 goes down as 1-2-3 and 4..13-1.
static void WriteRun(LayAnswer *answer, const OpenRun &run)
{
    if (run.length == LAST_NUMBER && run.tiles[LAST_NUMBER - 1] != JOKER) {
        AppendLayGroup(answer, run.tiles, 3);
        AppendLayGroup(answer, run.tiles + 3, LAST_NUMBER - 3);
        return;
    }
    AppendLayGroup(answer, run.tiles, run.length);
}

static void WriteSets(LayAnswer *answer, int number, const int *perColour, int jokers)
{
    int sets = 0;
    for (int k = 1; k <= 3 && !sets; k++) {
        int size[3], member[3][COLOURS], jokerIn[3];
        if (!DealSets(perColour, jokers, k, size, member, jokerIn)) continue;
        sets = k;
        for (int g = 0; g < k; g++) {
            int tiles[COLOURS + 2], n = 0;
            for (int c = 0; c < COLOURS; c++)
                if (member[g][c]) tiles[n++] = CodeOf(c, number);
            for (int j = 0; j < jokerIn[g]; j++) tiles[n++] = JOKER;
            AppendLayGroup(answer, tiles, n);
        }
    }
}

// One colour's runs through one number, as the option chose: the open runs sorted by their slot values
// match the option's slots (runs of equal value are alike from here on).
static void ReplayColour(LayAnswer *answer, OpenRun *runs, int *open, int colour, int number,
                         const ColourOption &option)
{
    int order[SLOTS], n = *open;
    for (int i = 0; i < n; i++) order[i] = i;
    for (int i = 1; i < n; i++)
        for (int j = i; j > 0 && runs[order[j - 1]].value > runs[order[j]].value; j--) {
            int t = order[j];
            order[j] = order[j - 1];
            order[j - 1] = t;
        }
    int empties = SLOTS - n;
    OpenRun kept[SLOTS];
    int keptCount = 0;
    for (int k = 0; k < SLOTS; k++) {
        int choice = option.choice[k];
        if (k < empties) {
            if (choice == STAY) continue;
            OpenRun &run = kept[keptCount++];
            run.length = 0;
            run.value = 1;
            run.tiles[run.length++] = choice == REAL ? CodeOf(colour, number) : JOKER;
            continue;
        }
        OpenRun &run = runs[order[k - empties]];
        if (choice == STOP) {
            WriteRun(answer, run);
            continue;
        }
        run.tiles[run.length++] = choice == REAL ? CodeOf(colour, number) : JOKER;
        run.value = Continued(run.value);
        kept[keptCount++] = run;
    }
    for (int i = 0; i < keptCount; i++) runs[i] = kept[i];
    *open = keptCount;
}

static void WriteAnswer(const Search &s, int bestIndex, LayAnswer *answer)
{
    int chosen[LAST_NUMBER + 1];
    for (int number = s.lastNumber, index = bestIndex; number >= 1; number--) {
        chosen[number] = index;
        index = States[number][index].parent;
    }
    OpenRun runs[COLOURS][SLOTS];
    int open[COLOURS] = {};
    int colourState[COLOURS], used;
    for (int number = 1; number <= s.lastNumber; number++) {
        const LayState &state = States[number][chosen[number]];
        const LayState &parent = States[number - 1][state.parent];
        UnpackKey(parent.key, colourState, &used);
        int perColour[COLOURS];
        for (int c = 0; c < COLOURS; c++) {
            int t = number == LAST_NUMBER ? 0 : s.tableCount[c][number];
            int r = number == LAST_NUMBER ? 0 : s.rackCount[c][number];
            int count;
            const ColourOption *list = OptionsFor(s.question->wrap, number, colourState[c], t, r, &count);
            const ColourOption &option = list[state.option[c]];
            perColour[c] = option.toSets;
            ReplayColour(answer, runs[c], &open[c], c, number, option);
        }
        WriteSets(answer, number, perColour, state.setJokers);
    }
    for (int c = 0; c < COLOURS; c++)
        for (int i = 0; i < open[c]; i++) WriteRun(answer, runs[c][i]);
}

// The rack tiles laid: every tile of the groups less the table's.
static void CountLaid(const LayQuestion *question, LayAnswer *answer)
{
    int total = answer->groups ? answer->start[answer->groups - 1] + answer->length[answer->groups - 1] : 0;
    memset(answer->laid, 0, sizeof answer->laid);
    for (int i = 0; i < total; i++) answer->laid[answer->tiles[i]]++;
    answer->tilesLaid = answer->value = 0;
    for (int code = 0; code < LAY_CODES; code++) {
        answer->laid[code] -= question->table[code];
        answer->tilesLaid += answer->laid[code];
        if (code != JOKER) answer->value += answer->laid[code] * TileNumber(code);
    }
    answer->jokersLaid = answer->laid[JOKER];
}

int FindBestLay(const LayQuestion *question, LayAnswer *answer)
{
    if (!SetTablesBuilt) BuildSetTables();
    memset(answer, 0, sizeof *answer);
    Search s;
    memset(&s, 0, sizeof s);
    s.question = question;
    s.lastNumber = question->wrap ? LAST_NUMBER : 13;
    s.jokers = question->table[JOKER] + question->rack[JOKER];
    if (s.jokers > 2) s.jokers = 2;
    for (int c = 0; c < COLOURS; c++)
        for (int n = 1; n <= 13; n++) {
            s.tableCount[c][n] = question->table[CodeOf(c, n)];
            s.rackCount[c][n] = question->rack[CodeOf(c, n)];
            if (s.tableCount[c][n] > 2) s.tableCount[c][n] = 2;
            if (s.tableCount[c][n] + s.rackCount[c][n] > 2) s.rackCount[c][n] = 2 - s.tableCount[c][n];
        }
    PartialWork = 0;
    StateCount[0] = 1;
    int empty[COLOURS] = {};
    States[0][0].key = PackKey(empty, 0);
    States[0][0].score = 0;
    LaySearchPeakStates = 1;
    for (int number = 1; number <= s.lastNumber; number++) {
        Stamp++;
        StateCount[number] = 0;
        if (!StepNumber(s, number)) return LAY_TOO_LARGE;
        if (StateCount[number] > LaySearchPeakStates) LaySearchPeakStates = StateCount[number];
        if (OptionCount >= MAX_OPTIONS) return LAY_TOO_LARGE;
    }
    int best = -1, tableJokers = question->table[JOKER];
    for (int i = 0; i < StateCount[s.lastNumber]; i++) {
        const LayState &state = States[s.lastNumber][i];
        if (ClosesWell(s, state.key, tableJokers) && (best < 0 || state.score > States[s.lastNumber][best].score))
            best = i;
    }
    if (best < 0) return LAY_IMPOSSIBLE;
    WriteAnswer(s, best, answer);
    CountLaid(question, answer);
    return LAY_FOUND;
}
