#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 the escalator lesson authors
#
# SPDX-License-Identifier: MIT

# Checks the layering of the sources by their includes. Lowest first:
#   model/          Qt Core only
#   ride/           model/, Qt Core
#   assets/         Qt Gui
#   app/platform/   Qt Gui
#   app/painting/   model/, Qt Gui: no widget; its picture cache (pictures_at) alone also
#                   assets/, whose drawing it runs
#   app/zoom/       app/painting/, assets/, Qt Widgets; the only part that may include Qt's private headers
#   app/window/     model/, ride/, assets/, app/painting/, app/platform/, Qt Widgets
#   app/table/      model/, ride/, app/window/, app/zoom/, app/painting/, Qt Widgets (its record: Qt Core)
#   app/picture/    app/zoom/, app/platform/, Qt Widgets
#   app/help/       model/, ride/, assets/, app/zoom/, app/picture/, app/table/, Qt Widgets
#   app/startup/    everything below
#   app/main.cpp    everything
# No folder includes from one above it, and no file outside app/zoom/ includes a private Qt
# header (a "private/" or "qpa/" path, or a name ending in _p.h).
#   scripts/check_layers.sh [SOURCE_DIR]
# The Qt headers are looked up in QT_HEADERS when set, else where qtpaths6 says or Debian
# puts them, to tell a Qt Core header from a Qt Gui or Qt Widgets one.
set -euo pipefail
cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}"

failed=0
complain() {
    printf 'check_layers: %s\n' "$*" >&2
    failed=1
}

qt=${QT_HEADERS:-}
if [[ -z $qt ]] && command -v qtpaths6 >/dev/null 2>&1; then
    qt=$(qtpaths6 --query QT_INSTALL_HEADERS 2>/dev/null || true)
fi
if [[ -z $qt || ! -d $qt/QtCore ]]; then
    for dir in /usr/include/*/qt6 /usr/include/qt6; do
        [[ -d $dir/QtCore ]] && qt=$dir && break
    done
fi
if [[ -z $qt || ! -d $qt/QtCore ]]; then
    echo "check_layers: Qt's headers not found (set QT_HEADERS)" >&2
    exit 2
fi

# Our headers by folder, to tell where an #include "..." comes from.
folders=(model ride assets app app/platform app/painting app/zoom app/window app/table app/picture
    app/help app/startup)
declare -A home=()
for dir in "${folders[@]}"; do
    for f in "$dir"/*.h; do
        [[ -e $f ]] && home[$(basename "$f")]=$dir
    done
done

# The Qt module of an #include <...>: core, gui, widgets, private, or other (not Qt's).
qt_module() {
    local header=$1
    case $header in
    */private/* | private/* | qpa/* | *_p.h) echo private; return ;;
    QtCore/* | QtGui/* | QtWidgets/*)
        header=${header#*/}
        ;;
    esac
    if [[ -e $qt/QtCore/$header ]]; then
        echo core
    elif [[ -e $qt/QtGui/$header ]]; then
        echo gui
    elif [[ -e $qt/QtWidgets/$header ]]; then
        echo widgets
    else
        echo other
    fi
}

# check FILES QT_LEVEL ALLOWED_FOLDERS...: every quoted include names a header of an allowed
# folder, and every Qt include is of a module at or below QT_LEVEL (core < gui < widgets).
check_files() {
    local -n files=$1
    local level=$2
    shift 2
    local allowed=" $* " file line header from module
    for file in "${files[@]}"; do
        [[ -e $file ]] || continue
        while IFS= read -r line; do
            header=${line#*\"}
            header=${header%%\"*}
            from=${home[$header]:-}
            if [[ -z $from ]]; then
                complain "$file includes \"$header\", which is none of our headers"
            elif [[ $allowed != *" $from "* ]]; then
                complain "$file includes \"$header\" from $from/, which $file may not use"
            fi
        done < <(grep -E '^#include "' "$file" || true)
        while IFS= read -r line; do
            header=${line#*<}
            header=${header%%>*}
            module=$(qt_module "$header")
            case $level:$module in
            *:other | core:core | gui:core | gui:gui | widgets:core | widgets:gui | \
                widgets:widgets | private:*) ;;
            *:private) complain "$file includes Qt's private <$header>: only app/zoom/ may" ;;
            *) complain "$file includes <$header> (Qt ${module^}), above Qt ${level^}" ;;
            esac
        done < <(grep -E '^#include <' "$file" || true)
    done
}

