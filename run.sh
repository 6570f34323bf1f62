#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 the escalator lesson authors
#
# SPDX-License-Identifier: MIT

# Installs what is missing (Debian/Ubuntu), builds, and starts the lesson window.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

ESCALATOR_SCRIPT=run.sh
# shellcheck source=scripts/setup.sh
source scripts/setup.sh

escalator_ensure_project_packages nocheck
escalator_build -DBUILD_TESTING=OFF -DESCALATOR_BENCH=OFF

if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
    echo "run.sh: built build/escalator, but there is no display to show it on" >&2
    echo "run.sh: (neither DISPLAY nor WAYLAND_DISPLAY is set). Run it from a desktop session." >&2
    exit 1
fi
exec build/escalator "$@"
