// game_phase.h — dealing a new game, the game's start at the first play, and accepting an opening.
#pragma once

void DealNewGame();
void MarkGameStarted();  // the first play of a game: the level is fixed, the game has something to save
// When the person on turn has laid enough from the rack for an opening, accepts it (or says why not).
void EvaluateOpening();
