#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 the escalator lesson authors
#
# SPDX-License-Identifier: MIT

# Installs the build into a throwaway DESTDIR with the packages' prefix and checks that
# every file a desktop needs is there and fits the others:
#   check_install_tree.sh BUILD_DIR TREE APP_ID
set -euo pipefail
build=$1 tree=$2 id=$3

rm -rf "$tree"
DESTDIR=$tree cmake --install "$build" --prefix /usr >/dev/null

failed=0
fail() {
    echo "install tree: $*" >&2
    failed=1
}

usr=$tree/usr
[[ -x $usr/bin/escalator ]] || fail "usr/bin/escalator missing or not executable"
desktop=$usr/share/applications/$id.desktop
metainfo=$usr/share/metainfo/$id.metainfo.xml
[[ -f $desktop ]] || fail "usr/share/applications/$id.desktop missing"
[[ -f $metainfo ]] || fail "usr/share/metainfo/$id.metainfo.xml missing"

for size in 16 22 24 32 48 64 128 256; do
    icon=$usr/share/icons/hicolor/${size}x$size/apps/$id.png
    if [[ ! -f $icon ]]; then
        fail "icon ${size}x$size missing"
        continue
    fi
    # The PNG header's width and height (bytes 17-24, big-endian).
    read -r width height < <(od -An -tu1 -j16 -N8 "$icon" |
        awk '{ print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }')
    [[ $width == "$size" && $height == "$size" ]] || fail "icon ${size}x$size is ${width}x$height"
done

# The scalable one, as Qt's SVG generator writes it: 64 units square.
svg=$usr/share/icons/hicolor/scalable/apps/$id.svg
if [[ ! -f $svg ]]; then
    fail "scalable icon missing"
elif ! grep -q '<svg width="64" height="64"' "$svg" || ! grep -q 'viewBox="0 0 64 64"' "$svg"; then
    fail "scalable icon is not a 64 x 64 SVG"
fi

man=$usr/share/man/man1/escalator.1
if [[ ! -f $man ]]; then
    fail "usr/share/man/man1/escalator.1 missing"
elif ! grep -q '^\.TH ESCALATOR 1 ' "$man"; then
    fail "escalator.1 is not the manual page"
fi

man_ja=$usr/share/man/ja/man1/escalator.1
if [[ ! -f $man_ja ]]; then
    fail "usr/share/man/ja/man1/escalator.1 missing"
elif ! grep -q '^\.TH ESCALATOR 1 .*ユーザーコマンド' "$man_ja"; then
    fail "man/ja/man1/escalator.1 is not the Japanese manual page"
fi

if [[ -f $desktop ]]; then
    # A key of a group: the entry's own ([Desktop Entry]) unless another is named.
    key() { awk -v k="$1" -v g="[${2:-Desktop Entry}]" '
        /^\[/ { inside = ($0 == g) }
        inside && index($0, k "=") == 1 { print substr($0, length(k) + 2) }' "$desktop"; }
    [[ $(key Exec) == escalator ]] || fail "Exec is '$(key Exec)', not the installed escalator"
    # The actions start the same program with the zoom or full screen.
    [[ $(key Actions) == "zoom-1-5;zoom-2;full-screen;" ]] || fail "Actions is '$(key Actions)'"
    for action in "zoom-1-5|escalator --scale 1.5|拡大 ×1.5" "zoom-2|escalator --scale 2|拡大 ×2" \
        "full-screen|escalator --fullscreen|全画面"; do
        IFS='|' read -r name exec ja <<<"$action"
        group="Desktop Action $name"
        [[ $(key Exec "$group") == "$exec" ]] || fail "$name: Exec is '$(key Exec "$group")'"
        [[ $(key 'Name[ja]' "$group") == "$ja" ]] || fail "$name: Name[ja] is not $ja"
        [[ -n $(key Name "$group") ]] || fail "$name: no English Name"
    done
    [[ $(key Icon) == "$id" ]] || fail "Icon is '$(key Icon)', not $id"
    [[ $(key Categories) == "Education;Math;" ]] || fail "Categories is '$(key Categories)'"
    for k in Name 'Name[ja]' Comment 'Comment[ja]'; do
        [[ -n $(key "$k") ]] || fail "no $k in the desktop entry"
    done
fi
if [[ -f $metainfo ]]; then
    grep -q "<id>$id</id>" "$metainfo" || fail "metainfo id is not $id"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fail "metainfo does not launch $id.desktop"
fi

# Nothing else: no tests, benchmarks or build leftovers in the tree.
expected="^usr/(bin/escalator|share/applications/$id\.desktop|share/metainfo/$id\.metainfo\.xml"
expected+="|share/icons/hicolor/[0-9]+x[0-9]+/apps/$id\.png|share/icons/hicolor/scalable/apps/$id\.svg"
expected+="|share/man/man1/escalator\.1|share/man/ja/man1/escalator\.1)$"
unexpected=$( (cd "$tree" && find . -type f) | sed 's|^\./||' | { grep -v -E "$expected" || true; })
[[ -z $unexpected ]] || fail "unexpected files: $unexpected"

(cd "$tree" && find . -type f | sort)
exit $failed