check() {  # check FOLDER QT_LEVEL ALLOWED_FOLDERS...
    local folder=$1
    shift
    local sources=("$folder"/*.h "$folder"/*.cpp)
    check_files sources "$1" "$folder" "${@:2}"
}

check model core
check ride core model
check assets gui
check app/platform gui
# The painting on the model alone; its picture cache also on the drawing in assets/.
painting_cache=(app/painting/pictures_at.h app/painting/pictures_at.cpp)
painting=()
for f in app/painting/*.h app/painting/*.cpp; do
    [[ " ${painting_cache[*]} " == *" $f "* ]] || painting+=("$f")
done
check_files painting gui app/painting model
check_files painting_cache gui app/painting assets
# The zoom's one header naming Qt's private parts and the one file including it; the rest
# of the part on the public interface.
zoom_private=(app/zoom/screen_zoom.cpp app/zoom/qt_private_zoom.h)
zoom_public=()
for f in app/zoom/*.h app/zoom/*.cpp; do
    [[ $f == "${zoom_private[0]}" || $f == "${zoom_private[1]}" ]] || zoom_public+=("$f")
done
check_files zoom_public widgets app/zoom app/painting assets
check_files zoom_private private app/zoom
while IFS= read -r file; do
    [[ $file == "${zoom_private[0]}" ]] ||
        complain "$file includes qt_private_zoom.h: only ${zoom_private[0]} may"
done < <(grep -rl --include='*.cpp' --include='*.h' '"qt_private_zoom.h"' app bench tests || true)
check app/window widgets app/window model ride assets app/painting app/platform
# The table's record, told by the rides, is Qt Core alone; its window and graph are widgets.
table_record=(app/table/ride_record.h app/table/ride_record.cpp app/table/line_formula.h
    app/table/line_formula.cpp)
table_view=()
for f in app/table/*.h app/table/*.cpp; do
    [[ " ${table_record[*]} " == *" $f "* ]] || table_view+=("$f")
done
check_files table_record core app/table ride model
check_files table_view widgets app/table app/window app/zoom app/painting model ride assets
check app/picture widgets app/picture app/zoom app/platform
check app/help widgets app/help app/picture app/table app/zoom model ride assets
check app/startup widgets app/startup app/window app/table app/help app/picture app/zoom app/painting app/platform model ride assets
main=(app/main.cpp)
check_files main widgets app app/startup app/window app/table app/help app/picture app/zoom app/painting app/platform model ride assets

# CONTRIBUTING.md's table of parts: a row for every folder above and every folder of app/,
# and no row for a folder that is not there.
table_rows=$(grep -oE '^\| `[^`]+`' CONTRIBUTING.md | sed -E 's/^\| `([^`]+)`/\1/') ||
    complain "CONTRIBUTING.md has no table of parts"
for dir in app/*/; do
    [[ " ${folders[*]} " == *" ${dir%/} "* ]] || complain "$dir is a part this script does not check"
done
for dir in "${folders[@]}"; do
    [[ $dir == app ]] && continue
    grep -qxF "$dir/" <<<"$table_rows" || complain "CONTRIBUTING.md's table has no row for $dir/"
done
while IFS= read -r row; do
    [[ -e $row ]] || complain "CONTRIBUTING.md's table names $row, which is not there"
done <<<"$table_rows"

# Nothing beyond the source folders (tests, benchmarks) includes Qt's private headers either.
while IFS= read -r file; do
    complain "$file includes a private Qt header: only app/zoom/ may"
done < <(grep -rlE '^#include <(.*/private/|qpa/|[^>]*_p\.h>)' tests bench 2>/dev/null || true)

if ((failed)); then
    exit 1
fi
echo "check_layers: model/ < ride/ < app/ parts (platform, painting < zoom, window < startup; zoom, window < table; zoom < picture; table, picture < help < startup)" \
    "hold; Qt's private headers only in app/zoom/"
