// move_player.h — showing a list of moves (model/moves.h) on the board, with its flights and waits.
#pragma once

// Puts the board back as it was at BeginMoves and shows every move of the list in order, each making
// its own change again as it is drawn, so the board ends as the moves left it; a fatal stop among them
// is made where it stands. The list is empty afterwards.
void PlayMoves();
