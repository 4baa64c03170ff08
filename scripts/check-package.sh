#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a configured build folder, installs it (with dpkg -i when run
# as root, otherwise unpacked into a fresh root with dpkg -x) and checks what it put in place:
# the program answers --version from its installed path, the menu entry and the AppStream
# metainfo validate, the icon is there at every size, the package names its dependencies, and
# its copyright file, changelog and manual page are there and agree with the build. lintian must
# find no error and no warning.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")/.." && pwd)
id=org.moyan.Moyan
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for tool in cpack dpkg-deb desktop-file-validate appstreamcli lintian man dpkg-parsechangelog; do
    command -v "$tool" >/dev/null || { echo "check-package needs $tool"; exit 1; }
done

out=$(mktemp -d)
cleanup() { rm -rf "$out"; }
trap cleanup EXIT
(cd "$out" && cpack -G DEB --config "$build/CPackConfig.cmake" >cpack.log 2>&1) ||
    { cat "$out/cpack.log"; echo "cpack failed"; exit 1; }
deb=$(ls "$out"/moyan_*.deb)
echo "built $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
for need in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 fonts-wqy-microhei \
    qt6-translations-l10n; do
    grep -Eq "(^|, )$need( |,|$)" <<<"$depends" || fail "the package does not depend on $need: $depends"
done

if [ "$(id -u)" -eq 0 ]; then
    was_installed=$(dpkg-query -W -f='${Status}' moyan 2>/dev/null | grep -c "install ok installed" || true)
    dpkg -i "$deb" >"$out/dpkg.log" 2>&1 || { cat "$out/dpkg.log"; echo "dpkg -i failed"; exit 1; }
    [ "$was_installed" -gt 0 ] || trap 'dpkg -r moyan >/dev/null 2>&1; cleanup' EXIT
    root=""
else
    root="$out/root"
    dpkg -x "$deb" "$root"
fi

program="$root/usr/bin/moyan"
[ -x "$program" ] || fail "no program at $program"
version=$(grep -m1 -oP 'project\(moyan VERSION \K[0-9.]+' "$here/CMakeLists.txt")
date=$(grep -m1 -oP 'set\(MOYAN_RELEASE_DATE \K[0-9-]+' "$here/CMakeLists.txt")
# No display: --version must answer without one.
got=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version 2>&1) ||
    fail "$program --version failed: $got"
[ "$(head -1 <<<"$got")" = "墨砚画板 版本 $version" ] || fail "$program --version printed '$got'"
grep -q "GPL-3.0-or-later" <<<"$got" || fail "$program --version names no licence: '$got'"
[ -z "$root" ] && { command -v moyan >/dev/null || fail "moyan is not on the PATH after dpkg -i"; }

desktop="$root/usr/share/applications/$id.desktop"
[ -f "$desktop" ] || fail "no $desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
grep -qx "Name=墨砚画板" "$desktop" || fail "the menu entry is not named 墨砚画板"
grep -qx "Exec=moyan %f" "$desktop" || fail "the menu entry does not pass a file to the program"

# Drawing files: their type, known by name and by content, opens with the program.
grep -qx "MimeType=application/x-moyan-drawing;" "$desktop" || fail "the menu entry names no type"
mime="$root/usr/share/mime/packages/$id.xml"
if [ -f "$mime" ]; then
    mimes=$(mktemp -d)
    cp -r "$root/usr/share/mime/." "$mimes/" && update-mime-database "$mimes" ||
        fail "update-mime-database rejects $mime"
    grep -q "application/x-moyan-drawing:\*\.moyan" "$mimes/globs2" || fail "no *.moyan glob"
    grep -q "application/x-moyan-drawing" "$mimes/magic" || fail "no magic for drawing files"
    rm -rf "$mimes"
else
    fail "no $mime"
fi
[ -f "$root/usr/share/icons/hicolor/scalable/mimetypes/application-x-moyan-drawing.svg" ] ||
    fail "no icon for drawing files"

metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
[ -f "$metainfo" ] || fail "no $metainfo"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
appstream=$(appstreamcli validate --no-net "$metainfo" 2>&1)
grep -Eq "^(E|W):" <<<"$appstream" && fail "appstreamcli warns about $metainfo: $appstream"
grep -q "<release version=\"$version\" date=\"$date\"" "$metainfo" ||
    fail "no release entry for $version of $date"
grep -q "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" ||
    fail "the metainfo names no project licence"
grep -Eq "example\.(org|com|net)" "$metainfo" && fail "the metainfo points at a placeholder host"

doc="$root/usr/share/doc/moyan"
[ -f "$doc/copyright" ] || fail "no $doc/copyright"
head -1 "$doc/copyright" | grep -q "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
    fail "the copyright file is not in the machine-readable format"
for named in "License: GPL-3+" org.moyan.Moyan.svg fonts-wqy-microhei /usr/share/common-licenses/GPL-3; do
    grep -qF "$named" "$doc/copyright" || fail "the copyright file does not name $named"
done
if [ -f "$doc/changelog.gz" ]; then
    zcat "$doc/changelog.gz" >"$out/changelog"
    [ "$(dpkg-parsechangelog -l "$out/changelog" -S Version)" = "$version" ] ||
        fail "the changelog's newest entry is not $version"
    [ "$(date -u -d "$(dpkg-parsechangelog -l "$out/changelog" -S Date)" +%F)" = "$date" ] ||
        fail "the changelog's newest entry is not dated $date"
else
    fail "no $doc/changelog.gz"
fi

manpage="$root/usr/share/man/man1/moyan.1.gz"
if [ -f "$manpage" ]; then
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$manpage" 2>&1 >"$out/moyan.1.txt")
    [ -z "$warnings" ] || fail "man warns about the manual page: $warnings"
    zcat "$manpage" | grep -q "^\.TH MOYAN 1 \"$date\" \"moyan $version\"" ||
        fail "the manual page is not of version $version of $date"
    # Every option --help lists is described.
    for option in $(env -u DISPLAY "$program" --help | grep -oE -- "--?[a-z?-]+"); do
        grep -qF -- "$option" "$out/moyan.1.txt" || fail "the manual page does not describe $option"
    done
    for section in OPTIONS FILES ENVIRONMENT; do
        grep -q "^$section" "$out/moyan.1.txt" || fail "the manual page has no $section"
    done
else
    fail "no $manpage"
fi

# Overrides, if ever needed, live in packaging/lintian-overrides, each with its reason.
# (Its complaint about running as root goes to standard error, which is left out.)
lintian_out=$(lintian --fail-on error,warning --display-level ">=warning" "$deb" 2>"$out/lintian.err") ||
    fail "lintian: $lintian_out $(cat "$out/lintian.err")"
echo "lintian: ${lintian_out:-no errors and no warnings}"

icons="$root/usr/share/icons/hicolor"
[ -f "$icons/scalable/apps/$id.svg" ] || fail "no scalable icon"
for size in 16 32 48 64 128 256; do
    png="$icons/${size}x${size}/apps/$id.png"
    if [ ! -f "$png" ]; then
        fail "no ${size}x${size} icon"
        continue
    fi
    # The PNG header's width and height, big-endian at bytes 16 and 20.
    read -r w h < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$w $h" = "$size $size" ] || fail "the ${size}x${size} icon is ${w}x${h}"
done

[ $failures -eq 0 ] || exit 1
echo "package checks passed"
