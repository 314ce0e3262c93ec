#!/usr/bin/env bash
# Builds and runs the hidden-line benchmark: HIDE of a scene of boxes (a
# few hundred to a few thousand faces) by both methods beside Open
# CASCADE's hidden-line removal of the same boxes, with the ratio of their
# times. RUNS= sets the runs per figure (default 3).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/velko-ccache}" CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release --parallel 3 --target hide_bench >/dev/null
./build-release/bin/hide_bench "${RUNS:-3}"
