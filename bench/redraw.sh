#!/usr/bin/env bash
# Redraw: 100,000 visible lines drawn through the off-screen window's line
# service beside Cairo drawing the same lines itself (redraw_bench.cpp);
# LINES= changes the number, RUNS= the runs of which the best counts.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
bench_build
LINES=${LINES:-100000}
read -r ours cairo < <("$BENCH_BUILD/bin/redraw_bench" "$LINES")
echo "Redraw of $LINES lines in 1280 x 1024 pixels, best of ${RUNS:-3} runs (processor time)"
figure "redraw s beside Cairo's own lines" "$ours" "$cairo" s 1.5
