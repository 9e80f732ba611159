#!/bin/sh
# precompile.sh OUT HEADER STORE COMPILER FLAG...
#
# Compiles HEADER into clang's precompiled form OUT with the given compiler
# and flags. The header is read from standard input with / as the working
# folder, and the precompiled file carries no time stamp, so it holds no
# path of the build and is the same bytes wherever the clone lies: the
# compiler cache hashes it for every file that uses it. OUT.d lists the
# headers it read, for the build to redo it when one changes.
#
# Targets with the same flags get the same bytes, so each distinct compile
# is done once into STORE (named by a hash of the flags and the header) and
# the others link to it. A stored form older than one of its headers is
# compiled again.
set -eu
out="$1"
header="$2"
store="$3"
shift 3
mkdir -p "$store"
key="$({ printf '%s\n' "$@"; cat "$header"; } | sha256sum | cut -c1-32)"
pch="$store/$key.pch"
stale() {
  [ -f "$pch" ] && [ -f "$pch.d" ] || return 0
  for f in $(sed -e '1d' -e 's/\\$//' "$pch.d"); do
    [ "$f" -nt "$pch" ] && return 0
  done
  return 1
}
(
  flock 9
  if stale; then
    rm -f "$pch" "$pch.d"
    (cd / && "$@" -Xclang -fno-pch-timestamp -fpch-instantiate-templates -MD -MF "$pch.d.tmp" -MT headers.pch \
      -x c++-header -o "$pch.tmp" -c - <"$header")
    mv "$pch.d.tmp" "$pch.d"
    mv "$pch.tmp" "$pch"
  fi
) 9>"$pch.lock"
rm -f "$out"
ln "$pch" "$out" 2>/dev/null || cp "$pch" "$out"
sed "1s|^headers.pch:|$out:|" "$pch.d" >"$out.d"
