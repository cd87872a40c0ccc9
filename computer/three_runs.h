// three_runs.h — turning three parallel runs into three sets around a rack tile.
#pragma once

int ThreeRunsToSets(int rackCell);
