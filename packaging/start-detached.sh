#!/usr/bin/env bash
# Starts a program apart from the terminal: in a session of its own, reading nothing from the
# terminal, its standard output and error in a log file (the last start's kept as .old). Prints
# the log file's path and returns at once; closing the terminal leaves the program running.
#   bash packaging/start-detached.sh <program> <log file> [arguments…]
set -euo pipefail
program=$1
log=$2
shift 2
mkdir -p "$(dirname "$log")"
if [ -f "$log" ]; then mv -f "$log" "$log.old"; fi
setsid -f "$program" "$@" >"$log" 2>&1 </dev/null
echo "Hooptally started; its messages go to $log"
