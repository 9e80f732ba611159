#!/usr/bin/env bash
# Installs every Debian 12 package the build, the program and the tests need.
# This is the one list of packages; the README's commands and CI call it.
set -euo pipefail

packages=(
  # toolchain
  build-essential g++ cmake ninja-build pkg-config git ccache lld
  # crypto
  libsecp256k1-dev libssl-dev libgcrypt20-dev
  # networking and async runtime
  libboost1.81-dev libboost-url1.81-dev libcurl4-openssl-dev
  # data formats and text
  nlohmann-json3-dev libprotobuf-dev protobuf-compiler libutf8proc-dev
  # logging
  libspdlog-dev libfmt-dev
  # devices
  libserialport-dev
  # UI
  qt6-base-dev qt6-declarative-dev qt6-websockets-dev qt6-svg-dev qt6-charts-dev
  qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools libqrencode-dev
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-window qml6-module-qtqml qml6-module-qtqml-workerscript
  qml6-module-qtquick-templates qml6-module-qtquick-dialogs qml6-module-qt-labs-folderlistmodel
  qml6-module-qtcharts qml6-module-qtwebsockets qml6-module-qtquick-shapes qml6-module-qttest
  qml6-module-qt5compat-graphicaleffects
  libgl1-mesa-dev
  # fonts for the scripts Roboto lacks: Chinese characters (the language lists
  # name Chinese in its own script), Arabic (Noto Naskh Arabic, KACST, Amiri)
  # and Urdu (Nafees Web Naskh)
  fonts-wqy-microhei fonts-dejavu-core fonts-noto-core fonts-hosny-amiri fonts-kacst fonts-nafees
  # the desktop secret store of the stored recovery phrase (the tests run a real keyring daemon)
  libsecret-1-dev gnome-keyring dbus-daemon
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool
  # constant-time check of the zkp signer (memcheck)
  valgrind
  # a comma-decimal locale for the tests that check numbers ignore the process locale
  locales
  # the fuzz targets (scripts/fuzz.sh): clang 16 is the first that compiles
  # libstdc++'s <expected>; clang and libfuzzer-14-dev are Debian's defaults
  clang libfuzzer-14-dev clang-16 libclang-rt-16-dev libfuzzer-16-dev
)

need=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
if [ ${#need[@]} -gt 0 ]; then
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

# de_DE.UTF-8 writes 0,5 for a half; generated once.
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
  $SUDO sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  $SUDO locale-gen >/dev/null
fi
