// table_check.cpp — checking the table at a turn's end, with its faults shown highlighted.
#include "view/table_check.h"

#include "model/group_rules.h"
#include "view/cell_drawing.h"

int CheckTable() { return TableLegal(ToggleSelect); }
