#!/usr/bin/env bash
# Installs what is missing, checks the C++ files' format, builds, and runs
# every test: the unit and GUI tests (ctest), the installation and the Debian
# package (scripts/check_install.sh, on the build just made), a bounded run of
# every fuzz target (two at a time on two cores), the Qt-free part cross-built
# for Windows with its tests run under Wine, and all tests a second time under
# AddressSanitizer and UndefinedBehaviorSanitizer, built with clang at -O1
# (the GUI tests too; QUILL_ASAN_UI=OFF leaves them out). A cold run of the
# whole script should stay well under half of CI's 90 minutes on a 2-core
# machine; the sanitized build is its largest part.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/check_format.sh
scripts/build.sh
BUILD_DIR=${QUILL_BUILD_DIR:-build}
export QT_QPA_PLATFORM=offscreen
scripts/fuzz.sh "${QUILL_FUZZ_SECONDS:-20}"
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$(nproc)" --timeout 600
scripts/check_install.sh
scripts/build-windows.sh
scripts/test-windows.sh
QUILL_ASAN_UI=${QUILL_ASAN_UI:-ON} scripts/sanitize.sh
