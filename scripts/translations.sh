#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The translation files and the folders lupdate reads for each, always with the same options so
# that a re-run is stable.
#   scripts/translations.sh update   rewrites every translations/*.ts there is from the sources
#                                     (and makes moyan_ui_en.ts if it is missing)
#   scripts/translations.sh check    fails when lupdate would change any of them, or when one has
#                                     an entry that is unfinished, vanished or obsolete
set -uo pipefail
cd "$(dirname "$0")/.."

mode=${1:-check}
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
[ -x "$lupdate" ] || lupdate=$(command -v lupdate6 || command -v lupdate || true)
if [ -z "$lupdate" ] || [ ! -x "$lupdate" ]; then
    echo "lupdate is missing (Debian package qt6-l10n-tools)" >&2
    exit 1
fi

# The folders of each file, by the file's name without its language.
folders_of() {
    case "$1" in
        moyan_core) echo src/model src/files src/record src/canvas src/dialogs src/document \
            src/input src/transform src/curves src/fillwindow src/survey src/shell src/dxf src/view ;;
        moyan_ui) echo src/render src/ui/widgets src/ui/qtdialogs src/ui/settingsdialogs \
            src/ui/intro src/ui/mainwindow src/ui/startup src/app ;;
        moyan_help) echo src/ui/help ;;
        *) return 1 ;;
    esac
}

# The language a file translates into is the end of its name: moyan_ui_en.ts is English.
run_lupdate() {  # language folders... -ts file
    local language=$1
    shift
    "$lupdate" -silent -locations none -no-obsolete -source-language zh_CN \
        -target-language "$language" -tr-function-alias QT_TRANSLATE_NOOP+=MOYAN_TEXT "$@"
}

status=0
case "$mode" in
    update)
        [ -s translations/moyan_ui_en.ts ] || rm -f translations/moyan_ui_en.ts
        # lupdate makes a file that is not there yet.
        for ts in $(ls translations/*.ts 2>/dev/null; [ -e translations/moyan_ui_en.ts ] ||
            echo translations/moyan_ui_en.ts); do
            base=$(basename "$ts" .ts)
            # shellcheck disable=SC2046
            folders=$(folders_of "${base%_*}") || { echo "no folders for $ts" >&2; status=1; continue; }
            # shellcheck disable=SC2086
            run_lupdate "${base##*_}" $folders -ts "$ts" || status=1
        done
        ;;
    check)
        scratch=$(mktemp -d)
        trap 'rm -rf "$scratch"' EXIT
        found=0
        for ts in translations/*.ts; do
            [ -e "$ts" ] || continue
            found=1
            base=$(basename "$ts" .ts)
            if ! folders=$(folders_of "${base%_*}"); then
                echo "FAIL: $ts belongs to no folders of the sources" >&2
                status=1
                continue
            fi
            cp "$ts" "$scratch/"
            # shellcheck disable=SC2086
            run_lupdate "${base##*_}" $folders -ts "$scratch/$base.ts" || status=1
            if ! cmp -s "$ts" "$scratch/$base.ts"; then
                echo "FAIL: lupdate changes $ts (run scripts/translations.sh update):" >&2
                diff -u "$ts" "$scratch/$base.ts" | head -40 >&2
                status=1
            fi
            if grep -nE 'type="(unfinished|vanished|obsolete)"' "$ts" >&2; then
                echo "FAIL: $ts has entries that are not finished (above)" >&2
                status=1
            fi
        done
        [ $found -eq 1 ] || { echo "FAIL: no translations/*.ts" >&2; status=1; }
        ;;
    *) echo "usage: $0 [update|check]" >&2; exit 2 ;;
esac
exit $status
