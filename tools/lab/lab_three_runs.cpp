// lab_three_runs.cpp — the check behind the lay search's three open runs per colour.
//
// For every count of one colour's tiles (0..2 of each number), with 0..2 jokers, with and without
// 12-13-1: whether the tiles can be grouped whole into runs at all (up to four runs open at once, all
// there can be: two copies and two jokers), and whether they can with at most two or three open. The
// search (computer/lay_search.cpp) keeps three: two, one per copy, are not enough once a joker makes a
// third run (all 26 tiles of a colour and a joker); this prints how many counts need a third or fourth.
#include "tools/lab/lab.h"

#include <stdio.h>
#include <string.h>

enum {
    NUMBERS = 13,
    POSITIONS = 14,     // 1..13 and 14, the closing 1 of 12-13-1
    MOST_OPEN = 4,
    OPEN_CODES = 125,   // runs of length 1, 2 and 3 or more open: 0..4 of each, as 25 a + 5 b + c
};

static int Count[POSITIONS + 2];
static int LastPosition;
static int Limit;  // runs open at once
// Per position, open runs and jokers left: the answer (0, 1) of the count being checked when its stamp
// is that count's.
static int Seen[POSITIONS + 2][OPEN_CODES][3];
static int Known[POSITIONS + 2][OPEN_CODES][3];
static int Stamp;

static int Groups(int position, int one, int two, int three, int jokers)
{
    if (position > LastPosition) return one == 0 && two == 0 && jokers == 0;
    int code = 25 * one + 5 * two + three;
    if (Seen[position][code][jokers] == Stamp) return Known[position][code][jokers];
    int found = 0, reals = Count[position];
    // Runs of one or two tiles must go on; of the longer ones any number go on, the rest end here.
    for (int longer = 0; longer <= three && !found; longer++) {
        int going = one + two + longer;
        for (int real = 0; real <= going && real <= reals && !found; real++) {
            int joker = going - real;
            if (joker > jokers) continue;
            for (int started = 0; started + joker <= jokers && !found; started++) {
                int opened = reals - real + started;  // the reals left open new runs, as may jokers
                if (going + opened > Limit) break;
                int next3 = two + longer > MOST_OPEN ? MOST_OPEN : two + longer;
                found = Groups(position + 1, opened, one, next3, jokers - joker - started);
            }
        }
    }
    Seen[position][code][jokers] = Stamp;
    Known[position][code][jokers] = found;
    return found;
}

// Whether the counts group whole with `limit` runs open at most; with 12-13-1 the 1s may stand at 14.
static int GroupsWithin(int limit, int wrap, int jokers)
{
    Limit = limit;
    int ones = Count[1];
    for (int atEnd = 0; atEnd <= (wrap ? ones : 0); atEnd++) {
        Count[1] = ones - atEnd;
        Count[POSITIONS] = atEnd;
        Stamp++;
        int found = Groups(1, 0, 0, 0, jokers);
        Count[1] = ones;
        if (found) return 1;
    }
    return 0;
}

int LabThreeRuns(int argc, char **)
{
    if (argc != 0) return BadArguments("three-runs takes no arguments");
    int counts = 1;
    for (int n = 0; n < NUMBERS; n++) counts *= 3;
    for (int wrap = 0; wrap <= 1; wrap++) {
        LastPosition = wrap ? POSITIONS : NUMBERS;
        long long checked = 0, grouped = 0, needThree = 0, needFour = 0;
        for (int jokers = 0; jokers <= 2; jokers++)
            for (int c = 0; c < counts; c++) {
                memset(Count, 0, sizeof Count);
                for (int n = 1, rest = c; n <= NUMBERS; n++, rest /= 3) Count[n] = rest % 3;
                int any = GroupsWithin(MOST_OPEN, wrap, jokers);
                checked++;
                grouped += any;
                needThree += any && !GroupsWithin(2, wrap, jokers);
                needFour += any && !GroupsWithin(3, wrap, jokers);
            }
        printf("wrap %d counts %lld grouped %lld need_a_third_run %lld need_a_fourth_run %lld\n", wrap, checked, grouped,
               needThree, needFour);
    }
    return 0;
}
