#!/usr/bin/env bash
# Hostile drawings: IMPORT of a 60-byte DXF whose SPLINE claims 10^9 knots
# and is cut short, and of a 91-byte DXF with one INSERT of an undefined
# block as a 65535 x 65535 array, each run under `ulimit -v 1572864` (an
# address space of 1.5 GB). Beside the 20 s either may take at most: the
# processor time of the run; beside 1.5 GB: its largest resident size.
# A run that the address limit stops, or that gives no "(E) " line, is
# reported as MISSED.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
bench_build
bench_scratch
RUNS=${RUNS:-3}
cd "$BENCH_DIR"
printf '0\nSECTION\n2\nENTITIES\n0\nSPLINE\n8\n0\n70\n8\n71\n3\n72\n1000000000\n73' > knots.dxf
printf '0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\n0\n2\nB\n10\n0\n20\n0\n70\n65535\n71\n65535\n44\n1\n45\n1\n0\nENDSEC\n0\nEOF\n' > array.dxf
LIMIT_KB=1572864
echo "Hostile drawings under ulimit -v $LIMIT_KB, best of $RUNS runs ($BENCH_CLOCK time)"
for name in knots array; do
    printf 'IMPORT %s.dxf\nEND\n' "$name" > "$name.cmd"
    # One run for the answer and the resident size (GNU time's %M, in KB).
    ( ulimit -v "$LIMIT_KB"; /usr/bin/time -f '%M' -o "$name.kb" "$VELKO" -alpha < "$name.cmd" > "$name.out" 2>&1 ) || true
    seconds=$(best_of "$RUNS" sh -c "ulimit -v $LIMIT_KB; \"$VELKO\" -alpha < $name.cmd")
    if grep -q '^(E) ' "$name.out"; then
        figure "$name.dxf beside 20 s" "$seconds" 20 s 1
        figure "$name.dxf resident beside 1.5 GB" "$(tail -1 "$name.kb")" "$LIMIT_KB" KB 1
    else
        echo "$name.dxf: no (E) line under the limit: MISSED"
        cat "$name.out"
    fi
done
