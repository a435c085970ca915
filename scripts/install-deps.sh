#!/usr/bin/env bash
# Installs, from Debian's packages, whatever Tavlo! needs to build, run and be
# tested that this machine does not have yet. Safe to run again.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
    qt6-multimedia-dev libqt6sql6-sqlite libsqlite3-dev
    qt6-charts-dev libqt6opengl6-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    qt6-speech-dev qt6-speech-flite-plugin qt6-speech-speechd-plugin
    # The speech headers include QtQmlIntegration's, which Debian's
    # qt6-speech-dev does not pull in.
    qt6-declarative-dev
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    fonts-liberation
    libbenchmark-dev
    desktop-file-utils appstream dpkg-dev file lintian man-db
    libfftw3-dev
)

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
