// lay_search.h — the exact search for the best lay: rack tiles and the whole table into valid groups.
//
// The search works on plain counts of tile codes and knows nothing of cells: it answers which rack
// tiles to lay and the groups that the table and those tiles then form. Placing the groups on the table
// is the layout's work (computer/lay_layout.h).
#pragma once

enum {
    LAY_CODES = 71,       // counts are kept per tile code 0..70; JOKER is 70
    LAY_MAX_TILES = 128,  // more than the whole tile set
    LAY_MAX_GROUPS = 64,
};

// What the search is asked. Every table tile must stay in a group; any rack tile may be laid.
struct LayQuestion {
    int table[LAY_CODES];
    int rack[LAY_CODES];
    int wrap;          // a run may end 12-13-1 (the game's WrapAllowed)
    int jokerWorth;    // 1: a laid joker is worth the number it stands for (the opening's count), 0: nothing
};

// The answer: the groups in laid order, tile by tile, and what the lay is worth.
struct LayAnswer {
    int groups;
    int start[LAY_MAX_GROUPS];   // first tile of each group in `tiles`
    int length[LAY_MAX_GROUPS];
    int tiles[LAY_MAX_TILES];
    int laid[LAY_CODES];         // the rack tiles laid, per code
    int tilesLaid, value, jokersLaid;
};

enum {
    LAY_FOUND = 1,      // the best lay (tilesLaid may be 0: the table stays as it is, nothing laid)
    LAY_IMPOSSIBLE = 0,  // the table's tiles form no valid groups at all
    LAY_TOO_LARGE = -1,  // the search passed its bound on states and gave up
};

// The lay of most value; ties go to more tiles, then to fewer jokers laid. A lay that empties the rack
// lays the most of both, so it always comes first. A laid number tile is worth its number.
int FindBestLay(const LayQuestion *question, LayAnswer *answer);

// Adds a group of `length` tiles after the answer's last (nothing when the answer is full).
void AppendLayGroup(LayAnswer *answer, const int *tiles, int length);

// The largest number of states one step of the last search held (for the benchmark).
extern int LaySearchPeakStates;
