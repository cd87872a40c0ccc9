#!/bin/sh
# Installs the Debian 12 packages that building and testing Nubo needs, when any is missing.
set -e
PACKAGES="build-essential cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-multimedia-dev qt6-translations-l10n qt6-qpa-plugins libgl-dev
  fonts-dejavu-core fonts-liberation2
  desktop-file-utils appstream appstream-compose libxml2-utils file lintian devscripts gettext
  clang libclang-rt-14-dev
  xvfb xauth xdotool dbus at-spi2-core python3-pyatspi"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
fi
