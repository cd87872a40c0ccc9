// Placeholders for turns/turn_cycle.h until its operations are built; delete an entry when you build it.
#include "turns/turn_cycle.h"

int ExpertGraceUsed;
void TakeSnapshot() {}
void RestoreTurn() {}
void TurnCycle() {}
int DrawTileForTurn(int) { return 0; }
void EndGame() {}
void ShowResults() {}
void MarkGameStarted() {}
void NewGameMenus() {}
void ShowDrawButton(int) {}
void ShowComputerTurn() {}
void ShowHourglass(int) {}
void UpdateDrawIcon(int) {}
void NoRoomMessage(int) {}
void ErrorSound() {}
