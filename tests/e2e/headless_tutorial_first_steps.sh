#!/usr/bin/env bash
# A new player at 1080x1920 is led by the tutorial from the first shaft to the transporter: each speech is
# tapped through, then the marked target is tapped inside the focus hole (steps 0 to 3). At each mark the
# screenshot is bright inside the hole around the target and dark outside. The savegame then shows each
# step done: CorridorLevel [1] (0), cash in the shaft's and the top storage (1, 2), firstAreaCoin (3), and
# IsCompleteTutorial stays false. Tap points from src/mine/README.md (screen x = (x + 5.4) * 100,
# screen y = (9.16 - y) * 100 at the top camera); the speech box takes taps anywhere (540, 1600).
# Usage: bash headless_tutorial_first_steps.sh <path-to-deadrock> <scratch-dir>
set -uo pipefail
source "$(dirname "$0")/e2e_lib.bash"

game=$1
scratch=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$scratch"
mkdir -p "$scratch"
save="$scratch/save"



# Bright inside the hole at the target, dark far outside it (75 % black over the rock there).
expect_focus() {
    local picture=$1 target=$2 what=$3
    [ -f "$picture" ] || { fail "no screenshot of the $what mark"; return; }
    read -r _ inside < <(python3 "$here/png_probe.py" "$picture" "$target")
    read -r _ outside < <(python3 "$here/png_probe.py" "$picture" "900,1750")
    awk -v i="$inside" -v o="$outside" 'BEGIN { exit !(i > 20 && o < 45 && i > 2.5 * o) }' ||
        fail "the $what mark: inside $inside, outside $outside"
}

# Intro pages, then the mine (about frame 820). Step 0: the shaft 1 sign (570, 805); step 1: its first
# miner (390, 816); step 2: the cabin (130, 596) once the elevator shows; step 3: the first transporter
# (640, 606).
cat >"$scratch/steps.txt" <<SCRIPT
$(intro_taps 1080 1920)
900 screenshot $scratch/speech0.png
960 tap 540 1600
990 screenshot $scratch/mark0.png
1000 tap 570 805
1200 tap 540 1600
1260 tap 540 1600
1300 screenshot $scratch/mark1.png
1320 tap 390 816
2060 tap 540 1600
2120 tap 540 1600
2160 screenshot $scratch/mark2.png
2180 tap 130 596
2600 tap 540 1600
2660 tap 540 1600
2700 screenshot $scratch/mark3.png
2720 tap 640 606
3300 screenshot $scratch/after.png
SCRIPT
"$game" --headless --size 1080x1920 --frames 3350 --save-dir "$save" --script "$scratch/steps.txt" \
    >"$scratch/run.log" 2>&1
rc=$?
[ "$rc" -eq 0 ] || { fail "the run exited with $rc"; tail -n 30 "$scratch/run.log" >&2; }
[ -f "$save/preferences.json" ] || { fail "no preferences.json"; exit 1; }

for step in 0 1 2 3; do
    grep -q "Tut $step\$" "$scratch/run.log" || fail "step $step was never requested"
done
expect_focus "$scratch/mark0.png" "570,805" "new-shaft sign"
expect_focus "$scratch/mark1.png" "390,780" "miner"
expect_focus "$scratch/mark2.png" "130,560" "cabin"
expect_focus "$scratch/mark3.png" "640,560" "transporter"

[ "$(field 'mine["CorridorLevel"]')" = "[1]" ] || fail "step 0: CorridorLevel $(field 'mine["CorridorLevel"]')"
[ "$(field 'mine["ElevatorLevel"]')" = "1" ] || fail "step 1: ElevatorLevel $(field 'mine["ElevatorLevel"]')"
[ "$(field 'mine["GroundLevel"]')" = "1" ] || fail "step 2: GroundLevel $(field 'mine["GroundLevel"]')"
cash=$(field 'save["firstAreaCoin"]')
awk -v c="$cash" 'BEGIN { exit !(c > 0) }' || fail "step 3: no cash delivered (firstAreaCoin $cash)"
[ "$(field 'save["IsCompleteTutorial"]')" = "false" ] || fail "IsCompleteTutorial was set"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "headless tutorial first steps: all checks passed (cash $cash)"
