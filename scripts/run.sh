#!/usr/bin/env bash
# Installs what is missing, builds only what it runs (the editor, quill and
# the sample circuit), and shows the sample circuit.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
BUILD_DIR=${QUILL_BUILD_DIR:-build}
scripts/build.sh --target quill --target sample
# The editor is only configured where Qt was found.
if cmake --build "$BUILD_DIR" --target help | grep -q '^quillandrix:'; then
  cmake --build "$BUILD_DIR" -j "$(nproc)" --target quillandrix
  exec "$BUILD_DIR/src/ui/quillandrix" --gp3 "$BUILD_DIR/samples/gp3/" "$BUILD_DIR/samples/sample.dat"
fi
exec "$BUILD_DIR/src/cli/quill" dump "$BUILD_DIR/samples/sample.dat"
