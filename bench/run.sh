#!/usr/bin/env bash
# Builds the Release programs once and runs every benchmark.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
bench_build
export BENCH_NO_BUILD=1
here="$(dirname "${BASH_SOURCE[0]}")"
bash "$here/startup.sh"
bash "$here/loops.sh"
bash "$here/items.sh"
bash "$here/pictures.sh"
bash "$here/model_files.sh"
bash "$here/redraw.sh"
bash "$here/hostile_input.sh"
bash "$here/hostile_drawings.sh"
