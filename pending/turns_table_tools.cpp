// Placeholders for turns/table_tools.h until its operations are built; delete an entry when you build it.
#include "turns/table_tools.h"

int Selection;
void SortRack(int) {}
void TidyTable() {}
void CancelSelection() {}
void RackClick(int) {}
