#!/usr/bin/env bash
# Installs what is missing, builds, and then installs the program for this user under ~/.local
# (with its menu entry) and starts it apart from the terminal, its messages in a log file whose
# path it prints (run), or runs the tests (test).
# "sanitize" builds a second tree with the address and undefined-behaviour sanitizers in
# build-sanitize/ and runs the tests there; "fuzz" builds the fuzz targets with clang and
# libFuzzer in build-fuzz/ and runs each for a few seconds.
set -euo pipefail
cd "$(dirname "$0")"
mode="${1:-run}"

packages=(g++ cmake ninja-build qt6-base-dev qt6-multimedia-dev qt6-websockets-dev
          qt6-httpserver-dev qt6-5compat-dev libgl-dev fonts-dseg fonts-wqy-zenhei fonts-arphic-uming
          fonts-dejavu-core
          # Qt's lrelease and lupdate, for the interface's translations.
          qt6-l10n-tools
          # The courts network: the client library, and the broker with its tools (the
          # tests start one; a tournament's broker computer runs it).
          libmosquitto-dev mosquitto mosquitto-clients)
case "$mode" in
  test|sanitize)
    # The tests also drive the program's web pages in a real browser.
    packages+=(chromium)
    # The window tests also run on a real X server with a small window manager.
    packages+=(xvfb openbox x11-utils)
    # The package test builds a Debian package, computes its library dependencies and checks
    # the package with Debian's tools.
    packages+=(dpkg-dev lintian desktop-file-utils appstream man-db binutils)
    # The saver's test counts a save's system calls.
    packages+=(strace) ;;
  fuzz) packages+=(clang) ;;
esac
install_missing() {
  local missing=() p sudo=""
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
}
install_missing "${packages[@]}"
# libFuzzer comes with clang's run-time libraries of the same version (libclang-rt-14-dev on
# Debian 12).
[ "$mode" != fuzz ] || install_missing "libclang-rt-$(clang++ -dumpversion | cut -d. -f1)-dev"

case "$mode" in
  run|test) tree=build; preset=linux ;;
  sanitize) tree=build-sanitize; preset=linux-sanitize ;;
  fuzz) tree=build-fuzz; preset=linux-fuzz ;;
  *) echo "usage: $0 [run|test|sanitize|fuzz]" >&2; exit 2 ;;
esac

cmake --preset "$preset"

case "$mode" in
  run)
    # Only the program and its assets; the tests and benchmarks are the test command's.
    cmake --build "$tree" --target hooptally program_assets program_icons program_translations program_documents
    # Earlier installations put the sounds and the font in ~/.local/share/hooptally, beside the
    # data folder ~/.local/share/Hooptally; both now live in the data folder.
    old="$HOME/.local/share/hooptally"
    if [ -d "$old/sound" ] && [ ! "$old" -ef "$HOME/.local/share/Hooptally" ]; then
      rm -f "$old"/sound/*.wav "$old/DS-DIGIB.ttf"
      rmdir "$old/sound" "$old" 2>/dev/null || true
    fi
    cmake --install "$tree" --prefix "$HOME/.local"
    command -v update-desktop-database >/dev/null && update-desktop-database -q "$HOME/.local/share/applications" || true
    # Apart from this terminal, so that closing it leaves the game running.
    exec bash packaging/start-detached.sh "$HOME/.local/bin/hooptally" \
      "${XDG_STATE_HOME:-$HOME/.local/state}/Hooptally/hooptally.log" ;;
  *) cmake --build "$tree" ;;
esac

case "$mode" in
  test) cd build && exec ctest --output-on-failure -j "$(nproc)" ;;
  sanitize)
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
    export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    cd "$tree" && exec ctest --output-on-failure -j "$(nproc)" ;;
  # Each target a few seconds (HOOPTALLY_FUZZ_SECONDS), side by side.
  fuzz) cd "$tree" && exec ctest --output-on-failure -j "$(nproc)" ;;
esac
