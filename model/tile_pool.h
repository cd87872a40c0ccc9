// tile_pool.h — the program's one random source, the pool of tiles, dealing and drawing.
#pragma once

void SeedRandom(unsigned seed);
int Random();          // 0..32767
int DrawFromPool();    // a tile code, or 0 when the pool is empty
void DealTables();     // a new deal: the pool built and shuffled, 14 tiles to every seat, the table emptied

void ResetTilePool();  // the tables of this file at their program-start values
