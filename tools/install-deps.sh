#!/bin/sh
# Installs the Debian packages VIRON needs to build, run and test.
# Only missing packages are installed: apt-get as root, sudo otherwise.
set -eu

PACKAGES="
cmake ninja-build g++ make pkg-config ccache python3
qt6-base-dev qt6-image-formats-plugins qt6-pdf-dev qt6-webengine-dev
libhpdf-dev libgif-dev libxlsxwriter-dev libfftw3-dev
libgtest-dev libgmock-dev libbenchmark-dev
fonts-dejavu-core tango-icon-theme xvfb xauth xdg-utils poppler-utils
"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

[ -z "$missing" ] && exit 0

echo "Installing missing packages:$missing"
if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
elif command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
else
    echo "error: these Debian packages are missing:$missing" >&2
    echo "Install them as root (apt-get install$missing) and run make again." >&2
    exit 1
fi

export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
# shellcheck disable=SC2086
$SUDO apt-get install -y -q $missing
