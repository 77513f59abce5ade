#!/usr/bin/env bash
# Makes the README's pictures again: starts the built program under Xvfb with a sample match in
# a temporary portable folder and takes a screenshot of each window.
#   bash docs/screenshots.sh        (after bash hooptally.sh test, or any build of build/)
# Needs xvfb, openbox, imagemagick, xdotool and x11-utils.
set -euo pipefail
cd "$(dirname "$0")/.."
for tool in Xvfb openbox import xdotool xwininfo; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (apt-get install xvfb openbox imagemagick xdotool x11-utils)" >&2; exit 1; }
done
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$folder"' EXIT
cp -r build/bin/. "$folder/"
rm -rf "$folder/config" "$folder/data"
mkdir -p "$folder/config"
printf 'port=0\r\n' > "$folder/config/live.db"
# The sample match, in the program's own code page.
python3 - "$folder/config/config.db" <<'PY'
import sys
lines = ["allname=春季联赛 第三轮", "delalltime=600", "alltime=431", "ballname1=猛龙", "ballname2=飞鹰",
         "ballxao1=王建国", "ballxao2=李明", "ballzai1=张伟", "ballzai2=刘洋", "allfan1=3", "allfan2=2",
         "puasea=1", "puaseb=2", "numa1=48", "numb1=45", "sun=3",
         "A=7|张三|2|14", "A=11|李四|1|9", "A=4|王五|3|12", "A=23|赵六|0|8", "A=9|孙七|1|5", "A=30|周八|0|0",
         "B=5|钱一|2|11", "B=12|吴二|1|16", "B=0|郑三|4|6", "B=8|冯四|0|7", "B=15|陈五|1|5"]
open(sys.argv[1], "wb").write(("\r\n".join(lines) + "\r\n").encode("gb18030"))
PY
display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
sleep 1
export DISPLAY=$display
openbox --sm-disable >/dev/null 2>&1 &
sleep 1
window() { xwininfo -root -tree | grep "\"$1\"" | head -1 | awk '{print $1}'; }
# The match tab is the second of the console's tabs.
matchTab() {
  xdotool windowactivate --sync "$1" 2>/dev/null || true
  eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X/{print "x="$4} /Absolute upper-left Y/{print "y="$4}')"
  xdotool mousemove $((x + 62)) $((y + 12)) click 1
  sleep 1
}
(cd "$folder" && exec ./hooptally --lang zh >/dev/null 2>&1) &
program=$!
sleep 3
console=$(window "Hooptally ZVK版")
board=$(window "HooptallyLED标准版")
import -window "$console" docs/setup.png
matchTab "$console"
import -window "$console" docs/console.png
import -window "$board" docs/scoreboard.png
# The same match with the English interface.
kill "$program"
wait "$program" 2>/dev/null || true
(cd "$folder" && exec ./hooptally --lang en >/dev/null 2>&1) &
sleep 3
console=$(window "Hooptally ZVK")
board=$(window "Hooptally LED Standard")
matchTab "$console"
import -window "$console" docs/console-en.png
import -window "$board" docs/scoreboard-en.png
echo "docs/setup.png docs/console.png docs/scoreboard.png docs/console-en.png docs/scoreboard-en.png written"
