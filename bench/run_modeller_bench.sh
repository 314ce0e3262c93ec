#!/usr/bin/env bash
# Builds and runs the Euler operator benchmark: time per operator while a
# solid grows to 1,000 and to 10,000 faces, and their ratio.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --parallel 3 --target modeller_euler_bench >/dev/null
./build/bin/modeller_euler_bench
