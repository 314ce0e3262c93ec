#!/usr/bin/env bash
# Sets up, builds and runs the headless program on the example command file.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
export VELKO_HOME="${VELKO_HOME:-$PWD/build/example-home}"
mkdir -p "$VELKO_HOME"
build/bin/velko-occ -alpha < examples/first_steps.cmd
