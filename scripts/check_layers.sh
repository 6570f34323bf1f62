#!/usr/bin/env bash
# Checks the layering of the sources: model/ uses Qt Core and nothing of ours above it,
# ride/ uses model/ and Qt Core, and no folder includes from one above it.
#   scripts/check_layers.sh [SOURCE_DIR]
set -euo pipefail
cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}"

failed=0
complain() {
    printf 'check_layers: %s\n' "$*" >&2
    failed=1
}

# Our headers by folder, to tell where an #include "..." comes from.
declare -A home=()
for dir in model ride app assets; do
    for f in "$dir"/*.h; do
        [[ -e $f ]] && home[$(basename "$f")]=$dir
    done
done

# check FOLDER ALLOWED_FOLDERS...: every quoted include of FOLDER's files names a header of
# FOLDER or of an allowed one, and every Qt include is of Qt Core.
check() {
    local folder=$1
    shift
    local allowed=" $folder $* " file line header
    for file in "$folder"/*.h "$folder"/*.cpp; do
        [[ -e $file ]] || continue
        while IFS= read -r line; do
            header=${line#*\"}
            header=${header%%\"*}
            local from=${home[$header]:-}
            if [[ -z $from ]]; then
                complain "$file includes \"$header\", which is none of our headers"
            elif [[ $allowed != *" $from "* ]]; then
                complain "$file includes \"$header\" from $from/, above $folder/"
            fi
        done < <(grep -E '^#include "' "$file" || true)
        while IFS= read -r line; do
            header=${line#*<}
            header=${header%%>*}
            case $header in
            QtCore/* | QString | QStringList | QList | QPoint | QPointF | QRect | QRectF | QSize | QSizeF | QLatin1String | QByteArray | QVector | QObject | QtGlobal) ;;
            *) complain "$file includes <$header>, which is not Qt Core" ;;
            esac
        done < <(grep -E '^#include <(Q|Qt)' "$file" || true)
    done
}

check model
check ride model

if ((failed)); then
    exit 1
fi
echo "check_layers: model/ uses Qt Core only; ride/ uses model/ and Qt Core only"
