#!/usr/bin/env bash
# Builds the fuzz targets with Clang's libFuzzer and the address and
# undefined-behaviour sanitizers (build-fuzz/, the same compiler cache) and
# runs each for FUZZ_SECONDS (default 600), at most FUZZ_JOBS (default 2) at
# a time. Without Clang it says so and does nothing. Usage:
#   bash scripts/fuzz.sh [target ...]      (default: every target)
#   bash scripts/fuzz.sh --list            (the targets, one a line; nothing built)
# Each target's new inputs collect in build-fuzz/corpus/<target> (seeded
# from fuzz/corpus/<target>); a failing input lands in
# build-fuzz/artifacts/<target>/ and belongs in fuzz/crashes/<target>/ once
# fixed. The log of each run is build-fuzz/<target>.log.
set -euo pipefail
cd "$(dirname "$0")/.."
list_only=0
if [ "${1:-}" = "--list" ]; then
  list_only=1
  shift
fi
targets=("$@")
# By default every target the build knows (fuzz/CMakeLists.txt lists them).
# The list may run over several lines: everything from its set( to the
# closing parenthesis.
[ ${#targets[@]} -eq 0 ] && read -r -a targets <<<"$(sed -n '/^set(VELKO_FUZZ_TARGETS/,/)/p' fuzz/CMakeLists.txt |
  tr '\n' ' ' | sed 's/^set(VELKO_FUZZ_TARGETS\(.*\)).*$/\1/')"
if [ ${#targets[@]} -eq 0 ]; then
  echo "no fuzz targets found in fuzz/CMakeLists.txt"
  exit 1
fi
if [ $list_only -eq 1 ]; then
  printf '%s\n' "${targets[@]}"
  exit 0
fi
if ! command -v clang++ >/dev/null 2>&1; then
  echo "clang++ not found: fuzz targets skipped"
  exit 0
fi
bash scripts/setup.sh
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/velko-ccache}"
seconds="${FUZZ_SECONDS:-600}"
jobs="${FUZZ_JOBS:-2}"

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DVELKO_FUZZ=ON -DVELKO_SANITIZE=ON >/dev/null
cmake --build build-fuzz --parallel "${VELKO_BUILD_JOBS:-$(nproc)}" --target "${targets[@]/#/fuzz_}"

export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# A count read from a file may ask for more memory than there is: the
# program is built to report that (a failed allocation), so the sanitizers'
# allocator returns nothing instead of ending the run.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=0:allocator_may_return_null=1
export MESA_SHADER_CACHE_DISABLE=true
# Absolute paths: the targets change their working folder on the first input.
out="$PWD/build-fuzz"
run_one() {
  local t=$1
  mkdir -p "$out/corpus/$t" "$out/artifacts/$t"
  cp -n "fuzz/corpus/$t"/* "$out/corpus/$t"/ 2>/dev/null || true
  "$out/bin/fuzz_$t" "$out/corpus/$t" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=6144 -close_fd_mask=1 -artifact_prefix="$out/artifacts/$t/" \
    >"$out/$t.log" 2>&1 && echo "$t: nothing found" || echo "$t: see build-fuzz/$t.log"
  grep -E "^(#[0-9]+|Done)" "$out/$t.log" | tail -2 || true
}
for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
  run_one "$t" &
done
wait
