#!/usr/bin/env bash
# Sets up, builds and runs every test; then builds again with the address
# and undefined-behaviour sanitizers (build-asan/, the same compiler cache)
# and runs every test once more, where any report ends the test that made it.
# The sanitizer tree is built at -O1 and holds only what its tests run (no
# benchmarks, no GUI smoke programs; see VELKO_SANITIZE in the CMake files).
# Each phase prints its time, and the end prints them all together.
set -euo pipefail
cd "$(dirname "$0")/.."
export MESA_SHADER_CACHE_DISABLE=true

phases=()
total=$SECONDS
# phase NAME COMMAND...: runs the command and notes how long it took.
phase() {
    local name=$1 start=$SECONDS
    shift
    echo "== $name"
    "$@"
    local took=$((SECONDS - start))
    phases+=("$(printf '%-22s %5d s' "$name" "$took")")
    echo "== $name: $took s"
}

phase "setup" bash scripts/setup.sh
phase "build" bash scripts/build.sh
phase "tests" ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 300

phase "sanitizer build" env VELKO_BUILD_DIR=build-asan bash scripts/build.sh -DVELKO_SANITIZE=ON
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
# Mesa's software rasterizer draws in the calling thread: fewer threads for
# the leak checker to stop at each test's end. That checker's own tracer
# can still crash at exit on a loaded machine ("Tracer caught signal 11",
# after the test passed), so a failed test is run once more; a sanitizer
# report that comes back fails the phase.
export LP_NUM_THREADS=0
phase "sanitizer tests" ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)" --timeout 300 \
    --repeat until-pass:2

echo "== phase times ($(nproc) processors, load $(cut -d' ' -f1-3 /proc/loadavg))"
printf '%s\n' "${phases[@]}"
printf '%-22s %5d s\n' "total" "$((SECONDS - total))"
