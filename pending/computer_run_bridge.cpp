// Placeholders for computer/run_bridge.h until its operations are built; delete an entry when you build it.
#include "computer/run_bridge.h"

int BridgeRunEnd(int, int, int) { return 0; }
