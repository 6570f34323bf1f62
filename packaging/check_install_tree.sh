#!/usr/bin/env bash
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

for size in 48 64 128 256; do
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

man=$usr/share/man/man1/escalator.1.gz
if [[ ! -f $man ]]; then
    fail "usr/share/man/man1/escalator.1.gz missing"
elif ! gzip -dc "$man" | grep -q '^\.TH ESCALATOR 1 '; then
    fail "escalator.1.gz is not the manual page"
fi

if [[ -f $desktop ]]; then
    key() { sed -n "s/^$1=//p" "$desktop"; }
    [[ $(key Exec) == escalator ]] || fail "Exec is '$(key Exec)', not the installed escalator"
    [[ $(key Icon) == "$id" ]] || fail "Icon is '$(key Icon)', not $id"
    [[ $(key Categories) == "Education;Math;" ]] || fail "Categories is '$(key Categories)'"
    for k in Name 'Name\[ja\]' Comment 'Comment\[ja\]'; do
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
expected+="|share/icons/hicolor/[0-9]+x[0-9]+/apps/$id\.png|share/man/man1/escalator\.1\.gz"
expected+="|share/doc/escalator/(copyright|changelog\.Debian\.gz)|share/lintian/overrides/escalator)$"
unexpected=$( (cd "$tree" && find . -type f) | sed 's|^\./||' | { grep -v -E "$expected" || true; })
[[ -z $unexpected ]] || fail "unexpected files: $unexpected"

(cd "$tree" && find . -type f | sort)
exit $failed
