#!/usr/bin/env bash
# Sets up, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
export MESA_SHADER_CACHE_DISABLE=true
ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 300
