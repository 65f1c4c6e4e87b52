#!/usr/bin/env bash
# Builds the core tests with AddressSanitizer and UndefinedBehaviorSanitizer
# into ./build-asan and runs them; any report fails.
set -euo pipefail
cd "$(dirname "$0")/.."
ASAN_DIR=${QUILL_ASAN_BUILD_DIR:-build-asan}
cmake -S . -B "$ASAN_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILL_WERROR=ON -DQUILL_SANITIZE=ON \
  -DQUILL_BUILD_UI=${QUILL_ASAN_UI:-OFF} -DQUILL_BUILD_BENCH=OFF >/dev/null
cmake --build "$ASAN_DIR" -j "$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$ASAN_DIR" --output-on-failure -j "$(nproc)" --timeout 900
