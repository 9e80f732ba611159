#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, builds, and runs the program.
#
# With --demo the program runs against the project's own test peers on
# loopback (testing/demo): the Local Testnet environment, a wallet from the
# regtest chain fixture's published recovery phrase, and a work folder of its
# own under the user's cache, wiped at each start. The peers stop when the
# program exits. Nothing of the user's own wallet is read or written.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
demo=0
if [ "${1:-}" = "--demo" ]; then
  demo=1
  shift
fi
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
build="${BREVISTO_BUILD_DIR:-$root/build}"
if [ ! -x "$build/host/brevisto" ]; then
  echo "Built $build/brevisto_client/libbrevisto_client.so."
  echo "The desktop program is not part of this build yet; the library can be driven by"
  echo "a host that loads it (see docs/architecture.md)."
  exit 0
fi

program=("$build/host/brevisto" "$@")
# Without a display the window opens on a virtual one.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
  program=(xvfb-run -a -s "-screen 0 1600x1000x24" "${program[@]}")
fi
[ "$demo" = 1 ] || exec "${program[@]}"

# ---- the demo ----------------------------------------------------------------
work="${XDG_CACHE_HOME:-$HOME/.cache}/brevisto-demo"
rm -rf -- "$work"
mkdir -p -m 700 "$work" "$work/config/Brevisto" "$work/data" "$work/cache" "$work/runtime"
mkfifo -m 600 "$work/peers.in"

"$build/testing/brevisto_demo_peers" --chain "$root/testing/data/chain" \
  --settings "$work/config/Brevisto/settings.json" \
  <"$work/peers.in" >"$work/peers.env" 2>"$work/peers.log" &
peers_pid=$!
# The peers serve while this end of their standard input stays open.
exec 3>"$work/peers.in"
stop_peers() {
  exec 3>&- || true
  wait "$peers_pid" 2>/dev/null || true
}
trap stop_peers EXIT
trap 'exit 130' INT TERM

until grep -qx ready "$work/peers.env" 2>/dev/null; do
  if ! kill -0 "$peers_pid" 2>/dev/null; then
    echo "The demo's peers did not start:" >&2
    cat "$work/peers.log" >&2
    exit 1
  fi
  sleep 0.1
done
while IFS='=' read -r key value; do
  case "$key" in
    SOCKS_SERVER | BREVISTO_LOCAL_* | BREVISTO_PIN_SERVER_* | BREVISTO_RELEASE_HOST) export "$key=$value" ;;
  esac
done <"$work/peers.env"

# The program's folders and settings are the demo's; its secret store is a
# keyring of its own on a private session bus, so the demo's phrase never
# reaches the user's keyring.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
export XDG_RUNTIME_DIR="$work/runtime"
echo "Demo: Local Testnet against the test peers on loopback; work folder $work."
status=0
if command -v dbus-run-session >/dev/null 2>&1 && command -v gnome-keyring-daemon >/dev/null 2>&1; then
  dbus-run-session -- sh -c 'printf "brevisto-demo" | gnome-keyring-daemon --unlock --components=secrets >/dev/null; exec "$@"' \
    sh "${program[@]}" || status=$?
else
  DBUS_SESSION_BUS_ADDRESS=disabled: "${program[@]}" || status=$?
fi
exit "$status"
