#!/bin/sh
# no_display.sh NUBO: without a display to open (none named, a dead one, an unknown platform plugin)
# the program says why and exits with 1, never aborting.
nubo=$1
dead=:1999
while [ -e /tmp/.X11-unix/X${dead#:} ]; do dead=:$(( ${dead#:} + 1 )); done
failed=0
config=$(mktemp -d)  # no language kept from another run: the environment's decides
trap 'rm -rf "$config"' EXIT
check() {  # WHAT SAYS VARIABLE=VALUE...
    what=$1 says=$2; shift 2
    out=$(env -i PATH="$PATH" HOME="$config" XDG_CONFIG_HOME="$config" "$@" "$nubo" 2>&1 >/dev/null)
    rc=$?
    case $out in *"$says"*) said=1 ;; *) said=0 ;; esac
    if [ $rc -ne 1 ] || [ $said -ne 1 ]; then
        echo "$what: exit $rc, said: $out"
        failed=1
    fi
}
swedish="Nubo kan inte starta: ingen skärm" english="Nubo cannot start: no display"
check "no display named" "$swedish" LANG=sv_SE.UTF-8
check "a dead display" "$swedish" LANG=sv_SE.UTF-8 DISPLAY=$dead
check "an unknown platform plugin" "$swedish" LANG=sv_SE.UTF-8 QT_QPA_PLATFORM=ingen_sadan
check "no display named, on an English desktop" "$english" LANG=en_US.UTF-8
check "no display named, no language set" "$english"
exit $failed
