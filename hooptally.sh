#!/usr/bin/env bash
# Installs what is missing, builds, and then starts the program (run) or runs the tests (test).
set -euo pipefail
cd "$(dirname "$0")"

packages=(g++ cmake ninja-build qt6-base-dev qt6-multimedia-dev libgl-dev
          fonts-dseg fonts-wqy-zenhei fonts-arphic-uming fonts-dejavu-core)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build

case "${1:-run}" in
  run) exec build/bin/hooptally ;;
  test) cd build && exec ctest --output-on-failure ;;
  *) echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac
