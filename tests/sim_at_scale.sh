#!/bin/sh
# Plays demonstration games over every level (Nybörjare, Normal, Expert and Mästare), rule set and
# number of players with nubo-lab sim and fails when any game loses or makes a tile or ends with an
# error (error 10, error stuck, ...).
#
#   tests/sim_at_scale.sh LAB GAMES_PER_MIX [FIRST_SEED [JOBS]]
#
# 4 levels x 4 rules x 3 player counts = 48 mixes; mix m plays the seeds FIRST_SEED + m * GAMES_PER_MIX
# onwards, so every game of the run has its own seed. The mixes run JOBS at a time.
set -eu
lab=$1
games=$2
first=${3:-1}
jobs=${4:-1}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

mix=0
for level in 9 10 11 12; do
  for rules in 1 2 3 4; do
    for players in 2 3 4; do
      echo "$mix $level $rules $players $((first + mix * games))"
      mix=$((mix + 1))
    done
  done
done | xargs -P "$jobs" -n 5 sh -c '
  "$0" sim --games "$1" --level "$4" --rules "$5" --players "$6" --seed "$7" >"$2/mix$3.txt" 2>"$2/mix$3.err" ||
    echo "nubo-lab sim exited with $? for level $4 rules $5 players $6" >>"$2/failed"
' "$lab" "$games" "$out"

status=0
if [ -f "$out/failed" ]; then cat "$out/failed"; status=1; fi
# Every game line of a game that went wrong, and whatever the lab said about it.
if grep -h " result error" "$out"/mix*.txt; then status=1; fi
cat "$out"/mix*.err
awk '
  /^total / {
    for (i = 2; i < NF; i += 2) sum[$i] += $(i + 1)
    mixes++
  }
  END {
    printf "mixes %d games %d won %d drawn %d errors %d lost_tiles %d cpu_ms %d\n", mixes, sum["games"],
      sum["won"], sum["drawn"], sum["errors"], sum["lost_tiles"], sum["cpu_ms"]
    exit (mixes == 48 && sum["errors"] == 0 && sum["lost_tiles"] == 0) ? 0 : 1
  }' "$out"/mix*.txt || status=1
[ "$status" -eq 0 ] && echo "every game kept its tiles and ended without an error" || echo "FAILED"
exit "$status"
