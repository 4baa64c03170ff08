#!/usr/bin/env bash
# Installs what is missing (Debian/Ubuntu), builds, then starts the program ("run") or runs
# every test ("test").
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-run}
packages=(build-essential cmake qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev libgtest-dev
          libbenchmark-dev fonts-wqy-microhei xvfb xauth xdotool imagemagick python3)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)"

case "$mode" in
    run) exec ./build/moyan ;;
    test) cd build && ctest --output-on-failure -j"$(nproc)" ;;
    *) echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac
