// table_check.h — checking the table at a turn's end, with its faults shown highlighted.
#pragma once

int CheckTable();  // 1 when the table is legal; highlights the faults (toggled)
