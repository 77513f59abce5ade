#!/usr/bin/env bash
# The run command's start: the program runs on in a session of its own after the command has
# returned, with its standard output and error in the log file the command names.
#   bash tests/run-detached.sh <checkout>
set -euo pipefail
source=$(cd "$1" && pwd)
dir=$(mktemp -d)
trap 'touch "$dir/release"; rm -rf "$dir"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

# A stand-in for the program: says where it runs, then stays until the test lets it go.
cat >"$dir/program" <<'PROGRAM'
#!/usr/bin/env bash
read -r _ _ _ _ _ session _ </proc/$$/stat
echo "standard output; session $session; arguments $*"
echo "standard error" >&2
for _ in $(seq 600); do [ -e "$(dirname "$0")/release" ] && exit 0; sleep 0.05; done
PROGRAM
chmod +x "$dir/program"
log="$dir/state/Hooptally/hooptally.log"
echo "an earlier start" >"$dir/earlier"
mkdir -p "$(dirname "$log")" && cp "$dir/earlier" "$log"

# It returns while the program runs: the program holds none of its output.
said=$(timeout 20 bash "$source/packaging/start-detached.sh" "$dir/program" "$log" --one two) \
  || fail "the start did not return while the program runs"
[ ! -e "$dir/release" ] || fail "the program was let go early"
[ "$said" = "Hooptally started; its messages go to $log" ] || fail "the start said: $said"
for _ in $(seq 200); do grep -q "standard error" "$log" 2>/dev/null && break; sleep 0.05; done
read -r _ _ _ _ _ ours _ </proc/$$/stat
grep -q "^standard output; session [0-9]*; arguments --one two$" "$log" || fail "the log holds: $(cat "$log")"
grep -q "^standard error$" "$log" || fail "the program's standard error is not in the log: $(cat "$log")"
theirs=$(sed -n 's/^standard output; session \([0-9]*\);.*/\1/p' "$log")
[ "$theirs" != "$ours" ] || fail "the program runs in the terminal's session ($ours)"
cmp -s "$log.old" "$dir/earlier" || fail "the last start's log was not kept as $log.old"
echo "the program runs apart in session $theirs, its messages in $log"
