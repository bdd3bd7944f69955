#!/usr/bin/env bash
# Pictures of each program's first window under a real X server (Xvfb), with
# the openbox window manager and without any, into OUT_DIR:
#   scripts/x11-pictures.sh BUILD_DIR DATA_DIR OUT_DIR
# Needs xvfb, openbox and imagemagick (apt-get install xvfb openbox imagemagick).
set -euo pipefail
build=$(cd "$1" && pwd); data=$(cd "$2" && pwd); out=$3
mkdir -p "$out"; out=$(cd "$out" && pwd)
display=:97
Xvfb $display -screen 0 1280x800x24 -nolisten tcp &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1
export DISPLAY=$display
unset QT_QPA_PLATFORM
for wm in none openbox; do
  wm_pid=
  if [ "$wm" = openbox ]; then
    openbox >/dev/null 2>&1 &
    wm_pid=$!
    sleep 1
  fi
  for program in wvrdbk62 tavlen1_2 pellor4_2 Lumo35 rimdal22 wendik30; do
    exe=$(find "$build/src" -type f -name "$program" -perm -u+x | head -n 1)
    (cd "$data" && exec "$exe") >/dev/null 2>&1 &
    pid=$!
    sleep 2
    import -window root "$out/x11-$wm-$program.png"
    kill $pid 2>/dev/null || true
    wait $pid 2>/dev/null || true
  done
  if [ -n "$wm_pid" ]; then kill $wm_pid; wait $wm_pid 2>/dev/null || true; fi
done
