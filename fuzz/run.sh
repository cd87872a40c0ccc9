#!/bin/sh
# Runs each fuzz target for a while on a copy of its committed corpus; fails on the first finding.
#
#   fuzz/run.sh BUILD_DIR [SECONDS]
#
# A finding leaves its input in fuzz-findings/ (crash-*, timeout-*, oom-*): replay it with
# BUILD_DIR/fuzz/TARGET_fuzz FILE.
set -eu
build=$1
seconds=${2:-60}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p fuzz-findings
# Longest inputs: a file a little longer than the layout; the press target reads at most 256 records;
# a hunt position reads a few hundred bytes and goes on with a generator seeded by them.
for entry in game_file:6000 presses:1030 hunt:1024; do
  target=${entry%%:*}
  max_len=${entry#*:}
  mkdir -p "$work/$target"
  cp "$here/corpus/$target"/* "$work/$target/"
  echo "fuzzing $target for $seconds s"
  "$build/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -max_len="$max_len" \
    -print_final_stats=1 -artifact_prefix=fuzz-findings/ "$work/$target" 2>"$work/$target.log" || {
    grep -v '^#' "$work/$target.log" | tail -40
    echo "fuzz target $target found a fault; its input is in fuzz-findings/"
    exit 1
  }
  grep -E '^(Done|stat::number_of_executed_units)' "$work/$target.log" || true
done
