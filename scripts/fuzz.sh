#!/usr/bin/env bash
# Runs the libFuzzer targets of fuzz/ on the sanitizer build (clang,
# AddressSanitizer and UndefinedBehaviorSanitizer, shared with the library's
# sanitized tests: scripts/sanitize-configure.sh): builds the targets, then
# runs every target for a bounded time over a copy of its corpus (the run
# writes nothing into the tree), several side by side, each with the same
# seed. Exits non-zero when a target crashes, leaks, runs out of memory or
# times out on an input; the failing input is kept (BREVISTO_FUZZ_CRASH_DIR,
# else <build>/crashes/<target>/), and its path, the command that replays it
# and its Base64 are printed, so a CI log alone can reproduce it.
#
#   scripts/fuzz.sh                  every target, BREVISTO_FUZZ_TIME seconds each (30)
#   scripts/fuzz.sh wamp pset        only these
#
# BREVISTO_FUZZ_JOBS (else BREVISTO_JOBS, else every core) sets both the
# compile jobs and how many targets run at once.
# Compiles go through ccache when it is installed (scripts/ccache-env.sh).
#
# Targets named in fuzz/known-crashes fail on inputs whose fix is being made
# elsewhere: their failures are reported but do not fail the run. A line is
# removed there once its fix is in.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$root/scripts/sanitize-configure.sh"
seconds="${BREVISTO_FUZZ_TIME:-30}"
jobs="${BREVISTO_FUZZ_JOBS:-${BREVISTO_JOBS:-$(nproc)}}"
# Every library component is compiled, not only what the targets link (the
# static core holds all of brevisto_client but its exports). After
# scripts/test-sanitizers.sh this has nothing left to do.
cmake --build "$build" -j "$jobs" --target fuzz_all brevisto_client_core brevisto_proto

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for d in "$root"/fuzz/corpus/*/; do targets+=("$(basename "$d")"); done
fi
known=()
if [ -f "$root/fuzz/known-crashes" ]; then
  while read -r name _; do
    case "$name" in ''|'#'*) ;; *) known+=("$name") ;; esac
  done <"$root/fuzz/known-crashes"
fi
is_known() {
  local k
  for k in "${known[@]}"; do [ "$k" = "$1" ] && return 0; done
  return 1
}

run="$(mktemp -d)"
trap 'rm -rf "$run"' EXIT
crashes="${BREVISTO_FUZZ_CRASH_DIR:-$build/crashes}"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Stack traces name functions and lines: clang 16 comes without a symbolizer
# of its own, and an older one reads its output as well.
if [ -z "${ASAN_SYMBOLIZER_PATH:-}" ]; then
  for s in llvm-symbolizer-16 llvm-symbolizer llvm-symbolizer-14; do
    if command -v "$s" >/dev/null 2>&1; then export ASAN_SYMBOLIZER_PATH="$(command -v "$s")"; break; fi
  done
fi

fuzz_one() {
  local t="$1" dir="$run/$1"
  mkdir -p "$dir/corpus" "$dir/crash"
  cp -r "$root/fuzz/corpus/$t/." "$dir/corpus/"
  # A fixed seed: a run explores the same inputs each time, so what passed
  # here passes in CI on the same binary.
  "$build/fuzz/fuzz_$t" "$dir/corpus" -seed=1 -max_total_time="$seconds" -rss_limit_mb=2048 -malloc_limit_mb=2048 \
    -timeout=20 -max_len=65536 -print_final_stats=1 -artifact_prefix="$dir/crash/" >"$dir/log" 2>&1 &&
    echo 0 >"$dir/rc" || echo 1 >"$dir/rc"
}

# As many targets at once as there are jobs; each target is one process.
names=()
for t in "${targets[@]}"; do
  [ -x "$build/fuzz/fuzz_$t" ] || { echo "fuzz: no target fuzz_$t" >&2; exit 1; }
  rm -rf "${crashes:?}/$t"
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  fuzz_one "$t" &
  names+=("$t")
done
wait

failed=0
passed_n=0
failed_n=0
known_n=0
for t in "${names[@]}"; do
  if [ "$(cat "$run/$t/rc" 2>/dev/null)" = 0 ]; then
    passed_n=$((passed_n + 1))
    echo "fuzz $t: passed, $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$run/$t/log" | grep -o '[0-9]*$') runs in ${seconds}s"
    continue
  fi
  if is_known "$t"; then
    echo "fuzz $t: known failure (see fuzz/known-crashes), not counted"
    known_n=$((known_n + 1))
  else
    echo "fuzz $t: FAILED"
    failed=1
    failed_n=$((failed_n + 1))
  fi
  grep -E "^==[0-9]+==ERROR|SUMMARY|runtime error|fuzz check failed|panic:" "$run/$t/log" | head -5 | sed 's/^/  /'
  # The inputs and the log stay after the run; a CI log holds the input too.
  keep="$crashes/$t"
  rm -rf "$keep"
  mkdir -p "$keep"
  cp "$run/$t/log" "$keep/log"
  echo "  log $keep/log"
  for f in "$run/$t"/crash/*; do
    [ -f "$f" ] || continue
    cp "$f" "$keep/"
    echo "  input $keep/$(basename "$f") ($(stat -c %s "$f") bytes)"
    echo "  replay: $build/fuzz/fuzz_$t $keep/$(basename "$f")"
    echo "  base64 (base64 -d >input):"
    base64 -w 76 "$f" | sed 's/^/    /'
  done
done
echo "fuzz: $passed_n passed, $failed_n failed, $known_n skipped"
exit "$failed"
