#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file of the project names its licence in an SPDX line near its top; lists those
# that do not. With --add, writes the line into them first (after a shebang).
set -euo pipefail
cd "$(dirname "$0")/.."
line='SPDX-License-Identifier: GPL-3.0-or-later'
missing=()
while IFS= read -r f; do
    head -n 3 "$f" | grep -q "$line" || missing+=("$f")
done < <(git ls-files -- '*.cpp' '*.h' '*.sh' '*.py' '*.cmake' 'CMakeLists.txt' '*/CMakeLists.txt' \
             '.ci/run' | grep -v '^tests/fuzz/corpus/')
if [ "${1:-}" = --add ]; then
    for f in "${missing[@]}"; do
        case "$f" in
            *.cpp | *.h) comment="// $line" ;;
            *) comment="# $line" ;;
        esac
        if head -n 1 "$f" | grep -q '^#!'; then
            sed -i "1a $comment" "$f"
        else
            sed -i "1i $comment" "$f"
        fi
    done
    exec "$0"
fi
if [ ${#missing[@]} -gt 0 ]; then
    printf 'no SPDX licence line: %s\n' "${missing[@]}"
    exit 1
fi
echo "every source file names its licence"
