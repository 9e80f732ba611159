# Sourced by scripts/test-sanitizers.sh and scripts/fuzz.sh: configures the
# one sanitizer build both use, so the library is compiled once for its
# tests under AddressSanitizer and UndefinedBehaviorSanitizer and for the
# fuzz targets. Expects $root (the clone's root); sets $build.
#
# clang 16 is the first clang that compiles libstdc++ 12's <expected>, and
# the fuzz targets need clang (libFuzzer). Every object is compiled with
# -fsanitize=fuzzer-no-link: it adds the coverage counters libFuzzer reads
# but no main, so the test programs keep GoogleTest's; only the fuzz
# targets link -fsanitize=fuzzer (fuzz/CMakeLists.txt). Leak checks are on.
#
# The test programs and test peers are compiled without the coverage
# counters: only the code a fuzz target explores needs them, and they took
# a third of a test file's compile (clang, -O0 with the sanitizers).
#
# The test programs and test peers compile a few files per translation
# unit here too (BREVISTO_UNITY_TESTS, as in the README build): one file at
# a time they were a third of this build's compile time on a cold machine,
# twice what their batches take. Each batch starts from the common system
# headers (GoogleTest, Asio, json, fmt, the standard library) precompiled
# once per flag set (BREVISTO_TEST_PCH): parsing them and instantiating
# their templates again in each file was two fifths of its compile. The
# library's files are batched as well (BREVISTO_UNITY_LIBRARY, as in the
# README build).
#
# clang links the sanitizer runtimes into executables only: a shared
# library's sanitizer calls are left for the program that loads it, so the
# linker is told to allow them (-z undefs comes last on every link line,
# after the library's own -z defs).
build="${BREVISTO_SANITIZE_BUILD_DIR:-$root/build-sanitize}"
. "$root/scripts/ccache-env.sh"
sanitize_cc="${BREVISTO_SANITIZE_CC:-clang-16}"
sanitize_cxx="${BREVISTO_SANITIZE_CXX:-clang++-16}"
sanitize_flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
# clang applies C++20's rule that a == with a matching != is never tried
# with its operands swapped (gcc 12 does not yet), so nlohmann json's C++20
# comparisons refuse `text == json` where gcc takes it; its C++17 operators,
# which compare the same way, take both orders.
sanitize_flags="$sanitize_flags -DJSON_HAS_THREE_WAY_COMPARISON=0"
# Line tables are what a sanitizer's stack trace reads; -O1 keeps the
# tests and the fuzz runs quick without folding the checks away.
sanitize_opt="-O1 -gline-tables-only"
sanitize_generator=()
if command -v ninja >/dev/null 2>&1; then sanitize_generator=(-G Ninja); fi
cmake -S "$root" -B "$build" "${sanitize_generator[@]}" \
  -DCMAKE_C_COMPILER="$sanitize_cc" -DCMAKE_CXX_COMPILER="$sanitize_cxx" \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_FLAGS_DEBUG="$sanitize_opt" -DCMAKE_CXX_FLAGS_DEBUG="$sanitize_opt" \
  -DBREVISTO_BUILD_TESTS=ON -DBREVISTO_BUILD_APP=OFF -DBREVISTO_BUILD_FUZZ=ON -DBREVISTO_UNITY_TESTS=ON -DBREVISTO_UNITY_LIBRARY=ON \
  -DBREVISTO_TEST_CODE_OPTIONS=-fno-sanitize=fuzzer-no-link -DBREVISTO_TEST_PCH=ON -DBREVISTO_LIBRARY_PCH=ON \
  -DCMAKE_C_FLAGS="$sanitize_flags" -DCMAKE_CXX_FLAGS="$sanitize_flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_CXX_STANDARD_LIBRARIES="-Wl,-z,undefs" >/dev/null
