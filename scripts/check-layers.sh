#!/usr/bin/env bash
# Checks that every include of a component's own code (tests left out) points
# at its own folder or a folder below it in this order, bottom first. The order
# is the layer table of docs/architecture.md.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
layers=(base proto elements zkp brevisto_types kivro_common kivro_pin_client kivro_registry
        brevisto_api brevisto_common wallet_kit brevisto_payjoin brevisto_amp brevisto_jade
        testing brevisto_client app host bench)
declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done
status=0
for dir in "${layers[@]}"; do
  [ -d "$root/$dir" ] || continue
  while IFS=: read -r file line target; do
    to="${target%%/*}"
    [ -n "${rank[$to]+x}" ] || continue
    if [ "${rank[$to]}" -gt "${rank[$dir]}" ]; then
      echo "$file:$line: $dir includes $target, which lies above it"
      status=1
    fi
  done < <(cd "$root" && grep -rnoE --include='*.h' --include='*.cpp' --include='*.c' \
             --exclude-dir=tests '^#include "[a-z_0-9]+/[^"]+"' "$dir" \
           | sed -E 's/#include "([^"]+)"/\1/')
done
exit $status
