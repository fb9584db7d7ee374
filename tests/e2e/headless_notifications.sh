#!/usr/bin/env bash
# Pausing a headless run in the mine records the daily-reward reminder in notifications.json, once however
# often the game is paused, with the id the savegame keeps; with notifications switched off nothing is
# recorded.
# Usage: bash headless_notifications.sh <path-to-deadrock> <scratch-dir>
set -uo pipefail
source "$(dirname "$0")/e2e_lib.bash"

game=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"


# The intro pages of a first run (a button at the foot of each page, 2.5 s after it), then the mine from
# about frame 820; two pauses there. The run's end (a quit) schedules once more.
cat >"$scratch/pauses.txt" <<SCRIPT
$(intro_taps 540 960)
860 pause
870 resume
880 pause
890 resume
SCRIPT

save="$scratch/on"
"$game" --headless --frames 900 --save-dir "$save" --script "$scratch/pauses.txt" >"$scratch/on.log" 2>&1
rc=$?
[ "$rc" -eq 0 ] || { fail "run exited with $rc"; cat "$scratch/on.log" >&2; }
records="$save/notifications.json"
[ -f "$records" ] || fail "no notifications.json in the save folder"
# The first daily reward of a new game is item 30 of the design tables: 20 gems.
reminders=$(grep -c '"title": "Your Rewards Await"' "$records" 2>/dev/null)
[ "$reminders" = "1" ] || fail "expected one pending daily-reward reminder, found ${reminders:-0}"
grep -q '"message": "Receive your rewards today: 20 Gem!"' "$records" ||
    fail "the reminder does not name the next daily reward"
grep -q '"icon": "Hoe"' "$records" || fail "the reminder has no small icon"
# The savegame keeps the id of the pending reminder (kind 2), so the next run can replace it.
pending=$(grep -o '"id": [0-9]*' "$records" | head -n 1 | sed -E 's/.*: //')
stored=$(grep -o 'LocalNotificationDictionary[\\]*":{[\\]*"2[\\]*":[0-9]*' "$save/preferences.json" | sed -E 's/.*://')
[ -n "$pending" ] && [ "$pending" = "$stored" ] ||
    fail "the savegame keeps id '${stored}' for the reminder, the device has '${pending}'"

# A second game in a fresh folder with notifications switched off records nothing.
off="$scratch/off"
mkdir -p "$off"
cp "$save/preferences.json" "$off/preferences.json"
sed -E -i 's/(Notification[\\]*":)true/\1false/' "$off/preferences.json"
grep -q 'Notification[\\]*":false' "$off/preferences.json" || fail "could not switch notifications off"
cat >"$scratch/pauses-off.txt" <<SCRIPT
200 pause
210 resume
SCRIPT
"$game" --headless --frames 240 --save-dir "$off" --script "$scratch/pauses-off.txt" >"$scratch/off.log" 2>&1
rc=$?
[ "$rc" -eq 0 ] || { fail "run with notifications off exited with $rc"; cat "$scratch/off.log" >&2; }
grep -q "notification [0-9]* in" "$scratch/off.log" && fail "a notification was scheduled while switched off"
if [ -f "$off/notifications.json" ] && grep -q '"title"' "$off/notifications.json"; then
    fail "notifications.json records a notification while switched off"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "headless notifications: all checks passed"
