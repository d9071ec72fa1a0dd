#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang and runs each for a
# given time, then prints what each run came to: executions, coverage, corpus
# and any crash it found.
#
#   scripts/fuzz.sh [seconds] [target...]
#
#   seconds   run time of each target (default 600)
#   target    names from tests/fuzz/CMakeLists.txt (default: all of them)
#
# Environment:
#   FUZZ_BUILD   build folder (default build-fuzz)
#   FUZZ_JOBS    targets run at the same time (default 4)
#   FUZZ_BUILD_JOBS  parallel compile jobs (default: all cores)
#   FUZZ_MERGE   1: merge the inputs that added coverage into tests/fuzz/corpus
#   FUZZ_SKIP_BUILD  1: run the targets already built in the build folder
#   FUZZ_KEEP_GOING  1: go on after a crash (libFuzzer's fork mode), so that a
#                finding still open does not end the run; every crash is kept
#
# Each target reads its corpus tests/fuzz/corpus/<target>/ and writes new
# inputs to <build>/fuzz-work/<target>/corpus/ only. Crashing inputs land in
# <build>/fuzz-work/<target>/ as crash-*, leak-*, timeout-* or oom-*; copy
# them to tests/fuzz/findings/ and, once fixed, to the corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)

SECONDS_EACH=${1:-600}
shift || true
BUILD=${FUZZ_BUILD:-build-fuzz}
JOBS=${FUZZ_JOBS:-4}
MERGE=${FUZZ_MERGE:-0}
KEEP_GOING=()
if [ "${FUZZ_KEEP_GOING:-0}" = 1 ]; then
  KEEP_GOING=(-fork=1 -ignore_crashes=1)
fi

if ! [[ "$SECONDS_EACH" =~ ^[0-9]+$ ]] || [ "$SECONDS_EACH" -lt 1 ]; then
  echo "fuzz.sh: the run time must be a whole number of seconds, not '$SECONDS_EACH'" >&2
  exit 2
fi

if [ "${FUZZ_SKIP_BUILD:-0}" != 1 ]; then
  bash scripts/install-deps.sh
  CLANGXX=$(command -v clang++ || true)
  if [ -z "$CLANGXX" ]; then
    echo "fuzz.sh: clang++ is not installed" >&2
    exit 2
  fi
  # Every library is instrumented for coverage and built with the sanitizers;
  # the targets themselves add libFuzzer's driver.
  FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
  cmake -S . -B "$BUILD" -DCMAKE_CXX_COMPILER="$CLANGXX" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQV_FUZZ=ON -DQV_BENCH=OFF -DQV_WERROR=OFF -DCMAKE_CXX_FLAGS="$FLAGS" >/dev/null
  cmake --build "$BUILD" --target fuzz_targets -j "${FUZZ_BUILD_JOBS:-$(nproc 2>/dev/null || echo 2)}"
fi

if [ $# -gt 0 ]; then
  TARGETS=("$@")
else
  mapfile -t TARGETS < "$BUILD/tests/fuzz/targets.txt"
fi

WORK="$BUILD/fuzz-work"
mkdir -p "$WORK"
# Findings are counted from this run on; older ones stay where they are.
STAMP="$WORK/.run-start"
touch "$STAMP"

run_one() {
  local name=$1
  local program="$BUILD/tests/fuzz/fuzz_$name"
  local seeds="$ROOT/tests/fuzz/corpus/$name"
  local dir="$WORK/$name"
  if [ ! -x "$program" ]; then
    echo "fuzz.sh: no target '$name'" >&2
    return 2
  fi
  mkdir -p "$dir/corpus"
  # A target's own options (a shorter time limit per input, a longer input)
  # stand in tests/fuzz/options/<target>, one a line.
  local options=(-timeout=10)
  if [ -f "$ROOT/tests/fuzz/options/$name" ]; then
    mapfile -t options < <(grep -v '^#' "$ROOT/tests/fuzz/options/$name")
  fi
  # Leaks are findings too. The targets that lay out text or check fonts
  # start Qt (offscreen): its own process-lifetime allocations are
  # suppressed as in the test runs, nothing of ours.
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:symbolize=1 \
  LSAN_OPTIONS=suppressions=$ROOT/tests/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  QT_QPA_PLATFORM=offscreen \
    "$program" "${KEEP_GOING[@]}" -max_total_time="$SECONDS_EACH" "${options[@]}" -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$dir/" "$dir/corpus" "$seeds" >"$dir/run.log" 2>&1 || true
}

echo "Running ${#TARGETS[@]} targets for $SECONDS_EACH s each, $JOBS at a time; logs in $WORK/<target>/run.log"
pids=()
for name in "${TARGETS[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$JOBS" ]; do
    sleep 1
  done
  run_one "$name" &
  pids+=($!)
done
for pid in "${pids[@]}"; do
  wait "$pid" || true
done

status=0
printf '\n%-16s %14s %10s %8s %8s %8s  %s\n' target executions exec/s cov ft corpus findings
for name in "${TARGETS[@]}"; do
  dir="$WORK/$name"
  log="$dir/run.log"
  execs=$(grep -oE 'stat::number_of_executed_units: +[0-9]+' "$log" | tail -1 | grep -oE '[0-9]+$' || true)
  rate=$(grep -oE 'stat::average_exec_per_sec: +[0-9]+' "$log" | tail -1 | grep -oE '[0-9]+$' || true)
  # The last status line: "#N ... cov: C ft: F corp: K/..." (fork mode: "#N: cov: ...").
  last=$(grep -E '^#[0-9]+:?[[:space:]].*cov: ' "$log" | tail -1 || true)
  if [ -z "$execs" ]; then
    execs=$(grep -o '^#[0-9]*' <<<"$last" | tr -d '#' || true)
  fi
  cov=$(grep -oE 'cov: [0-9]+' <<<"$last" | grep -oE '[0-9]+' || true)
  ft=$(grep -oE 'ft: [0-9]+' <<<"$last" | grep -oE '[0-9]+' || true)
  corp=$(grep -oE 'corp: [0-9]+' <<<"$last" | grep -oE '[0-9]+' || true)
  if [ -z "$rate" ]; then
    rate=$(grep -oE 'exec/s:? [0-9]+' <<<"$last" | grep -oE '[0-9]+' || true)
  fi
  artifacts=(find "$dir" -maxdepth 1 -type f -newer "$STAMP" \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*'
    -o -name 'oom-*' \))
  found=$("${artifacts[@]}" | wc -l)
  printf '%-16s %14s %10s %8s %8s %8s  %s\n' "$name" "${execs:-?}" "${rate:-?}" "${cov:-?}" "${ft:-?}" \
    "${corp:-?}" "$found"
  if [ "$found" -gt 0 ]; then
    status=1
    "${artifacts[@]}" -printf '    %p\n' | head -20
  fi
  if [ "$MERGE" = 1 ] && [ "$found" -eq 0 ]; then
    "$BUILD/tests/fuzz/fuzz_$name" -merge=1 "$ROOT/tests/fuzz/corpus/$name" "$dir/corpus" >"$dir/merge.log" 2>&1 || true
  fi
done
exit $status
