#!/bin/sh
# Installs the build into a temporary DESTDIR and checks what a desktop finds
# there: the programs, the desktop entries, the icons and the metadata, with
# the desktop and AppStream validators.
set -eu
build=$1
dest=$(mktemp -d "${TMPDIR:-/tmp}/suite-install.XXXXXX")
trap 'rm -rf "$dest"' EXIT
DESTDIR="$dest" cmake --install "$build" --prefix /usr >/dev/null
for program in wvrdbk62 tavlen1_2 pellor4_2 Lumo35 rimdal22 wendik30; do
  test -x "$dest/usr/bin/$program"
  test -f "$dest/usr/share/icons/hicolor/scalable/apps/$program.svg"
  desktop-file-validate "$dest/usr/share/applications/$program.desktop"
  grep -q "^Name\[ja\]=" "$dest/usr/share/applications/$program.desktop"
  appstreamcli validate --no-net "$dest/usr/share/metainfo/$program.metainfo.xml" >/dev/null
done
test -x "$dest/usr/bin/suite-search"
test -x "$dest/usr/bin/make-demo-data"
"$dest/usr/bin/wvrdbk62" --version | grep -q "^wvrdbk62 "
echo "1 passed, 0 failed"
