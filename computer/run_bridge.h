// run_bridge.h — extending a run with a rack tile two beyond its end and the missing tile borrowed.
#pragma once

int BridgeRunEnd(int rackCell, int start, int end);
