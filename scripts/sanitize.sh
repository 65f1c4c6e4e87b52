#!/usr/bin/env bash
# Builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer into
# ./build-asan and runs them; any report fails. QUILL_ASAN_UI=ON adds the
# editor's widgets and their GUI tests.
# The compiler is clang++ where it is installed ($QUILL_SANITIZE_CXX chooses
# another), at -O1 with line tables only (-g1): the usual flags for sanitized
# builds, enough for symbolized reports, and several times quicker to compile
# than -O2 -g with instrumentation. Warnings are errors here too, so the code
# also stays clean under a second compiler.
set -euo pipefail
cd "$(dirname "$0")/.."
ASAN_DIR=${QUILL_ASAN_BUILD_DIR:-build-asan}
SANITIZE_CXX=${QUILL_SANITIZE_CXX:-$(command -v clang++ || command -v c++)}
cmake -S . -B "$ASAN_DIR" -G Ninja -DCMAKE_CXX_COMPILER="$SANITIZE_CXX" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
  -DQUILL_WERROR=ON -DQUILL_SANITIZE=ON \
  -DQUILL_BUILD_UI=${QUILL_ASAN_UI:-OFF} -DQUILL_BUILD_BENCH=OFF >/dev/null
cmake --build "$ASAN_DIR" -j "$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$ASAN_DIR" --output-on-failure -j "$(nproc)" --timeout 900
