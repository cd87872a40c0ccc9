#!/bin/sh
# Installs what is missing, builds everything and runs every test: the whole suite, and its unit tests
# once more in one process in a shuffled order; the Debian packages made and checked; the whole suite
# again, built by clang with AddressSanitizer and UndefinedBehaviorSanitizer (any report fails it);
# then each fuzz target for 60 s.
set -e
cd "$(dirname "$0")/.."
./scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$(nproc)"
# The unit tests once more in one process, in a shuffled order (the seed is printed): a test that
# depends on what another left behind fails here.
QT_QPA_PLATFORM=offscreen build/tests/nubo_tests --gtest_shuffle --gtest_brief=1
./scripts/check_package.sh build

SANITIZE="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all -fno-omit-frame-pointer"
CC=clang CXX=clang++ cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DNUBO_BENCH=OFF -DNUBO_FUZZ=ON -DNUBO_HARDENING=OFF "-DCMAKE_CXX_FLAGS=$SANITIZE"
cmake --build build-sanitize
ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)" -E '^qt_'
# The Qt front end's tests: every memory error and undefined behaviour, but no leak report, since Qt
# and the system libraries under it keep caches and the front end keeps its sounds and timers until
# the program ends. The game's own code is leak-checked by the run above.
ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen \
  ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)" -R '^qt_'
./fuzz/run.sh build-sanitize 60
