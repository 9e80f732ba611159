#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, builds, and runs every test.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" -DBREVISTO_BUILD_TESTS=ON
build="${BREVISTO_BUILD_DIR:-$root/build}"
cd "$build"
# The app's UI tests need a display; a virtual one serves where none is set.
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
  exec xvfb-run -a -s "-screen 0 1600x1000x24" ctest --output-on-failure -j "${BREVISTO_JOBS:-$(nproc)}"
fi
exec ctest --output-on-failure -j "${BREVISTO_JOBS:-$(nproc)}"
