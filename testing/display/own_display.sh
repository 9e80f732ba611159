#!/usr/bin/env bash
# Runs a UI test program on a virtual X display of its own, so UI suites can
# run side by side: keyboard focus and real input (xdotool) stay within one
# window per display. The server picks a free display number itself
# (-displayfd), so two suites starting at once never meet on one display.
#
#   own_display.sh PROGRAM [ARG...]
set -uo pipefail
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "own_display.sh: Xvfb is not installed" >&2
  exit 1
fi
coproc XVFB { exec Xvfb -displayfd 1 -screen 0 1600x1000x24 -nolisten tcp 2>/dev/null; }
server=$XVFB_PID
stop_server() { kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; }
trap stop_server EXIT
number=""
if ! read -r -t 30 number <&"${XVFB[0]}" || [ -z "$number" ]; then
  echo "own_display.sh: the virtual display did not start" >&2
  exit 1
fi
DISPLAY=":$number" "$@"
