#!/bin/sh
# Installs what is missing, builds the game and starts it.
set -e
cd "$(dirname "$0")/.."
./scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
exec ./build/platform/qt/nubo "$@"
