#!/bin/sh
# Installs the build into a scratch prefix and checks every desktop file is in place and valid.
set -eu
build=$1
app=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail=0
need() { [ -e "$prefix/$1" ] || { echo "missing: $1"; fail=1; }; }
need bin/nubo
need lib/games/nubo/nubo_sound.so
need share/applications/$app.desktop
need share/metainfo/$app.metainfo.xml
need share/mime/packages/$app.xml
for size in 16 32 48 64 128 256; do need share/icons/hicolor/${size}x${size}/apps/$app.png; done

grep -q '^Exec=nubo %f$' "$prefix/share/applications/$app.desktop" || { echo "Exec does not take a file"; fail=1; }
grep -q '<glob pattern="\*.nub"/>' "$prefix/share/mime/packages/$app.xml" || { echo "no .nub glob"; fail=1; }

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/$app.desktop" || fail=1
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$app.metainfo.xml" >/dev/null || {
    appstreamcli validate --no-net "$prefix/share/metainfo/$app.metainfo.xml"; fail=1; }
fi
# The store page's screenshots: each committed picture has the size the metainfo gives, and the
# catalogue a software centre is built from keeps all of them.
metainfo=$prefix/share/metainfo/$app.metainfo.xml
shots=$(dirname "$0")/../screenshots
count=0
for entry in $(sed -n 's|.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)"[^>]*>.*/\([^/<]*\)</image>.*|\3:\1x\2|p' "$metainfo"); do
  name=${entry%%:*} size=${entry#*:}
  count=$((count + 1))
  file "$shots/$name" | grep -q "PNG image data, ${size%x*} x ${size#*x}," || { echo "screenshot $name is not $size"; fail=1; }
done
[ "$count" -ge 6 ] || { echo "the metainfo lists $count screenshots, not three in each language"; fail=1; }
if [ -x /usr/libexec/appstreamcli-compose ]; then
  composed=$(mktemp -d)
  appstreamcli compose --no-net --print-report=on-error --origin=nubo --prefix=/ --result-root="$composed" "$prefix" >/dev/null || fail=1
  listed=$(zcat "$composed"/share/swcatalog/xml/nubo.xml.gz 2>/dev/null | grep -c '<image type="source"')
  [ "$listed" = "$count" ] || { echo "the composed catalogue lists ${listed:-no} screenshots of $count"; fail=1; }
  rm -rf "$composed"
fi
if command -v xmllint >/dev/null; then
  xmllint --noout "$prefix/share/mime/packages/$app.xml" || fail=1
fi
exit $fail
