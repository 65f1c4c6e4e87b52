#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into ./build-fuzz and runs each for
# a bounded time (seconds, first argument) on its seed corpus. A crash,
# a leak or an input slower than a second fails.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-20}
FUZZ_DIR=${QUILL_FUZZ_BUILD_DIR:-build-fuzz}
ls fuzz/fuzz_*.cpp >/dev/null 2>&1 || exit 0
CXX=clang++ cmake -S . -B "$FUZZ_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILL_BUILD_FUZZ=ON \
  -DQUILL_BUILD_UI=OFF -DQUILL_BUILD_TESTS=OFF -DQUILL_BUILD_BENCH=OFF >/dev/null
cmake --build "$FUZZ_DIR" -j "$(nproc)"
mkdir -p "$FUZZ_DIR/corpus"
"$FUZZ_DIR/fuzz/make_seeds" "$FUZZ_DIR/corpus"
# One run per target source, so a stale binary of a removed target is not run
# and a missing one is noticed.
for source in fuzz/fuzz_*.cpp; do
  name=$(basename "$source" .cpp)
  fuzzer="$FUZZ_DIR/fuzz/$name"
  [ -x "$fuzzer" ] || { echo "fuzz target $name was not built"; exit 1; }
  corpus="$FUZZ_DIR/corpus/$name"
  mkdir -p "$corpus"
  echo "fuzzing $name for ${SECONDS_EACH}s"
  "$fuzzer" "$corpus" -max_total_time="$SECONDS_EACH" -timeout=1 -rss_limit_mb=2048 \
    -artifact_prefix="$FUZZ_DIR/$name-" -print_final_stats=1 2>"$FUZZ_DIR/$name.log" \
    || { tail -n 60 "$FUZZ_DIR/$name.log"; echo "fuzz target $name failed"; exit 1; }
  # Executions, coverage (cov: edges, ft: features) and corpus size of the run.
  grep -E '^#[0-9]+[[:space:]]+DONE|stat::number_of_executed_units' "$FUZZ_DIR/$name.log" || true
done
