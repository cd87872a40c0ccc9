#!/bin/sh
# Builds a profile-guided release of everything into build-pgo/ (or the folder given) with GCC: first
# a build that counts its own paths, then demonstration games of the lab over every level, seat count
# and rule set to train it, then the build again from those counts. It plays every game as the plain
# build does, only faster.
set -e
cd "$(dirname "$0")/.."
BUILD=${1:-build-pgo}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUBO_PGO=GENERATE
cmake --build "$BUILD" --target nubo-lab
rm -rf "$BUILD/pgo-profile"
for level in 9 10 11; do
  for players in 2 3 4; do
    for rules in 1 2 3 4; do
      "$BUILD/tools/nubo-lab" sim --games 40 --level $level --players $players --rules $rules >/dev/null
    done
  done
done
cmake -S . -B "$BUILD" -DNUBO_PGO=USE
cmake --build "$BUILD"
