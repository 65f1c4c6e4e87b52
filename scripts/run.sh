#!/usr/bin/env bash
# Installs what is missing, builds, and shows the sample circuit.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
BUILD_DIR=${QUILL_BUILD_DIR:-build}
if [ -x "$BUILD_DIR/src/ui/quillandrix" ]; then
  exec "$BUILD_DIR/src/ui/quillandrix" --gp3 "$BUILD_DIR/samples/gp3/" "$BUILD_DIR/samples/sample.dat"
fi
exec "$BUILD_DIR/src/cli/quill" dump "$BUILD_DIR/samples/sample.dat"
