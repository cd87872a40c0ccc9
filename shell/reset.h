// reset.h — putting every table of the program back at its program-start value.
#pragma once

// Every file that keeps state has its own Reset…(); this calls them all (used by tests, the lab and the
// fuzzers before each game or input, so that nothing of one run reaches the next).
void ResetGameTables();
