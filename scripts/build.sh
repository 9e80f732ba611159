#!/usr/bin/env bash
# Configures and builds the tree into build/ (or $BREVISTO_BUILD_DIR).
# Extra arguments go to the CMake configure step.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BREVISTO_BUILD_DIR:-$root/build}"
. "$root/scripts/ccache-env.sh"
generator=()
if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
# Configure every time: it is quick, and it picks up component folders that
# appeared since the last run.
# Debug information is line tables and function names (-g1): what a stack
# trace in a log reads. Full variable records cost about a quarter of a
# test file's compile and make its object four times larger for every link.
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    "$@" >/dev/null
else
  cmake -S "$root" -B "$build" "$@" >/dev/null
fi
jobs="${BREVISTO_JOBS:-$(nproc)}"
cmake --build "$build" -j "$jobs"
