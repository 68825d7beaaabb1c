#!/bin/sh
# The random drive on a virtual X server with a window manager (openbox), as
# on a desktop: the manager places, focuses and raises the windows.
#
#   tests/gui/drive-xvfb.sh [--build DIR] [viron_gui_drive options]
#
# For example an hour of seed 7 on the sanitizer build:
#   tests/gui/drive-xvfb.sh --build build-asan --seed 7 --seconds 3600
set -eu

build=build
if [ "${1:-}" = "--build" ]; then
    build=$2
    shift 2
fi
drive=$build/bin/viron_gui_drive
for tool in xvfb-run openbox; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool is missing (apt-get install xvfb openbox)" >&2; exit 77; }
done
[ -x "$drive" ] || { echo "$drive is missing: build it first (make build)" >&2; exit 2; }

unset QT_QPA_PLATFORM
exec xvfb-run -a -s "-screen 0 1600x1000x24" sh -c 'openbox >/dev/null 2>&1 & sleep 1; exec "$0" "$@"' "$drive" "$@"
