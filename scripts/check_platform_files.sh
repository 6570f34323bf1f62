#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 the escalator lesson authors
#
# SPDX-License-Identifier: MIT

# Checks that what is Linux's alone stays in app/platform/: no other source of the program
# includes a system header outside standard C++ and Qt, and every Linux file there has a
# portable counterpart (the build chooses one of each with ESCALATOR_PORTABLE_PLATFORM).
#   scripts/check_platform_files.sh [SOURCE_DIR]
set -euo pipefail
cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}"

failed=0
complain() {
    printf 'check_platform_files: %s\n' "$*" >&2
    failed=1
}

# Headers of POSIX, Linux and X11 (C++'s own <csignal> included: its signals are POSIX's
# in all but name).
system_header='^#include <(sys/|unistd\.h|fcntl\.h|signal\.h|csignal|poll\.h|pthread\.h|dlfcn\.h|time\.h|xcb/|X11/|wayland-)'
for file in app/*.h app/*.cpp app/*/*.h app/*/*.cpp ride/* model/*; do
    [[ -f $file && $file != app/platform/*_linux.cpp ]] || continue
    while IFS= read -r line; do
        complain "$file: $line: a system's own header, for app/platform/*_linux.cpp only"
    done < <(grep -E "$system_header" "$file" || true)
done

for linux in app/platform/*_linux.cpp; do
    portable=${linux%_linux.cpp}_portable.cpp
    header=${linux%_linux.cpp}.h
    [[ -f $portable ]] || complain "$linux has no portable counterpart $portable"
    [[ -f $header ]] || complain "$linux has no header $header"
done
for file in app/platform/*.cpp; do
    case $file in
    *_linux.cpp | *_portable.cpp) ;;
    *) complain "$file is neither a Linux nor a portable file" ;;
    esac
done

if ((failed)); then
    exit 1
fi
echo "check_platform_files: system headers only in app/platform/*_linux.cpp, each with a portable file"
