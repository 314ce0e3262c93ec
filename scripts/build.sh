#!/usr/bin/env bash
# Configures and builds everything (Ninja, ccache when present) into build/,
# or into the folder VELKO_BUILD_DIR names; further arguments go to cmake.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/velko-ccache}"
# Paths are hashed relative to the checkout, so another clone of the same
# sources (a CI run) finds the objects already compiled.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR=true
dir="${VELKO_BUILD_DIR:-build}"
cmake -S . -B "$dir" -G Ninja -DVELKO_WERROR=ON "$@" >/dev/null
cmake --build "$dir" --parallel "$(nproc)"
