#!/usr/bin/env bash
# Installs every Debian package the build and the tests need. Safe to run
# again: it installs only what is missing and says nothing when all is there.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config git
  libgtest-dev libgmock-dev
  bison
  libcairo2-dev libpango1.0-dev
  unixodbc-dev odbcinst libsqliteodbc
  tcl
  valgrind
  libosmesa6-dev libglu1-mesa-dev libfreetype-dev libfontconfig-dev fonts-dejavu-core
  clang libclang-rt-14-dev lld
  libwxgtk3.2-dev libgtk-3-dev xvfb xauth
  xdotool imagemagick python3-pil
  libcups2-dev cups-daemon hp2xx libasound2-dev poppler-utils
  libocct-foundation-dev libocct-modeling-data-dev libocct-modeling-algorithms-dev
  libocct-data-exchange-dev libocct-visualization-dev libtbb-dev
  libtiff-dev libjpeg62-turbo-dev libgif-dev
  libdxflib-dev python3-ezdxf
  python3-pil
  python3-dev pybind11-dev
  libcoin-dev
  libxml2-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
