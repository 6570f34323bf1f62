#!/usr/bin/env bash
# Shared set-up for run.sh, test.sh and scripts/screenshot.sh: installs the Debian
# packages that are missing, then configures and builds the tree in build/.
#
# Sourced by the other scripts. Run on its own it only installs:
#   scripts/setup.sh          packages for building and running the program
#   scripts/setup.sh --test   the same plus the packages the tests need

# Building and running the program, nothing else (run.sh). On Debian 12 qt6-base-dev
# brings the Qt tools (moc, rcc), the OpenGL headers Qt6Gui's CMake package asks for and
# the xcb platform plugin; on Ubuntu 22.04 it does not bring the OpenGL ones (GL/gl.h,
# libGL with libGLX, libOpenGL), hence libgl-dev (which brings libglx-dev) and
# libopengl-dev, and the plugin is named too, since the program cannot open its window
# without it. libxcb1-dev for the program's own X11 calls; qt6-wayland is the Wayland
# platform plugin, so that a Wayland desktop shows the window natively;
# qt6-base-private-dev: the zoom at run time (app/zoom/screen_zoom.cpp) goes through Qt's
# private high-DPI interface.
ESCALATOR_BUILD_PACKAGES=(
    g++
    make
    cmake
    qt6-base-dev
    qt6-base-private-dev
    libgl-dev
    libopengl-dev
    qt6-qpa-plugins
    qt6-wayland
    fonts-ipafont-gothic
    libxcb1-dev
)

# Additionally for the tests, the benchmarks, scripts/screenshot.sh and the picture
# program in assets/ (it writes its JPEGs through libjpeg at full colour resolution); the
# next five check the install tree and build and check the .deb (CPack needs dpkg-shlibdeps
# and file; lintian is Debian's own check of a package);
# dbus and at-spi2-core give test_atspi_x11 the bus a screen reader reads the window over;
# weston is the compositor of the tests labelled wayland (with weston-screenshooter);
# locales has glibc's localedef and the German locale's source, from which
# test_comma_locale makes a locale with a decimal comma where none is installed.
ESCALATOR_TEST_PACKAGES=(
    xvfb
    xauth
    xdotool
    x11-utils
    imagemagick
    libbenchmark-dev
    libx11-dev
    libxtst-dev
    libjpeg-dev
    desktop-file-utils
    appstream
    dpkg-dev
    file
    lintian
    dbus
    at-spi2-core
    weston
    locales
)

escalator_say() {
    printf '%s: %s\n' "${ESCALATOR_SCRIPT:-setup}" "$*" >&2
}

escalator_manual_requirements() {
    printf '%s\n' >&2 \
        "This system has no apt-get/dpkg, so the scripts cannot install what is needed." \
        "Please install by hand:" \
        "  - a C++17 compiler (GCC 9+ or Clang 10+) and make" \
        "  - CMake 3.22 or newer" \
        "  - the Qt 6 Widgets development files (Qt 6.2 or newer, with the xcb platform" \
        "    plugin; the wayland one too for Wayland) and the OpenGL development headers" \
        "    Qt's CMake package asks for" \
        "  - the IPA P Gothic font (IPAPGothic)" \
        "  - for ./test.sh also: Xvfb and xauth, weston, plus xdotool, xdpyinfo, ImageMagick," \
        "    Google Benchmark and the libxcb, libX11 and libXtst development files"
}

# True when the Debian package is installed (status "... ok installed").
escalator_is_installed() {
    local status
    status=$(dpkg-query -W -f='${Status}\n' "$1" 2>/dev/null) || return 1
    [[ $status == *" ok installed"* ]]
}

# Installs those of the given Debian packages that are not installed yet.
escalator_ensure_packages() {
    if ! command -v apt-get >/dev/null 2>&1 || ! command -v dpkg-query >/dev/null 2>&1; then
        escalator_manual_requirements
        exit 2
    fi

    local pkg missing=()
    for pkg in "$@"; do
        escalator_is_installed "$pkg" || missing+=("$pkg")
    done
    ((${#missing[@]} == 0)) && return 0

    local -a as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null 2>&1; then
            escalator_say "missing packages: ${missing[*]}"
            escalator_say "not running as root and sudo is not available; install them as root:"
            escalator_say "  apt-get install --no-install-recommends ${missing[*]}"
            exit 1
        fi
        # Without a terminal (CI) sudo must not wait for a password nobody can type.
        if [[ -t 0 && ${CI:-} != true ]]; then
            as_root=(sudo)
        else
            as_root=(sudo -n)
        fi
    fi

    escalator_say "installing: ${missing[*]}"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update </dev/null
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}" </dev/null
}

# Configures build/ with the given options (-DBUILD_TESTING=..., -DESCALATOR_BENCH=...)
# and builds it incrementally. When build/ was last configured with other values of them
# (the other script), it is configured again with these rather than building the wrong set.
escalator_build() {
    local option name value cached configure=0
    if [[ ! -f build/CMakeCache.txt || ! ( -f build/Makefile || -f build/build.ninja ) ]]; then
        configure=1
    else
        for option in "$@"; do
            [[ $option == -D*=* ]] || continue
            name=${option#-D}
            value=${name#*=}
            name=${name%%=*}
            name=${name%%:*}
            cached=$(sed -n "s/^$name:[A-Z]*=//p" build/CMakeCache.txt)
            [[ $cached == "$value" ]] || configure=1
        done
    fi
    if ((configure)); then
        cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    fi
    cmake --build build -j"$(nproc)"
}

if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
    set -euo pipefail
    ESCALATOR_SCRIPT=setup.sh
    case ${1:-} in
    "") escalator_ensure_packages "${ESCALATOR_BUILD_PACKAGES[@]}" ;;
    --test) escalator_ensure_packages "${ESCALATOR_BUILD_PACKAGES[@]}" "${ESCALATOR_TEST_PACKAGES[@]}" ;;
    *)
        echo "usage: $0 [--test]" >&2
        exit 64
        ;;
    esac
fi
