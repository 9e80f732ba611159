#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, builds, and runs the program.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
build="${BREVISTO_BUILD_DIR:-$root/build}"
if [ -x "$build/host/brevisto" ]; then
  # Without a display the window opens on a virtual one.
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
    exec xvfb-run -a -s "-screen 0 1600x1000x24" "$build/host/brevisto" "$@"
  fi
  exec "$build/host/brevisto" "$@"
fi
echo "Built $build/brevisto_client/libbrevisto_client.so."
echo "The desktop program is not part of this build yet; the library can be driven by"
echo "a host that loads it (see docs/architecture.md)."
