#!/usr/bin/env bash
# Hostile input: what velko-occ spends on a typed line of 50 MB (dropped
# with its error line) and on a repeat count of 2^31 (refused before any
# copy), beside the time `wc -l` takes to read the same bytes and the 2 s of
# processor time either may take at most.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
bench_build
bench_scratch
RUNS=${RUNS:-3}
cd "$BENCH_DIR"
awk 'BEGIN { printf "TELL "; for (i = 0; i < 50 * 1024 * 1024 / 64; i++) printf "1111111111111111111111111111111111111111111111111111111111111111"; print "" }' > long_line.txt
echo 'LINES;(0,0,0),2147483647[(1,0,0)];;' > repeat.txt
line=$(best_of "$RUNS" sh -c "\"$VELKO\" -alpha < long_line.txt > /dev/null")
wc=$(best_of "$RUNS" sh -c "wc -l < long_line.txt > /dev/null")
repeat=$(best_of "$RUNS" sh -c "\"$VELKO\" -alpha < repeat.txt > /dev/null")
echo "Hostile input, best of $RUNS runs ($BENCH_CLOCK time)"
figure "typed line of 50 MB beside wc -l" "$line" "$wc" s ""
figure "typed line of 50 MB beside 2 s" "$line" 2 s 1
figure "repeat count 2^31 beside 2 s" "$repeat" 2 s 1
