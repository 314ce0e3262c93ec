#!/usr/bin/env bash
# Start-up: velko-occ reading an empty input and ending, beside the 25 ms
# it should stay under and beside tclsh 8.6 doing the same: processor time
# (the aim is tclsh's or less) and peak memory (the aim is at most twice
# tclsh's). RUNS (20) runs make a row, ROUNDS (5) rows of each side are
# taken in turn.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
bench_build
bench_scratch
RUNS=${RUNS:-20}
cd "$BENCH_DIR"
echo 'exit' > empty.tcl
# The processor time of RUNS runs in a row of one command, divided by
# RUNS: finer than the millisecond one run's time is given in.
per_run() {
    local total
    total=$(seconds_of bash -c 'n=$1; shift; for _ in $(seq "$n"); do "$@" </dev/null >/dev/null 2>&1; done' - "$RUNS" "$@")
    awk -v t="$total" -v n="$RUNS" 'BEGIN { printf "%.5f", t / n }'
}
# ROUNDS rounds of a row of velko-occ (the arguments given) and a row of
# tclsh in turn, so that a busy spell of the machine falls on both sides
# alike; prints the best row of each side, velko-occ's first.
ROUNDS=${ROUNDS:-5}
beside_tclsh() {
    local ours="" tcl="" t
    for _ in $(seq "$ROUNDS"); do
        t=$(per_run "$VELKO" "$@")
        ours=$(awk -v a="$ours" -v b="$t" 'BEGIN { print (a == "" || b + 0 < a + 0) ? b : a }')
        t=$(per_run tclsh8.6 empty.tcl)
        tcl=$(awk -v a="$tcl" -v b="$t" 'BEGIN { print (a == "" || b + 0 < a + 0) ? b : a }')
    done
    echo "$ours $tcl"
}
ms() { awk -v s="$1" 'BEGIN { printf "%.2f", s * 1000 }'; }
read -r ours tcl <<< "$(beside_tclsh -alpha)"
echo "Start-up, the mean of $RUNS runs, best of $ROUNDS rows taken in turn with tclsh's ($BENCH_CLOCK time)"
figure "start-up ms beside 25 ms" "$(ms "$ours")" 25 ms 1
figure "start-up ms beside tclsh8.6" "$(ms "$ours")" "$(ms "$tcl")" ms 1
# The same start where the settings file holds what the start-up file sets
# in a section of its own, not as a user variable that the end writes in
# and clears again. The end writes the file once, with its final bytes,
# and not at all when it holds them already: from the second run of the
# line above on it does, so the two lines should agree.
cp "$VELKO_HOME/velko.ini" "$BENCH_DIR/velko.ini.kept"
printf '[config]\nSTATUSBAR_COORDINATES=yes\n[user variables]\n' > "$VELKO_HOME/velko.ini"
read -r unchanged tcl_again <<< "$(beside_tclsh -alpha)"
cp "$BENCH_DIR/velko.ini.kept" "$VELKO_HOME/velko.ini"
figure "start-up ms, no setting written" "$(ms "$unchanged")" "$(ms "$tcl_again")" ms 1
# The least of RUNS runs of what /usr/bin/time reports in the format
# given: %M the peak resident size (kilobytes), %R the page faults that
# needed no reading of the disk.
least_of() {
    local format=$1 best="" k
    shift
    for _ in $(seq "$RUNS"); do
        /usr/bin/time -f "$format" -o "$BENCH_DIR/least.txt" "$@" >/dev/null 2>&1
        k=$(tail -1 "$BENCH_DIR/least.txt")
        best=$(awk -v a="$best" -v b="$k" 'BEGIN { print (a == "" || b + 0 < a + 0) ? b : a }')
    done
    echo "$best"
}
mib() { awk -v k="$1" 'BEGIN { printf "%.2f", k / 1024 }'; }
figure "start-up peak MiB beside tclsh8.6" "$(mib "$(least_of %M "$VELKO" -alpha </dev/null)")" \
    "$(mib "$(least_of %M tclsh8.6 empty.tcl)")" MiB 2
# Most of a start's processor time goes to the kernel, and most of that to
# page faults; their count does not move with the machine's load.
figure "start-up page faults beside tclsh8.6" "$(least_of %R "$VELKO" -alpha </dev/null)" \
    "$(least_of %R tclsh8.6 empty.tcl)" pf ""
# The main window's toolkit is a module loaded only when a window opens,
# and the drawing libraries are loaded when the program first draws: the
# text-only program itself must pull in neither.
libs=$(ldd "$VELKO" | grep -c -E '=>|ld-linux')
gui=$(ldd "$VELKO" | grep -c -E 'libwx_|libgtk|libgdk|libcairo|libX11|libxcb|libfontconfig|libfreetype|libpango' || true)
tcl_libs=$(ldd "$(command -v tclsh8.6)" | grep -c -E '=>|ld-linux')
figure "shared libraries beside tclsh8.6" "$libs" "$tcl_libs" libs ""
echo "window and drawing libraries linked: $gui (target 0) $([ "$gui" = 0 ] && echo ok || echo MISSED)"
# What an empty run really maps (a library loaded on first use shows here
# if the start uses it after all).
if command -v strace >/dev/null; then
    mapped=$(strace -f -e trace=openat "$VELKO" -alpha </dev/null 2>&1 >/dev/null | grep -v ENOENT | grep -c '\.so' || true)
    echo "shared libraries opened by an empty run: $mapped"
fi
