#!/usr/bin/env bash
# A saved mine with shaft 1 at level 10 at 1080x1920: a tap on shaft 1's manager seat opens its managers
# dialog, the first manager is hired and seated, the dialog is closed, the seated manager's skill is
# switched on and ten levels are bought through the upgrade dialog. The savegame then holds the hire,
# the seat, the skill's start, level 20 and the cash spent. Tap points are those of src/mine/README.md.
# Usage: bash headless_mine_managers.sh <path-to-deadrock> <scratch-dir>
set -uo pipefail
source "$(dirname "$0")/e2e_lib.bash"

game=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"
save="$scratch/save"



# A first run through the intro makes the save; the fixture then puts shaft 1 at level 10.
cat >"$scratch/intro.txt" <<SCRIPT
$(intro_taps 1080 1920)
SCRIPT
"$game" --headless --size 1080x1920 --frames 900 --save-dir "$save" --script "$scratch/intro.txt" \
    >"$scratch/intro.log" 2>&1 || fail "the intro run failed"
[ -f "$save/preferences.json" ] || { fail "no preferences.json"; exit 1; }
python3 - "$save/preferences.json" <<'PY'
import json, sys
path = sys.argv[1]
prefs = json.load(open(path))
wrapped = isinstance(prefs["SaveGameData"], str)
game = json.loads(prefs["SaveGameData"]) if wrapped else prefs["SaveGameData"]
mine = game["mines"][game["currentMine"]]
mine["CorridorLevel"] = [10]
mine["ElevatorLevel"] = 1
mine["GroundLevel"] = 1
mine["MineLastTimeVisit"] = 0
game["firstAreaCoin"] = 100000.0
# A player past the tutorial (it ends for good at the first visit of the world map): no speech or focus
# stands between the taps and the managers.
game["IsCompleteTutorial"] = True
prefs["SaveGameData"] = json.dumps(game) if wrapped else game
json.dump(prefs, open(path, "w"))
PY
# The cloud copy and the backup still hold the new game; only the edited save is to be read.
rm -rf "$save/cloud" "$save/preferences.json.bak"
before=$(field 'save["firstAreaCoin"]')

# Shaft 1's seat (-3.3, 0.11 + 0.85) -> (210, 820); the dialog's hire button (540, 1573) and close
# button (978, 185); the seat's skill button (-2.55, 2.86) -> (285, 630); the level sign (-2.5, 1.86) ->
# (310, 750); the upgrade dialog's x10 (448, 1292) and upgrade (760, 1444) buttons.
cat >"$scratch/managers.txt" <<SCRIPT
800 tap 210 820
860 screenshot $scratch/dialog.png
880 tap 540 1573
940 screenshot $scratch/hired.png
960 tap 978 185
1020 tap 285 630
1080 screenshot $scratch/active.png
1100 tap 310 750
1160 tap 448 1292
1200 tap 760 1444
1260 screenshot $scratch/upgraded.png
SCRIPT
"$game" --headless --size 1080x1920 --frames 1300 --save-dir "$save" --script "$scratch/managers.txt" \
    >"$scratch/managers.log" 2>&1
rc=$?
[ "$rc" -eq 0 ] || { fail "the managers run exited with $rc"; tail -n 30 "$scratch/managers.log" >&2; }

[ "$(field 'mine["CorridorManagerOrder"]')" = "1" ] ||
    fail "CorridorManagerOrder is $(field 'mine["CorridorManagerOrder"]'), not 1"
[ "$(field 'mine["CorridorManagerDictionary"]["0"]["Name"]')" = '"Mine Shaft Manager #1"' ] ||
    fail "no Mine Shaft Manager #1: $(field 'mine["CorridorManagerDictionary"]')"
[ "$(field 'mine["CorridorManagerDictionary"]["0"]["ManagerId"]')" = "21" ] || fail "the first hire is not id 21"
[ "$(field 'mine["CorridorCurrentManager"]["1"]')" = "0" ] || fail "shaft 1 has no manager seated"
start=$(field 'mine["CorridorManagerDictionary"]["0"]["HireTime"]')
awk -v s="$start" 'BEGIN { exit !(s > 0) }' || fail "the skill was not started (HireTime $start)"
[ "$(field 'mine["CorridorLevel"][0]')" = "20" ] || fail "shaft 1 is at level $(field 'mine["CorridorLevel"][0]'), not 20"
after=$(field 'save["firstAreaCoin"]')
awk -v a="$after" -v b="$before" 'BEGIN { exit !(b - a > 50) }' ||
    fail "the cash went from $before to $after: not the hire's 50 and the levels' price"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "headless mine managers: all checks passed (cash $before -> $after)"
