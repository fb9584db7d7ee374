#!/usr/bin/env bash
# A player comes back after 40 days to a mine whose last idle-cash offer was never paid (the app was
# killed on it): at 1080x1920 the idle-cash dialog offers it again with the 30 days (MAX) of this
# absence, "Collect" at (330, 1330) pays it, the daily reward follows because it is due, and its "Claim"
# at (540, 1330) pays day 1 (20 gems). The savegame then holds the cash, no pending offer, a stamped
# visit and the claimed day. Layout numbers: src/rewards/README.md.
# Usage: bash headless_idle_cash_daily_reward.sh <path-to-deadrock> <scratch-dir>
set -uo pipefail
source "$(dirname "$0")/e2e_lib.bash"

game=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"
save="$scratch/save"



# A first run makes the savegame: through the intro into the mine, shaft 1 bought.
cat >"$scratch/first.txt" <<SCRIPT
$(intro_taps 1080 1920)
910 tap 570 805
SCRIPT
"$game" --headless --size 1080x1920 --frames 1000 --save-dir "$save" --script "$scratch/first.txt" \
    >"$scratch/first.log" 2>&1 || { fail "first run failed"; tail -n 30 "$scratch/first.log" >&2; }
[ -f "$save/preferences.json" ] || { fail "no preferences.json"; exit 1; }

# Seed the return: last visit 40 days ago, an unpaid offer of 12345 pending, the daily reward due.
python3 - "$save/preferences.json" <<'PY'
import json, sys, time
path = sys.argv[1]
prefs = json.load(open(path))
text = isinstance(prefs["SaveGameData"], str)
game = json.loads(prefs["SaveGameData"]) if text else prefs["SaveGameData"]
now = int(time.time() * 10_000_000) + 621_355_968_000_000_000
mine = game["mines"][game["currentMine"]]
mine["MineLastTimeVisit"] = now - 40 * 86400 * 10_000_000
mine["PendingIdleCash"] = 12345.0
game["lastDailyReward"] = 0
game["numberDailyReward"] = 0
# Newer than the cloud copy, so the local savegame is the one loaded.
game["saveGameTime"] = game.get("saveGameTime", 0) + 1
prefs["SaveGameData"] = json.dumps(game) if text else game
json.dump(prefs, open(path, "w"))
PY
cash=$(field 'save["firstAreaCoin"]')
gems=$(field 'save["superDiamond"]')

cat >"$scratch/return.txt" <<SCRIPT
300 screenshot $scratch/idle_cash.png
320 tap 330 1330
400 screenshot $scratch/daily_reward.png
420 tap 540 1330
500 screenshot $scratch/claimed.png
SCRIPT
"$game" --headless --size 1080x1920 --frames 510 --save-dir "$save" --script "$scratch/return.txt" \
    >"$scratch/return.log" 2>&1 || { fail "return run failed"; tail -n 30 "$scratch/return.log" >&2; }

grep -q "You offline for: 2592000" "$scratch/return.log" || fail "no offer of 30 days (MAX)"
after=$(field 'save["firstAreaCoin"]')
awk -v a="$after" -v b="$cash" 'BEGIN { exit !(a >= b + 12345) }' ||
    fail "the pending offer was not paid: cash $cash -> $after"
[ "$(field 'mine["PendingIdleCash"]')" = "0.0" ] || fail "the offer is still pending: $(field 'mine["PendingIdleCash"]')"
visit=$(field 'mine["MineLastTimeVisit"]')
now=$(python3 -c 'import time; print(int(time.time() * 10_000_000) + 621_355_968_000_000_000)')
awk -v v="$visit" -v n="$now" 'BEGIN { exit !(n - v < 600 * 10000000) }' || fail "the visit was not stamped"
[ "$(field 'save["numberDailyReward"]')" = "1" ] || fail "day 1 was not claimed: $(field 'save["numberDailyReward"]')"
awk -v v="$(field 'save["lastDailyReward"]')" 'BEGIN { exit !(v > 0) }' || fail "the claim was not stamped"
awk -v a="$(field 'save["superDiamond"]')" -v b="$gems" 'BEGIN { exit !(a == b + 20) }' ||
    fail "day 1's 20 gems were not paid: $gems -> $(field 'save["superDiamond"]')"

# The video path: another unpaid offer of 1000, "Collect x2" at (750, 1330) plays the desktop's sponsor
# break, whose 5 s countdown ends the video; the offer is paid doubled.
python3 - "$save/preferences.json" <<'PY'
import json, sys
path = sys.argv[1]
prefs = json.load(open(path))
game = json.loads(prefs["SaveGameData"])
mine = game["mines"][game["currentMine"]]
mine["PendingIdleCash"] = 1000.0
game["saveGameTime"] = game.get("saveGameTime", 0) + 1
prefs["SaveGameData"] = json.dumps(game)
json.dump(prefs, open(path, "w"))
PY
before=$(field 'save["firstAreaCoin"]')
cat >"$scratch/video.txt" <<SCRIPT
320 tap 750 1330
400 screenshot $scratch/sponsor_break.png
SCRIPT
"$game" --headless --size 1080x1920 --frames 720 --save-dir "$save" --script "$scratch/video.txt" \
    >"$scratch/video.log" 2>&1 || { fail "video run failed"; tail -n 30 "$scratch/video.log" >&2; }
grep -q "Video completed - Offer a reward to the player" "$scratch/video.log" || fail "the sponsor break did not finish"
paid=$(field 'save["firstAreaCoin"]')
awk -v a="$paid" -v b="$before" 'BEGIN { exit !(a == b + 2000) }' || fail "the video did not pay double: $before -> $paid"
[ "$(field 'mine["PendingIdleCash"]')" = "0.0" ] || fail "the video's offer is still pending"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "headless idle cash and daily reward: all checks passed (cash $cash -> $after)"
