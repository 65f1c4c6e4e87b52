#!/usr/bin/env bash
# Builds the Debian package quillandrix_<version>_<arch>.deb: builds the
# editor, quill and their installed files (not the tests; what a full build
# already made is not built again), then runs `cpack -G DEB`.
# Usage: scripts/package.sh [OUTPUT_DIR]   (default: the build folder)
# Prints the package's path (the build's output goes to standard error).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
BUILD_DIR=${QUILL_BUILD_DIR:-build}
scripts/build.sh --target quillandrix --target quill --target desktop_files >&2
out=$(realpath -m "${1:-$BUILD_DIR}")
mkdir -p "$out"
if ! log=$(cd "$BUILD_DIR" && cpack -G DEB -B "$out" 2>&1); then
  echo "$log" >&2
  exit 1
fi
rm -rf "$out/_CPack_Packages"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD_DIR/CMakeCache.txt")
package="$out/quillandrix_${version}_$(dpkg --print-architecture).deb"
[ -f "$package" ] || { echo "package.sh: $package was not made" >&2; exit 1; }
echo "$package"
