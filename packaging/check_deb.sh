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
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Recommends: $recommends"
[[ ", $recommends," =~ ,\ qt6-wayland[\ ,] ]] || {
    echo "deb: does not recommend qt6-wayland" >&2
    failed=1
}
[[ $(dpkg-deb -f "$deb" Section) == education ]] || {
    echo "deb: section is not education" >&2
    failed=1
}
contents=$(dpkg-deb -c "$deb")
doc=./usr/share/doc/escalator
for file in ./usr/bin/escalator ./usr/share/applications/$id.desktop \
    ./usr/share/metainfo/$id.metainfo.xml ./usr/share/icons/hicolor/256x256/apps/$id.png \
    ./usr/share/man/man1/escalator.1.gz $doc/copyright $doc/changelog.Debian.gz; do
    grep -q " $file\$" <<<"$contents" || {
        echo "deb: $file missing" >&2
        failed=1
    }
done

# The licence in Debian's machine-readable form, and a changelog whose latest entry is
# this package's version.
unpacked=$out/unpacked
dpkg-deb -x "$deb" "$unpacked"
if [[ -f $unpacked/$doc/copyright ]]; then
    head -n 1 "$unpacked/$doc/copyright" |
        grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' || {
        echo "deb: copyright is not in the machine-readable format" >&2
        failed=1
    }
    grep -q '^License: Expat$' "$unpacked/$doc/copyright" || {
        echo "deb: copyright does not give the MIT (Expat) licence" >&2
        failed=1
    }
fi
if [[ -f $unpacked/$doc/changelog.Debian.gz ]]; then
    version=$(dpkg-deb -f "$deb" Version)
    latest=$(gzip -dc "$unpacked/$doc/changelog.Debian.gz" | head -n 1)
    [[ $latest == "escalator ($version) "* ]] || {
        echo "deb: changelog.Debian starts '$latest', not with version $version" >&2
        failed=1
    }
fi

# Debian's own checks, where lintian is installed: no error and no warning.
if command -v lintian >/dev/null 2>&1; then
    lintian --display-info --pedantic "$deb" >"$out/lintian.log" 2>&1 || true
    cat "$out/lintian.log"
    if grep -E '^[EW]: ' "$out/lintian.log" >&2; then
        echo "deb: lintian reports errors or warnings" >&2
        failed=1
    fi
else
    echo "deb: lintian is not installed; its checks were skipped"
fi
exit $failed
