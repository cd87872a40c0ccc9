#!/bin/sh
# Runs the built program with command lines it answers without opening a window: the exit code and
# the first line printed (standard output and standard error together) for each.
set -u
program=$1
fail=0
# In the program's own language, whatever the machine's; no language kept from another run.
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
export XDG_CONFIG_HOME="$config" LANG=sv_SE.UTF-8 LC_ALL= LC_MESSAGES= LANGUAGE=
check() {  # EXIT FIRST-LINE ARGUMENT...
  want_code=$1 want_line=$2
  shift 2
  line=$("$program" "$@" 2>&1 | grep -v '^QStandardPaths: ' | head -n 1)
  "$program" "$@" >/dev/null 2>&1
  code=$?
  if [ "$code" != "$want_code" ] || [ "$line" != "$want_line" ]; then
    echo "nubo $*: exit $code, '$line'; expected exit $want_code, '$want_line'"
    fail=1
  fi
}
# No display at all for the help, the version and two games: they are answered before Qt starts.
(
  unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
  check 0 "Användning: nubo [FLAGGA]... [SPEL.nub]" --help
  check 0 "Användning: nubo [FLAGGA]... [SPEL.nub]" -h
  check 0 "nubo $2" --version
  check 0 "nubo $2" -v
  check 2 "nubo: högst ett sparat spel kan öppnas, inte både a.nub och b b.nub" a.nub "b b.nub"
  exit $fail
) || fail=1
export QT_QPA_PLATFORM=offscreen
check 2 "nubo: okänd flagga: --färg" --färg
# Qt's own options are Qt's: taken out before the game reads the rest (here the style's name would
# otherwise be a second game).
check 2 "nubo: okänd flagga: --x" -reverse --x
check 2 "nubo: högst ett sparat spel kan öppnas, inte både a.nub och b.nub" -style fusion a.nub b.nub
# On an English desktop, in English.
LANG=en_US.UTF-8 check 0 "Usage: nubo [OPTION]... [GAME.nub]" --help
LANG=en_US.UTF-8 check 2 "nubo: unknown option: --x" --x
exit $fail
