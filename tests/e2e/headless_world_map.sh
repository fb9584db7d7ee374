#!/usr/bin/env bash
# The world map at 1080x1920 on seeded saves: buying the next mine, unlocking Sand and claiming its first
# mine, prestiging a mine, starting an expedition and, once its time has passed, claiming it. Each run
# checks the saved document. Taps follow the layout numbers of src/progression/README.md.
# Usage: bash headless_world_map.sh <path-to-deadrock> <scratch-dir>
set -uo pipefail
source "$(dirname "$0")/e2e_lib.bash"

game=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"
# The loading screen is over by this frame; the mine's world-map button is at (990, 780).
ready=900


# seed <dir> <owned mines> <continents unlocked> <current mine> <cash of every continent>
seed() {
    mkdir -p "$1"
    python3 - "$@" <<'PY'
import json, sys
folder, owned, continents, current, cash = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]), float(sys.argv[5])
mines = [{"ContinentIndex": g // 5, "MineIndex": g % 5, "PrestigeCount": 0, "IdleCash": 100.0,
          "ElevatorLevel": 1, "GroundLevel": 1, "CorridorLevel": [1, 1, 1]} for g in range(owned)]
save = {"currentMine": current, "mineUnlocked": owned - 1, "continentUnlocked": continents,
        "firstAreaCoin": cash, "secondAreaCoin": cash, "thirdAreaCoin": cash, "superDiamond": 0,
        "isHaveExpedition": owned > 1, "IsCompleteTutorial": True, "mines": mines}
json.dump({"FirstPlay": 1, "SaveGameData": json.dumps(save)}, open(folder + "/preferences.json", "w"))
PY
}

# field <dir> <python expression over save>
field() {
    python3 - "$1/preferences.json" "$2" <<'PY'
import json, sys
prefs = json.load(open(sys.argv[1]))
game = prefs["SaveGameData"]
if isinstance(game, str):
    game = json.loads(game)
print(json.dumps(eval(sys.argv[2], {}, {"save": game})))
PY
}

# run <dir> <frames> <script lines...>
run() {
    local dir=$1 frames=$2
    shift 2
    printf '%s\n' "$@" >"$dir/script.txt"
    "$game" --headless --size 1080x1920 --frames "$frames" --save-dir "$dir" --script "$dir/script.txt" \
        >"$dir/run.log" 2>&1
    local rc=$?
    [ "$rc" -eq 0 ] || { fail "$dir exited with $rc"; tail -n 20 "$dir/run.log" >&2; }
}

# 1. One mine owned: the map opens on Grass, pin 2 (band 760, 650 -> screen 760, 1370) is bought.
buy="$scratch/buy"
seed "$buy" 1 0 0 1e30
run "$buy" $((ready + 260)) "$ready tap 990 780" "$((ready + 60)) screenshot $buy/map.png" \
    "$((ready + 70)) tap 760 1370" "$((ready + 75)) tap 300 1200" "$((ready + 250)) screenshot $buy/after.png"
[ "$(field "$buy" 'len(save["mines"])')" = "2" ] || fail "no second mine: $(field "$buy" 'len(save["mines"])')"
[ "$(field "$buy" 'save["mineUnlocked"]')" = "1" ] || fail "mineUnlocked $(field "$buy" 'save["mineUnlocked"]')"
[ "$(field "$buy" 'save["currentMine"]')" = "1" ] || fail "did not travel to the new mine"
[ "$(field "$buy" 'save["firstAreaCoin"] < 1e30')" = "true" ] || fail "the mine was not paid"

# 2. All of Grass owned: Sand's unlock (screen 540, 540) twice, the clouds part, the claim on pin 5
#    (screen 250, 560).
sand="$scratch/sand"
seed "$sand" 5 0 4 1e37
run "$sand" $((ready + 300)) "$ready tap 990 780" "$((ready + 60)) tap 540 540" "$((ready + 62)) tap 540 540" \
    "$((ready + 150)) screenshot $sand/claim.png" "$((ready + 160)) tap 250 560"
