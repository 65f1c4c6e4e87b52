#!/usr/bin/env bash
# Cross-builds the Qt-free part for 64-bit Windows into ./build-windows (or
# $QUILL_WINDOWS_BUILD_DIR) with MinGW-w64: quillcore, quilltext, quill.exe
# (without the commands that draw, which need Qt Gui: render, texture, profile), the core and tool test
# programs and the sample generator. GoogleTest is built first from the
# sources Debian ships, with the same compiler, into <build>/deps; the
# nlohmann-json headers are made visible there alone, so the cross compiler
# never sees the build machine's /usr/include.
# Usage: scripts/build-windows.sh [CMAKE_CONFIGURE_ARGS...]
set -euo pipefail
cd "$(dirname "$0")/.."
SOURCE_DIR=$PWD
BUILD_DIR=${QUILL_WINDOWS_BUILD_DIR:-build-windows}
mkdir -p "$BUILD_DIR"
BUILD_DIR=$(cd "$BUILD_DIR" && pwd)
DEPS=$BUILD_DIR/deps
TOOLCHAIN=$SOURCE_DIR/cmake/toolchain-mingw-w64.cmake
GTEST_SOURCE=${QUILL_GTEST_SOURCE:-/usr/src/googletest}
JSON_CONFIG=${QUILL_JSON_CONFIG:-/usr/share/cmake/nlohmann_json}
LAUNCHER=()
command -v ccache >/dev/null && LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

# nlohmann-json: its package files beside a folder holding only its headers.
if [ ! -f "$DEPS/share/cmake/nlohmann_json/nlohmann_jsonConfig.cmake" ]; then
  mkdir -p "$DEPS/include" "$DEPS/share/cmake/nlohmann_json"
  cp "$JSON_CONFIG"/*.cmake "$DEPS/share/cmake/nlohmann_json/"
  ln -sfn /usr/include/nlohmann "$DEPS/include/nlohmann"
fi

# GoogleTest, once per build folder.
if [ ! -f "$DEPS/lib/cmake/GTest/GTestConfig.cmake" ]; then
  cmake -S "$GTEST_SOURCE" -B "$BUILD_DIR/googletest" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DCMAKE_INSTALL_PREFIX="$DEPS" -DBUILD_GMOCK=OFF \
    -DCMAKE_CXX_STANDARD=20 ${LAUNCHER[@]+"${LAUNCHER[@]}"} >/dev/null
  cmake --build "$BUILD_DIR/googletest" -j "$(nproc)" >/dev/null
  cmake --install "$BUILD_DIR/googletest" >/dev/null
fi

cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DQUILL_WERROR=ON \
  -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DCMAKE_FIND_ROOT_PATH="$DEPS" \
  -DQUILL_BUILD_UI=OFF -DQUILL_BUILD_BENCH=OFF -DQUILL_BUILD_TESTS=ON \
  ${LAUNCHER[@]+"${LAUNCHER[@]}"} "$@" >/dev/null
cmake --build "$BUILD_DIR" -j "$(nproc)" --target quill make_sample quill_test_programs
