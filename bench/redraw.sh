#!/usr/bin/env bash
# Redraw: 100,000 visible lines of each of three kinds drawn through the
# off-screen window's line service beside Cairo drawing the same lines
# itself (redraw_bench.cpp);
# LINES= changes the number, RUNS= the runs of which the best counts.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
bench_build
LINES=${LINES:-100000}
echo "Redraw of $LINES lines in 1280 x 1024 pixels, best of ${RUNS:-3} runs (processor time)"
# One line per kind of lines: long (any two pixels), short (at most 16
# pixels each way), rows (across the whole window).
"$BENCH_BUILD/bin/redraw_bench" "$LINES" | while read -r kind ours cairo; do
    figure "redraw $kind lines s beside Cairo" "$ours" "$cairo" s 1.5
done
