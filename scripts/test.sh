#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, builds, and runs every test.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" -DBREVISTO_BUILD_TESTS=ON
build="${BREVISTO_BUILD_DIR:-$root/build}"
cd "$build"
# Each UI suite starts a virtual display of its own
# (testing/display/own_display.sh), so they run side by side with the rest.
exec ctest --output-on-failure -j "${BREVISTO_JOBS:-$(nproc)}"
