#!/usr/bin/env bash
# A new player at 1080x1920 goes through the intro into the mine, opens shaft 1, taps its miner, calls
# the cabin and taps a transporter; the savegame then holds the cash, the shaft, the area levels and a
# stamped visit, and a second run restores the mine as it was left. Taps follow the layout numbers of
# src/mine/README.md (camera top -0.44, 100 px per world unit, screen x = (x + 5.4) * 100,
# screen y = (9.16 - y) * 100).
# Usage: bash headless_mine_first_road.sh <path-to-deadrock> <scratch-dir>
set -uo pipefail
source "$(dirname "$0")/e2e_lib.bash"

game=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"
save="$scratch/save"



# Intro pages (buttons at the foot of each page), then the mine 2.5 s after the last page. The tutorial
# speaks before each of the first four taps: a tap anywhere on the speech box (540, 1600) ends it.
# Shaft 1's cash sign (0.3, 1.11) -> (570, 805); its first miner (-1.5, 1.0) -> (390, 816);
# the cabin (-4.1, 3.2) -> (130, 596); the first transporter (1.0, 3.1) -> (640, 606).
cat >"$scratch/road.txt" <<SCRIPT
$(intro_taps 1080 1920)
900 screenshot $scratch/entered.png
960 tap 540 1600
1000 tap 570 805
1200 tap 540 1600
1260 tap 540 1600
1320 tap 390 816
2060 tap 540 1600
2120 tap 540 1600
2180 tap 130 596
2600 tap 540 1600
2660 tap 540 1600
2720 tap 640 606
3300 screenshot $scratch/after.png
SCRIPT
"$game" --headless --size 1080x1920 --frames 3350 --save-dir "$save" --script "$scratch/road.txt" \
    >"$scratch/first.log" 2>&1
rc=$?
[ "$rc" -eq 0 ] || { fail "first run exited with $rc"; tail -n 30 "$scratch/first.log" >&2; }
[ -f "$save/preferences.json" ] || { fail "no preferences.json"; exit 1; }

# Shaft 1 at level 1, and the closed shaft 2 that the first level-ups reveal is not there yet.
[ "$(field 'mine["CorridorLevel"]')" = "[1]" ] ||
    fail "shaft 1 was not bought: CorridorLevel $(field 'mine["CorridorLevel"]')"
[ "$(field 'mine["ElevatorLevel"]')" = "1" ] || fail "the elevator level is $(field 'mine["ElevatorLevel"]'), not 1"
[ "$(field 'mine["GroundLevel"]')" = "1" ] || fail "the warehouse level is $(field 'mine["GroundLevel"]'), not 1"
cash=$(field 'save["firstAreaCoin"]')
awk -v c="$cash" 'BEGIN { exit !(c > 0) }' || fail "no cash was delivered (firstAreaCoin $cash)"
visit=$(field 'mine["MineLastTimeVisit"]')
awk -v v="$visit" 'BEGIN { exit !(v > 0) }' || fail "the visit was not stamped"
grep -q "buy_new_shaft_tier_01" "$save/analytics.jsonl" 2>/dev/null || fail "no shaft event in analytics.jsonl"

# A second run restores the mine: shaft 1 open at level 1, the areas shown, the cash kept.
cat >"$scratch/second.txt" <<SCRIPT
250 screenshot $scratch/restored.png
SCRIPT
"$game" --headless --size 1080x1920 --frames 260 --save-dir "$save" --script "$scratch/second.txt" \
    >"$scratch/second.log" 2>&1
rc=$?
[ "$rc" -eq 0 ] || { fail "second run exited with $rc"; tail -n 30 "$scratch/second.log" >&2; }
grep -q "starting a new game" "$scratch/second.log" && fail "the second run started a new game"
[ "$(field 'mine["CorridorLevel"][0]')" = "1" ] || fail "the second run lost shaft 1"
after=$(field 'save["firstAreaCoin"]')
awk -v a="$after" -v b="$cash" 'BEGIN { exit !(a >= b) }' || fail "the cash went from $cash to $after"
[ -f "$scratch/restored.png" ] || fail "no screenshot of the restored mine"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "headless mine first road: all checks passed (cash $cash)"
