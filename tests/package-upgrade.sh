#!/usr/bin/env bash
# An upgrade as an administrator makes it. An older package, built from this tree with the
# previous release's version, is installed with apt-get; it starts and writes the user's match
# file, and a match is written into that file. The new package installed over it with
# `apt-get install ./…deb` must replace the program and keep the match, and the new program
# must serve that match on its live feed. The package is purged at the end.
# Installing packages needs root: without it (or where a hooptally package is installed that
# is not this test's, unless CI=true) the test says why and is skipped.
#   bash tests/package-upgrade.sh <checkout> <build tree>
set -euo pipefail
source=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
work="$build/package-upgrade"
skip() { echo "skipped: $*"; exit 77; }
fail() { echo "FAILED: $*" >&2; exit 1; }

[ "$(id -u)" -eq 0 ] || skip "installing a package needs root"
installed() { dpkg-query -W -f='${Status}' hooptally 2>/dev/null | grep -q 'install ok installed'; }
if installed && [ "${CI:-}" != true ]; then
  skip "a hooptally package is installed on this system; the test would replace it (CI=true lets it)"
fi

program=""
cleanup() {
  if [ -n "$program" ]; then kill "$program" 2>/dev/null || true; wait "$program" 2>/dev/null || true; fi
  dpkg --purge hooptally >/dev/null 2>&1 || true
}
trap cleanup EXIT
dpkg --purge hooptally >/dev/null 2>&1 || true

rm -rf "$work"
mkdir -p "$work/older-source" "$work/older" "$work/newer"
# The releases: the newest of CHANGELOG.md is the tree's, the one after it the older package's.
previous=$(grep -m2 '^## ' "$source/CHANGELOG.md" | sed -n '2s/^## \([^ ]*\) .*/\1/p')
[ -n "$previous" ] || fail "CHANGELOG.md names no release before the newest"

echo "== the new package, from the build tree"
(cd "$build" && cpack -G DEB -B "$work/newer" >"$work/newer.log")
newer=$(ls "$work"/newer/hooptally_*.deb)
newVersion=$(dpkg-deb --field "$newer" Version)
dpkg --compare-versions "$newVersion" gt "$previous" || fail "$newVersion is not above $previous"

echo "== an older package: this tree as version $previous, the program alone"
tar -C "$source" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$work/older-source" -xf -
sed -i -E "s/^project\(Hooptally VERSION [0-9.]+ /project(Hooptally VERSION $previous /" \
    "$work/older-source/CMakeLists.txt"
sed -i -E '/^add_subdirectory\((tests|bench)\)$/d' "$work/older-source/CMakeLists.txt"
grep -q "^project(Hooptally VERSION $previous " "$work/older-source/CMakeLists.txt" \
  || fail "the copy's CMakeLists.txt did not take version $previous"
cmake -S "$work/older-source" -B "$work/older-build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      >"$work/older.log" 2>&1 || { cat "$work/older.log"; fail "configuring the older tree"; }
cmake --build "$work/older-build" -j "$(nproc)" >>"$work/older.log" 2>&1 \
  || { tail -40 "$work/older.log"; fail "building the older tree"; }
(cd "$work/older-build" && cpack -G DEB -B "$work/older" >>"$work/older.log")
older=$(ls "$work"/older/hooptally_*.deb)
[ "$(dpkg-deb --field "$older" Version)" = "$previous" ] || fail "the older package is not version $previous"

aptInstall() {
  # The dependencies are the build's own; the recommended sound server is no concern here.
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    -o DPkg::Lock::Timeout=300 "$1" >>"$work/apt.log" 2>&1 || { tail -30 "$work/apt.log"; fail "apt-get install $1"; }
}

echo "== apt-get install ./$(basename "$older")"
aptInstall "$older"
[ "$(dpkg-query -W -f='${Version}' hooptally)" = "$previous" ] || fail "the older package is not installed"
[ "$(/usr/bin/hooptally --version)" = "Hooptally $previous" ] || fail "/usr/bin/hooptally is not version $previous"

