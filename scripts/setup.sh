#!/usr/bin/env bash
# Installs, with apt-get, every system package the build and the tests need
# that is not already there. Quiet when everything is present.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache git
  googletest libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  libqt6opengl6-dev libgl1-mesa-dri
  clang libclang-rt-14-dev clang-format-14
  xvfb xauth jq
  desktop-file-utils appstream shared-mime-info dpkg-dev file libxml2-utils groff-base bash-completion
  g++-mingw-w64-x86-64-posix wine64 wine
)

missing=()
for package in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
