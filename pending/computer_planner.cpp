// Placeholders for computer/planner.h until its operations are built; delete an entry when you build it.
#include "computer/planner.h"

int ComputerTurn() { return 0; }
int MakeRoom() { return 0; }
void ReportUnexpectedError() {}
