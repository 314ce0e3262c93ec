#!/usr/bin/env bash
# Start-up: velko-occ reading an empty input and ending, beside the 25 ms
# it should stay under and beside tclsh 8.6 doing the same.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
bench_build
bench_scratch
RUNS=${RUNS:-20}
cd "$BENCH_DIR"
echo 'exit' > empty.tcl
ours=$(best_of "$RUNS" "$VELKO" -alpha </dev/null)
tcl=$(best_of "$RUNS" tclsh8.6 empty.tcl)
ms() { awk -v s="$1" 'BEGIN { printf "%.2f", s * 1000 }'; }
echo "Start-up, best of $RUNS runs ($BENCH_CLOCK time)"
figure "start-up ms beside 25 ms" "$(ms "$ours")" 25 ms 1
figure "start-up ms beside tclsh8.6" "$(ms "$ours")" "$(ms "$tcl")" ms ""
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
