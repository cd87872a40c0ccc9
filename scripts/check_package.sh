#!/bin/sh
# Makes the Debian packages from a build folder and checks them as Debian does: lintian, pedantic
# (an error or a warning fails; each tag left is overridden in packaging/ with its reason), and the
# program's hardening.
set -eu
build=${1:-build}
(cd "$build" && rm -f nubo_*.deb nubo-dbgsym_*.deb && cpack -G DEB >/dev/null)
game=$(ls "$build"/nubo_*.deb)
debug=$(ls "$build"/nubo-dbgsym_*.deb)
lintian --pedantic --display-info --fail-on error,warning "$game" "$debug"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$game" "$unpacked"
# Control-flow marks need a C library built with them, which Debian 12's is not: no program of it
# passes that check. The sound module calls no buffer function whose size is known when it is
# compiled, so there is nothing for the fortified functions to check in it.
hardening-check --nocfprotection "$unpacked/usr/games/nubo"
hardening-check --nocfprotection --nofortify "$unpacked/usr/lib/games/nubo/nubo_sound.so"
