#!/usr/bin/env bash
# Builds and runs the boolean benchmark: the modeller's union, difference
# and intersection of a box and a faceted cylinder beside Open CASCADE's on
# the same shapes, with the ratio of their times. RUNS= sets the runs per
# figure (default 20).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/velko-ccache}" CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release --parallel 3 --target modeller_boolean_bench >/dev/null
./build-release/bin/modeller_boolean_bench "${RUNS:-20}"
