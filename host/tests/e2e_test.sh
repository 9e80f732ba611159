#!/usr/bin/env bash
# Starts the real program on the X display of the test command and drives it
# with xdotool: the window appears with its title and size, a second start
# hands its link over and exits 0, a resize is stored in the preferences and
# the next start reopens at that size.
# Usage: e2e_test.sh <path of the brevisto program>
set -euo pipefail
program="$1"
command -v xdotool >/dev/null || { echo "xdotool is not installed"; exit 1; }
[ -n "${DISPLAY:-}" ] || { echo "no X display"; exit 1; }

read -r sw sh < <(xdotool getdisplaygeometry)
if [ "$sw" -lt 1280 ] || [ "$sh" -lt 800 ]; then
  echo "needs a screen of at least 1280x800 (xvfb-run -s \"-screen 0 1600x1000x24\"), not ${sw}x$sh"
  exit 1
fi

work="$(mktemp -d)"
pid=""
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/runtime" "$work/config" "$work/data"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" HOME="$work"
# No release check against the real web host from a test.
export BREVISTO_RELEASE_HOST=""

start() {
  "$program" >"$work/run.log" 2>&1 &
  pid=$!
  window="$(timeout 30 xdotool search --sync --onlyvisible --name '^BreVisto$' | head -1)"
  [ -n "$window" ] || { echo "no window"; cat "$work/run.log"; exit 1; }
}
stop() {
  kill "$pid"
  wait "$pid" || true
  pid=""
}
size_of() { xdotool getwindowgeometry "$1" | awk '/Geometry:/ {print $2}'; }

start
echo "window $window, $(size_of "$window")"
# The first start is centred inside the screen.
read -r px py < <(xdotool getwindowgeometry "$window" | awk '/Position:/ {split($2, p, ","); print p[1], p[2]}')
IFS=x read -r ww wh <<<"$(size_of "$window")"
if [ "$px" -lt 0 ] || [ "$py" -lt 0 ] || [ $((px + ww)) -gt "$sw" ] || [ $((py + wh)) -gt "$sh" ]; then
  echo "the window at $px,$py ${ww}x$wh lies outside the ${sw}x$sh screen"
  exit 1
fi
# A second start hands its link to the running window and ends at once.
timeout 20 "$program" "https://example.org/link with blanks" >"$work/second.log" 2>&1 \
  || { echo "the second start failed"; cat "$work/second.log"; exit 1; }
# As the link handler starts it: a link after "--" is a link even when it looks like an option.
timeout 20 "$program" -- "-E" >"$work/third.log" 2>&1 || { echo "the link start failed"; cat "$work/third.log"; exit 1; }
kill -0 "$pid" || { echo "the first program ended"; exit 1; }
grep -qs -- '-- %u' "$XDG_DATA_HOME/applications/brevisto-corvalink.desktop" \
  || { echo "the link handler is not registered"; exit 1; }
[ "$(xdotool search --onlyvisible --name '^BreVisto$' | wc -l)" -eq 1 ] || { echo "two windows"; exit 1; }

# Keys reach the window without ending it.
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool key --window "$window" Tab Escape Return
sleep 0.5  # the key events are asynchronous; the program must still run after them
kill -0 "$pid" || { echo "the program ended on a key"; cat "$work/run.log"; exit 1; }

# A new size is recorded and reopened.
xdotool windowsize --sync "$window" 1200 700
# The settings file is written when Qt syncs it: on a loaded machine that takes a while.
for _ in $(seq 300); do
  grep -rqs '1200' "$XDG_CONFIG_HOME" && break
  sleep 0.1
done
grep -rqs 'desktop_window_geometry' "$XDG_CONFIG_HOME" || { echo "the geometry was not stored"; exit 1; }
grep -rqs '1200' "$XDG_CONFIG_HOME" || { echo "the new size was not stored"; exit 1; }
stop
start
size="$(size_of "$window")"
echo "reopened at $size"
[ "$size" = "1200x700" ] || { echo "reopened at $size instead of 1200x700"; exit 1; }
stop
echo "end-to-end run passed"