# The user's home, with the feed on a port of the system's choosing.
home="$work/home"
data="$home/.local/share/Hooptally"
mkdir -p "$data/config"
printf 'port=0\r\n' >"$data/config/live.db"
start() {
  env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u DISPLAY HOME="$home" QT_QPA_PLATFORM=offscreen \
    /usr/bin/hooptally >>"$work/program.log" 2>&1 &
  program=$!
}
stop() { kill "$program"; wait "$program" 2>/dev/null || true; program=""; }
waitFor() { # condition, what: up to 30 s, checked every tenth
  local i
  for i in $(seq 300); do eval "$1" && return 0; kill -0 "$program" 2>/dev/null || fail "the program ended: $2"; sleep 0.1; done
  fail "$2 within 30 s"
}

echo "== the older program writes the user's match file"
start
# The whole match, as the first autosave writes it after the start.
waitFor 'grep -qa "^sun=" "$data/config/config.db" 2>/dev/null' "no whole match file in $data/config"
stop
# The match so far: its title, both teams and their scores.
match="$data/config/config.db"
LC_ALL=C sed -i -e 's/^allname=.*\r$/allname=Upgrade Cup\r/' -e 's/^ballname1=.*\r$/ballname1=Upgraders\r/' \
       -e 's/^ballname2=.*\r$/ballname2=Keepers\r/' -e 's/^numa1=.*\r$/numa1=40\r/' \
       -e 's/^numb1=.*\r$/numb1=38\r/' "$match"
grep -q $'^ballname1=Upgraders\r$' "$match" && grep -q $'^numb1=38\r$' "$match" || fail "the match file's lines were not found"
cp "$match" "$work/match-before"

echo "== apt-get install ./$(basename "$newer")"
aptInstall "$newer"
[ "$(dpkg-query -W -f='${Version}' hooptally)" = "$newVersion" ] || fail "apt-get kept version $(dpkg-query -W -f='${Version}' hooptally)"
dpkg-deb --fsys-tarfile "$newer" | tar -xO ./usr/bin/hooptally | cmp -s - /usr/bin/hooptally \
  || fail "/usr/bin/hooptally is not the new package's program"
shown=$(/usr/bin/hooptally --version)
[ "$shown" = "$("$build/bin/hooptally" --version)" ] || fail "the upgraded program says $shown"
cmp -s "$match" "$work/match-before" || fail "the upgrade changed the user's match file"
# `man hooptally` finds the installed page.
[ "$(man -w hooptally)" = /usr/share/man/man1/hooptally.1.gz ] || fail "man hooptally finds $(man -w hooptally 2>&1)"
man hooptally 2>/dev/null | grep -q "^LIVE FEED" || fail "man hooptally does not show the page"

echo "== the new program resumes the match"
start
# The feed's listening socket among the program's own, and its port.
port=""
findPort() {
  local inode fd
  for fd in /proc/"$program"/fd/*; do
    inode=$(readlink "$fd" 2>/dev/null | sed -n 's/^socket:\[\([0-9]*\)\]$/\1/p')
    [ -n "$inode" ] || continue
    port=$(awk -v inode="$inode" '$4 == "0A" && $10 == inode { split($2, a, ":"); print a[2] }' /proc/net/tcp /proc/net/tcp6 | head -1)
    [ -n "$port" ] && { port=$((16#$port)); return 0; }
  done
  return 1
}
waitFor findPort "the live feed did not listen"
state=""
fetch() {
  exec 3<>"/dev/tcp/127.0.0.1/$port" || return 1
  printf 'GET /state.json HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n' >&3
  state=$(timeout 5 cat <&3 || true)
  exec 3<&-
  [[ "$state" == *'"team":"Upgraders"'* ]]
}
waitFor fetch "the feed did not serve the match (last answer: ${state:0:300})"
for expected in '"title":"Upgrade Cup"' '"team":"Keepers"' '"total":40' '"total":38'; do
  [[ "$state" == *"$expected"* ]] || fail "the new program's state lacks $expected: $state"
done
stop
grep -q $'^ballname1=Upgraders\r$' "$match" && grep -q $'^numa1=40\r$' "$match" || fail "the match file lost the match"
echo "upgrade from $previous to $newVersion: the program was replaced and the user's match kept"