[ "$(field "$sand" 'save["continentUnlocked"]')" = "1" ] || fail "Sand not unlocked"
[ "$(field "$sand" 'abs(save["firstAreaCoin"] - (1e37 - 2.45e36)) < 1e22')" = "true" ] ||
    fail "Sand charged wrongly: $(field "$sand" 'save["firstAreaCoin"]')"
[ "$(field "$sand" 'len(save["mines"])')" = "6" ] || fail "the first Sand mine was not claimed"
[ "$(field "$sand" '[save["mines"][5]["ContinentIndex"], save["mines"][5]["MineIndex"]]')" = "[1, 0]" ] ||
    fail "mine 6 is not Sand's first"
[ "$(field "$sand" 'save["currentMine"]')" = "5" ] || fail "did not travel to Sand"
grep -q "user_unlock_new_continent_texas_continent" "$sand/analytics.jsonl" 2>/dev/null ||
    fail "no continent event in analytics.jsonl"

# 3. Prestige of mine 1: the prestige tab (1035, 900), row 0 (700, 405), the pay button (540, 1390).
prestige="$scratch/prestige"
seed "$prestige" 2 0 0 1e30
run "$prestige" $((ready + 300)) "$ready tap 990 780" "$((ready + 60)) tap 1035 900" "$((ready + 90)) tap 700 405" \
    "$((ready + 120)) screenshot $prestige/dialog.png" "$((ready + 125)) tap 540 1390"
[ "$(field "$prestige" 'save["mines"][0]["PrestigeCount"]')" = "1" ] || fail "mine 1 was not prestiged"
[ "$(field "$prestige" 'save["mines"][0]["CorridorLevel"] in ([], None, [0])')" = "true" ] ||
    fail "the prestiged mine kept its shafts: $(field "$prestige" 'save["mines"][0]["CorridorLevel"]')"
[ "$(field "$prestige" 'save["superDiamond"] > 0')" = "true" ] || fail "no prestige reward"
[ "$(field "$prestige" 'save["firstAreaCoin"] < 1e30')" = "true" ] || fail "the prestige was not paid"

# 4. An expedition: the bottom bar's expedition button (810, 1800), choose (540, 960), the first offer's
#    start (860, 470); then, its time moved into the past, the card's claim (540, 1320).
trip="$scratch/expedition"
seed "$trip" 2 0 0 1e30
run "$trip" $((ready + 200)) "$ready tap 990 780" "$((ready + 60)) tap 810 1800" "$((ready + 90)) tap 540 960" \
    "$((ready + 120)) screenshot $trip/offers.png" "$((ready + 125)) tap 860 470" \
    "$((ready + 160)) screenshot $trip/running.png"
[ "$(field "$trip" 'save["currentExpendation"] is not None and save["currentExpendation"]["StartTime"] > 0')" = "true" ] ||
    fail "no expedition was started"
python3 - "$trip/preferences.json" <<'PY'
import json, sys
path = sys.argv[1]
prefs = json.load(open(path))
game = json.loads(prefs["SaveGameData"]) if isinstance(prefs["SaveGameData"], str) else prefs["SaveGameData"]
current = game["currentExpendation"]
shift = (current["Duration"] + 60) * 10_000_000
current["StartTime"] -= shift
for offer in game["listchoosenExpendation"]:
    if offer["StartTime"] > 0:
        offer["StartTime"] -= shift
prefs["SaveGameData"] = json.dumps(game)
json.dump(prefs, open(path, "w"))
PY
# The copies that would win over the edited one: the backup and the cloud copy.
rm -rf "$trip/preferences.json.bak" "$trip/cloud"
run "$trip" $((ready + 200)) "$ready tap 990 780" "$((ready + 60)) tap 810 1800" \
    "$((ready + 90)) screenshot $trip/finished.png" "$((ready + 95)) tap 540 1320"
[ "$(field "$trip" 'save["currentExpendation"] is None')" = "true" ] || fail "the expedition was not claimed"
[ "$(field "$trip" 'save["expeditionLastTime"] > 0')" = "true" ] || fail "no claim time"
[ "$(field "$trip" 'len(save["dicInvent"] or {}) > 0 or save["superDiamond"] > 0')" = "true" ] ||
    fail "no expedition reward"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "headless world map: all checks passed"
