#!/usr/bin/env bash
# Builds the library's components, their tests and the fuzz targets once,
# with clang, AddressSanitizer and UndefinedBehaviorSanitizer (leak checks
# included), in a build directory of their own (scripts/sanitize-configure.sh),
# and runs those tests. The app is left out: its tests drive Qt, whose own
# allocations would drown the report. Then every fuzz target of fuzz/ runs
# for a bounded time over its corpus on the same build (scripts/fuzz.sh);
# the step fails on a failed test or a new crash.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
. "$root/scripts/sanitize-configure.sh"
jobs="${BREVISTO_JOBS:-$(nproc)}"
cmake --build "$build" -j "$jobs"
cd "$build"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Reports name functions and lines: clang 16 comes without a symbolizer of
# its own and does not find the older one unless it is named.
if [ -z "${ASAN_SYMBOLIZER_PATH:-}" ]; then
  for s in llvm-symbolizer-16 llvm-symbolizer llvm-symbolizer-14; do
    if command -v "$s" >/dev/null 2>&1; then export ASAN_SYMBOLIZER_PATH="$(command -v "$s")"; break; fi
  done
fi
ctest --output-on-failure -j "$jobs"
# The fuzz targets, 30 s each, as many at once as there are jobs. A new
# crash fails the step and prints the input that replays it.
BREVISTO_FUZZ_TIME="${BREVISTO_FUZZ_TIME:-30}" exec "$root/scripts/fuzz.sh"
