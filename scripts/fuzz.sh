#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into ./build-fuzz and runs each for
# a bounded time (seconds, first argument) on its seed corpus, as many at a
# time as there are cores ($QUILL_FUZZ_JOBS). A crash, a leak or an input
# slower than a second fails. The targets are built at -O1 with line tables
# (-g1), the usual flags for fuzzing: quicker to build, and the reports still
# name file and line.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-20}
FUZZ_DIR=${QUILL_FUZZ_BUILD_DIR:-build-fuzz}
JOBS=${QUILL_FUZZ_JOBS:-$(nproc)}
ls fuzz/fuzz_*.cpp >/dev/null 2>&1 || exit 0
CXX=clang++ cmake -S . -B "$FUZZ_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DQUILL_BUILD_FUZZ=ON \
  -DQUILL_BUILD_UI=OFF -DQUILL_BUILD_TESTS=OFF -DQUILL_BUILD_BENCH=OFF >/dev/null
cmake --build "$FUZZ_DIR" -j "$(nproc)"
mkdir -p "$FUZZ_DIR/corpus"
"$FUZZ_DIR/fuzz/make_seeds" "$FUZZ_DIR/corpus"

# Runs one target; prints what it found in one piece, so that the lines of
# targets running side by side do not mix.
fuzz_one() {
  local name=$1
  local fuzzer="$FUZZ_DIR/fuzz/$name" corpus="$FUZZ_DIR/corpus/$name"
  mkdir -p "$corpus"
  if "$fuzzer" "$corpus" -max_total_time="$SECONDS_EACH" -timeout=1 -rss_limit_mb=2048 \
    -artifact_prefix="$FUZZ_DIR/$name-" -print_final_stats=1 2>"$FUZZ_DIR/$name.log"; then
    # Executions, coverage (cov: edges, ft: features) and corpus size of the run.
    { echo "fuzzed $name for ${SECONDS_EACH}s"
      grep -E '^#[0-9]+[[:space:]]+DONE|stat::number_of_executed_units' "$FUZZ_DIR/$name.log" || true; }
  else
    { tail -n 60 "$FUZZ_DIR/$name.log"; echo "fuzz target $name failed"; }
    return 1
  fi
}

# One run per target source, so a stale binary of a removed target is not run
# and a missing one is noticed.
names=()
for source in fuzz/fuzz_*.cpp; do
  name=$(basename "$source" .cpp)
  [ -x "$FUZZ_DIR/fuzz/$name" ] || { echo "fuzz target $name was not built"; exit 1; }
  names+=("$name")
done
failed=0
running=0
for name in "${names[@]}"; do
  if [ "$running" -ge "$JOBS" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
  echo "fuzzing $name for ${SECONDS_EACH}s"
  fuzz_one "$name" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
[ "$failed" -eq 0 ] || { echo "fuzzing failed"; exit 1; }
