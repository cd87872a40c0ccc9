// tile_pool.cpp — the program's one random source, building and shuffling the pool, dealing, drawing.
//
// Drawing picks a random tile out of a pool that was already shuffled; both use the same generator,
// so one seed reproduces every tile of a game.
#include "model/tile_pool.h"

#include "model/board_writer.h"
#include "model/game_state.h"

static unsigned RandomState;

void SeedRandom(unsigned seed) { RandomState = seed; }

int Random()
{
    RandomState = RandomState * 1103515245u + 12345u;
    return (int)((RandomState >> 16) & 32767);
}

int DrawFromPool()
{
    if (PoolCount == 0) return 0;
    int k = Random() % PoolCount + 1;
    int tile = TilePool[k];
    for (int i = k; i < POOL_SLOTS - 1; i++) TilePool[i] = TilePool[i + 1];
    PoolCount--;
    return tile;
}

// The pool in its fixed order: the 52 number tiles, a joker, the 52 again, a joker (or no jokers).
static void BuildPool()
{
    int gap = JokersInPlay() ? 53 : 52;
    int i = 1;
    for (int colour = 0; colour < 4; colour++)
        for (int number = 1; number <= 13; number++, i++) {
            TilePool[i] = 14 * colour + number;
            TilePool[i + gap] = 14 * colour + number;
        }
    if (JokersInPlay()) {
        TilePool[53] = JOKER;
        TilePool[106] = JOKER;
        TilePool[107] = 0;
        PoolCount = TILE_SET_WITH_JOKERS;
    } else {
        TilePool[105] = TilePool[106] = TilePool[107] = 0;
        PoolCount = TILE_SET_WITHOUT_JOKERS;
    }
}

static void ShufflePool()
{
    for (int i = 1; i <= PoolCount; i++) Scratch[i] = TilePool[i];
    for (int n = 0; n < PoolCount / 2; n++) {
        int x = Random() % PoolCount + 1;
        int y = Random() % PoolCount + 1;
        int t = Scratch[x];
        Scratch[x] = Scratch[y];
        Scratch[y] = t;
    }
    for (int i = 1; i <= PoolCount; i++) TilePool[i] = Scratch[i];
}

// Seat 0's tiles go to Scratch 0..13 to be sorted; seats 1..3 keep theirs in the order dealt.
static void DealTiles()
{
    for (int j = 0; j < TILES_DEALT; j++) {
        Scratch[j] = DrawFromPool();
        for (int seat = 1; seat <= LastPlayer; seat++) WriteBoardCell(RackBase(seat) + j, DrawFromPool());
    }
    SortTiles(Scratch, TILES_DEALT);
}

void DealTables()
{
    TurnCounter = 0;
    for (int seat = 0; seat < NUM_SEATS; seat++) HasOpened[seat] = 0;
    BuildPool();
    ClearMarks();
    ShufflePool();
    ClearBoard();
    DealTiles();
    for (int j = 0; j < TILES_DEALT; j++) {
        WriteBoardCell(SHOWN_RACK + j, Scratch[j]);
        WriteBoardCell(RackBase(0) + j, Scratch[j]);
    }
    CurrentHasOpened = 0;
}

void ResetTilePool()
{
    RandomState = 0;
}
