#!/usr/bin/env bash
# Shared helpers of the benchmark scripts: where the Release build lives,
# building it, a clock, and the figure lines that put each figure beside
# its reference.
set -euo pipefail

BENCH_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BENCH_BUILD="${BENCH_BUILD:-$BENCH_ROOT/build-release}"
# The benchmarks run in scratch folders of their own: a build folder or a
# program named by a relative path is found from where the run was started.
case "$BENCH_BUILD" in /*) ;; *) BENCH_BUILD="$PWD/$BENCH_BUILD" ;; esac
VELKO="${VELKO:-$BENCH_BUILD/bin/velko-occ}"
case "$VELKO" in /*) ;; *) VELKO="$PWD/$VELKO" ;; esac
BENCH_PLUGIN="$BENCH_BUILD/bench/libvelko_bench_plugin.so"

# Configures and builds the Release programs the benchmarks run, unless
# BENCH_NO_BUILD is set.
bench_build() {
    [ -n "${BENCH_NO_BUILD:-}" ] && return 0
    export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/velko-ccache}" CCACHE_BASEDIR="$BENCH_ROOT" CCACHE_NOHASHDIR=true
    cmake -S "$BENCH_ROOT" -B "$BENCH_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$BENCH_BUILD" --parallel 3 --target velko-occ velko_bench_plugin redraw_bench model_get_floor >/dev/null
}

# A scratch folder for one benchmark, removed when the script ends; the
# program's settings folder points into it.
bench_scratch() {
    BENCH_DIR="$(mktemp -d "${TMPDIR:-/tmp}/velko-bench.XXXXXX")"
    [ -n "${BENCH_KEEP:-}" ] || trap 'rm -rf "$BENCH_DIR"' EXIT
    export VELKO_HOME="$BENCH_DIR/home"
    mkdir -p "$VELKO_HOME"
}

# The machine these run on is often shared, and a busy machine stretches
# wall time without the program doing more work; so the figures count the
# processor seconds (user + system) a run takes, unless BENCH_CLOCK=wall.
BENCH_CLOCK="${BENCH_CLOCK:-cpu}"

# Seconds of one run of the command given (output dropped).
seconds_of() {
    local TIMEFORMAT='%3R %3U %3S' times
    times=$( { time "$@" >/dev/null 2>&1; } 2>&1 )
    if [ "$BENCH_CLOCK" = wall ]; then
        awk -v t="$times" 'BEGIN { split(t, f, " "); printf "%.4f", f[1] }'
    else
        awk -v t="$times" 'BEGIN { split(t, f, " "); printf "%.4f", f[2] + f[3] }'
    fi
}

# The smallest time of N runs of the command given.
best_of() {
    local n=$1 best="" t
    shift
    for _ in $(seq "$n"); do
        t=$(seconds_of "$@")
        best=$(awk -v a="$best" -v b="$t" 'BEGIN { if (a == "" || b < a) print b; else print a }')
    done
    echo "$best"
}

# One figure line: name, the program's figure, the reference's, the ratio,
# and the target ratio with "ok" or "MISSED".
figure() {
    local name=$1 ours=$2 ref=$3 unit=$4 target=$5
    awk -v n="$name" -v a="$ours" -v b="$ref" -v u="$unit" -v t="$target" 'BEGIN {
        r = (b > 0) ? a / b : 0
        verdict = (t == "" ? "" : (r <= t ? "ok" : "MISSED"))
        printf "%-34s %10.4f %-4s ref %10.4f %-4s ratio %7.2f  target <= %-5s %s\n", n, a, u, b, u, r, t, verdict
    }'
}

# One figure line of a rate where more is better: the rate, the reference
# rate, the ratio and the lowest acceptable rate; with a sixth argument
# "ratio" the floor is the lowest acceptable ratio instead.
rate_figure() {
    local name=$1 ours=$2 ref=$3 unit=$4 floor=$5 of=${6:-rate}
    awk -v n="$name" -v a="$ours" -v b="$ref" -v u="$unit" -v f="$floor" -v of="$of" 'BEGIN {
        r = (b > 0) ? a / b : 0
        v = (of == "ratio") ? r : a
        verdict = (f == "" ? "" : (v >= f ? "ok" : "MISSED"))
        if (f == "") printf "%-34s %10.1f %-5s ref %10.1f %-5s ratio %6.3f\n", n, a, u, b, u, r
        else printf "%-34s %10.1f %-5s ref %10.1f %-5s ratio %6.3f  target >= %s %s %s\n", n, a, u, b, u, r, f,
            (of == "ratio") ? "ratio" : u, verdict
    }'
}
