#!/bin/sh
# idle_wakes.sh — how often a running program wakes up: traces every thread of PID for SECONDS
# (default 10) and counts the waits (poll, futex, sleeps) that blocked for more than 1 ms and came back.
#
#   scripts/idle_wakes.sh PID [SECONDS]
#
# Prints the wake-ups per thread and in all. Needs strace (apt-get install strace) and the right to
# trace PID (root, or the same user with ptrace allowed).
set -eu
pid=$1
seconds=${2:-10}
trace=$(mktemp)
trap 'rm -f "$trace"' EXIT
timeout -s INT "$seconds" strace -f -T -o "$trace" -p "$pid" \
  -e trace=poll,ppoll,epoll_wait,epoll_pwait,select,pselect6,futex,nanosleep,clock_nanosleep 2>/dev/null || true
# A finished call ends in its duration, <seconds>; a call that blocked longer than 1 ms is a wake-up.
awk '
  /<[0-9.]+>$/ { d = $NF; gsub(/[<>]/, "", d); if (d + 0 > 0.001) wakes[$1]++ }
  END {
    total = 0
    for (t in wakes) { printf "thread %s: %d\n", t, wakes[t]; total += wakes[t] }
    printf "total %d in %s s\n", total, "'"$seconds"'"
  }' "$trace"
