#!/bin/sh
# Installs the build into a temporary root and checks what a desktop finds
# there (programs, desktop entries, icons, AppStream metadata, manual pages),
# renders the icons, then builds the Debian package and checks it: stripped
# programs with their debug information in the -dbgsym package, worked-out
# dependencies, and lintian with no error and no warning.
set -eu
build=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/suite-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
programs="wvrdbk62 tavlen1_2 pellor4_2 Lumo35 rimdal22 wendik30 oudan"
commands="$programs suite-search make-demo-data"

fail() { echo "FAIL: $*" >&2; exit 1; }

dest=$work/root
DESTDIR="$dest" cmake --install "$build" --prefix /usr >/dev/null
for program in $programs; do
  test -f "$dest/usr/share/icons/hicolor/scalable/apps/$program.svg" || fail "no icon of $program"
  desktop-file-validate "$dest/usr/share/applications/$program.desktop"
  grep -q "^Name\[ja\]=" "$dest/usr/share/applications/$program.desktop" || fail "no Japanese name of $program"
  appstreamcli validate --no-net --pedantic "$dest/usr/share/metainfo/$program.metainfo.xml" >/dev/null ||
    fail "AppStream metadata of $program"
done
for command in $commands; do
  test -x "$dest/usr/bin/$command" || fail "no $command"
  page=$dest/usr/share/man/man1/$command.1.gz
  test -f "$page" || fail "no manual page of $command"
  gzip -dc "$page" | grep -q "^\.SH NAME" || fail "manual page of $command"
  if command -v groff >/dev/null; then
    problems=$(gzip -dc "$page" | groff -k -man -Tutf8 -ww -z 2>&1) || true
    test -z "$problems" || fail "groff on $command.1: $problems"
  fi
done
test -f "$dest/usr/share/doc/scripture-suite/copyright" || fail "no copyright"
test -f "$dest/usr/share/doc/scripture-suite/changelog.gz" || fail "no changelog"
"$dest/usr/bin/wvrdbk62" --version | grep -q "^wvrdbk62 " || fail "wvrdbk62 --version"
"$dest/usr/bin/suite-search" --version >/dev/null || fail "suite-search --version"
"$dest/usr/bin/make-demo-data" --help >/dev/null || fail "make-demo-data --help"

# The icons as pictures: 48 and 256 pixels each, side by side.
"$root/scripts/render-icons" "$work/icons.png" "$work/icons"
for program in $programs; do
  for size in 48 256; do
    file "$work/icons/$program-$size.png" | grep -q "PNG image data, $size x $size" ||
      fail "icon of $program at $size pixels"
  done
done

if grep -q '^SUITE_SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then
  echo "package: not made from a sanitizer build"
  echo "1 passed, 0 failed"
  exit 0
fi

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$work"/package/scripture-suite_*_*.deb)
ddeb=$(ls "$work"/package/scripture-suite-dbgsym_*.ddeb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins qt6-translations-l10n \
    fonts-ipafont-gothic fonts-ipafont-mincho; do
  echo "$depends" | grep -q "\(^\|, \)$needed\( \|,\|$\)" || fail "Depends lacks $needed: $depends"
done
dpkg-deb -f "$deb" Description | sed -n '2p' | grep -q . || fail "no extended description"

dpkg-deb -x "$deb" "$work/deb"
dpkg-deb -x "$ddeb" "$work/ddeb"
for command in $commands; do
  binary=$work/deb/usr/bin/$command
  file "$binary" | grep -q ", stripped" || fail "$command is not stripped"
  id=$(readelf -n "$binary" | sed -n 's/.*Build ID: *//p')
  rest=${id#??}
  test -f "$work/ddeb/usr/lib/debug/.build-id/${id%"$rest"}/$rest.debug" ||
    fail "no debug information for $command (build id $id)"
done
"$work/deb/usr/bin/suite-search" --version >/dev/null || fail "packaged suite-search does not run"

# Every library the packaged programs load belongs to a package that
# installing the package brings in (Depends and what they depend on).
if command -v apt-cache >/dev/null && command -v dpkg >/dev/null; then
  names=$(echo "$depends" | sed 's/([^)]*)//g; s/[,|]/ /g')
  # shellcheck disable=SC2086
  apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks --no-replaces \
    --no-enhances $names 2>/dev/null | grep -v '^ ' | sed 's/:.*//' | sort -u >"$work/closure"
  for command in $commands; do
    for library in $(ldd "$work/deb/usr/bin/$command" | awk '/=>/ {print $3}'); do
      owner=$(dpkg -S "$library" 2>/dev/null || dpkg -S "/usr$library" 2>/dev/null) ||
        fail "$command loads $library, which no package holds"
      grep -qx "${owner%%:*}" "$work/closure" || fail "$command loads $library of ${owner%%:*}, not depended on"
    done
  done
fi

if command -v lintian >/dev/null; then
  lintian --allow-root --fail-on error,warning --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log" >&2; fail "lintian"; }
  cat "$work/lintian.log"
else
  echo "lintian: not installed, package not linted"
fi
echo "1 passed, 0 failed"
