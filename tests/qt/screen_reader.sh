#!/bin/sh
# screen_reader.sh NUBO: screen_reader.py under a display of its own and an accessibility bus of its
# own, in English, with a configuration folder of its own.
nubo=$1
here=$(dirname "$0")
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
export HOME="$config" XDG_CONFIG_HOME="$config" LANGUAGE=en LANG=C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset QT_QPA_PLATFORM
exec xvfb-run -a -s "-screen 0 1600x900x24" dbus-run-session -- /usr/bin/python3 "$here/screen_reader.py" "$nubo"
