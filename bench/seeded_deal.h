// seeded_deal.h — the benchmarks' seeded demonstration games, dealt as the lab's simulator deals them.
#pragma once

// A fresh game of `players` seats at `level` under `rules` from `seed`, with the demonstration
// started. With `everySeatAPerson`, every seat is a person's, so each demonstration step is exactly
// one seat's turn played by the computer, and the shown rack before it is that seat's.
void DealDemonstration(int level, int rules, int players, unsigned seed, int everySeatAPerson);

// The demonstration is still playing its game: not ended, stopped or stuck.
int GameGoesOn();
