#!/usr/bin/env bash
# Sets up, builds and runs every test; then builds again with the address
# and undefined-behaviour sanitizers (build-asan/, the same compiler cache)
# and runs every test once more, where any report ends the test that made it.
set -euo pipefail
cd "$(dirname "$0")/.."
export MESA_SHADER_CACHE_DISABLE=true
start=$SECONDS
bash scripts/build.sh
ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 300
echo "normal build and tests: $((SECONDS - start)) s"

start=$SECONDS
VELKO_BUILD_DIR=build-asan bash scripts/build.sh -DVELKO_SANITIZE=ON
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)" --timeout 300
echo "sanitizer build and tests: $((SECONDS - start)) s"
