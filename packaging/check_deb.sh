#!/usr/bin/env bash
# Builds the .deb with CPack into OUT and checks its name, its dependencies and its files:
#   check_deb.sh BUILD_DIR OUT APP_ID
set -euo pipefail
build=$1 out=$2 id=$3

rm -rf "$out"
mkdir -p "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || {
    cat "$out/cpack.log" >&2
    exit 1
}
debs=("$out"/escalator_*.deb)
[[ -f ${debs[0]} ]] || {
    echo "deb: cpack made no escalator_*.deb" >&2
    exit 1
}
deb=${debs[0]}
echo "deb: $(basename "$deb")"

failed=0
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libqt6widgets6 libqt6gui6 qt6-qpa-plugins fonts-ipafont-gothic; do
    [[ ", $depends," =~ ,\ ${needed}[\ ,] ]] || {
        echo "deb: does not depend on $needed" >&2
        failed=1
    }
done
[[ $(dpkg-deb -f "$deb" Section) == education ]] || {
    echo "deb: section is not education" >&2
    failed=1
}
contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/escalator ./usr/share/applications/$id.desktop \
    ./usr/share/metainfo/$id.metainfo.xml ./usr/share/icons/hicolor/256x256/apps/$id.png; do
    grep -q " $file\$" <<<"$contents" || {
        echo "deb: $file missing" >&2
        failed=1
    }
done
exit $failed
