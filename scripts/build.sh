#!/usr/bin/env bash
# Configures and builds everything into build/ (Ninja, ccache when present).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/velko-ccache}"
cmake -S . -B build -G Ninja -DVELKO_WERROR=ON "$@" >/dev/null
cmake --build build --parallel "$(nproc)"
