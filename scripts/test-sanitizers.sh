#!/usr/bin/env bash
# Builds the library's components and their tests with AddressSanitizer and
# UndefinedBehaviorSanitizer (leak checks included) in a build directory of
# their own, and runs those tests. The app is left out: its tests drive Qt,
# whose own allocations would drown the report. Then the library is built
# once more with clang and every fuzz target of fuzz/ runs for a bounded
# time over its corpus (scripts/fuzz.sh); the step fails on a new crash.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
build="${BREVISTO_SANITIZE_BUILD_DIR:-$root/build-sanitize}"
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
BREVISTO_BUILD_DIR="$build" "$root/scripts/build.sh" \
  -DCMAKE_BUILD_TYPE=Debug -DBREVISTO_BUILD_TESTS=ON -DBREVISTO_BUILD_APP=OFF \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined"
cd "$build"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --output-on-failure -j "${BREVISTO_JOBS:-$(nproc)}"
# The fuzz targets, 30 s each, as many at once as there are jobs: with the
# clang build about 8 minutes on 8 idle cores. A new crash fails the step
# and prints the input that replays it (scripts/fuzz.sh).
BREVISTO_FUZZ_TIME="${BREVISTO_FUZZ_TIME:-30}" exec "$root/scripts/fuzz.sh"
