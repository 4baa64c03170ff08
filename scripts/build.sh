#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing (Debian/Ubuntu), builds, then starts the program ("run") or runs
# every test ("test").
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-run}
packages=(build-essential cmake qt6-base-dev qt6-translations-l10n qt6-l10n-tools qt6-tools-dev libgl-dev libgtest-dev
          libbenchmark-dev fonts-wqy-microhei xvfb xauth xdotool imagemagick python3
          qt6-svg-dev dpkg-dev desktop-file-utils appstream optipng libx11-6 libxcb1-dev
          libx11-dev lintian man-db strace python3-ezdxf gdal-bin libsqlite3-dev sqlite3
          zlib1g-dev poppler-utils librsvg2-bin shared-mime-info)

./scripts/need-packages.sh "${packages[@]}"

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)"

case "$mode" in
    run) exec ./build/moyan ;;
    test) (cd build && ctest --output-on-failure -j"$(nproc)") && ./scripts/check-spdx.sh &&
        ./scripts/check-package.sh build &&
        ./scripts/harden.sh ;;
    *) echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac
