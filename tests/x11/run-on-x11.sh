#!/usr/bin/env bash
# Runs one test program on a real X server: a private Xvfb with a small window manager, and
# Qt's xcb platform. Dialogs and windows can behave differently there than offscreen.
set -euo pipefail
command -v Xvfb >/dev/null || { echo "Xvfb is not installed" >&2; exit 1; }

numberfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$numberfile" >/dev/null 2>&1 &
xvfb=$!
number=""
for _ in $(seq 200); do
  number=$(tr -dc 0-9 <"$numberfile")
  [ -n "$number" ] && break
  sleep 0.05
done
rm -f "$numberfile"
[ -n "$number" ] || { echo "Xvfb did not start" >&2; kill "$xvfb"; exit 1; }
export DISPLAY=":$number"
wm=""
if command -v openbox >/dev/null; then
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  # The window manager is ready once it owns the screen's manager selection.
  for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break
    sleep 0.1
  done
fi
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export QT_QPA_PLATFORM=xcb
"$@"
