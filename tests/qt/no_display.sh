#!/bin/sh
# no_display.sh NUBO: without a display to open (none named, a dead one, an unknown platform plugin)
# the program says why and exits with 1, never aborting.
nubo=$1
dead=:1999
while [ -e /tmp/.X11-unix/X${dead#:} ]; do dead=:$(( ${dead#:} + 1 )); done
failed=0
check() {
    what=$1; shift
    out=$(env -i PATH="$PATH" HOME="${TMPDIR:-/tmp}" "$@" "$nubo" 2>&1 >/dev/null)
    rc=$?
    case $out in *"Nubo kan inte starta: ingen skärm"*) said=1 ;; *) said=0 ;; esac
    if [ $rc -ne 1 ] || [ $said -ne 1 ]; then
        echo "$what: exit $rc, said: $out"
        failed=1
    fi
}
check "no display named"
check "a dead display" DISPLAY=$dead
check "an unknown platform plugin" QT_QPA_PLATFORM=ingen_sadan
exit $failed
