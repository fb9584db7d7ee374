#!/usr/bin/env bash
# A headless run reaches the mine and writes the savegame into --save-dir; a second run reads it back.
# Usage: bash headless_savegame.sh <path-to-deadrock> <scratch-dir>
set -uo pipefail
source "$(dirname "$0")/e2e_lib.bash"

game=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"
save="$scratch/save"


# A number stored in the savegame, from the preferences file (where the document is an escaped string)
# or the cloud copy.
stored() {
    local file=$1 field=$2
    grep -o "\"$field[\\\\]*\":[-0-9.eE+]*" "$file" | head -n 1 | sed -E 's/.*://'
}

# The first run shows the three intro pages first; each page's button (at the foot of the page) appears 2.5 s after
# the page. Closing the last one moves on: "Init" at once, the mine 2.5 s later.
cat >"$scratch/intro.txt" <<SCRIPT
$(intro_taps 540 960)
SCRIPT
"$game" --headless --frames 900 --save-dir "$save" --script "$scratch/intro.txt" >"$scratch/first.log" 2>&1
rc=$?
[ "$rc" -eq 0 ] || { fail "first run exited with $rc"; cat "$scratch/first.log" >&2; }
prefs="$save/preferences.json"
cloud="$save/cloud/SaveGameIdleCloud"
[ -f "$prefs" ] || fail "no preferences.json in the save folder"
grep -q '"FirstPlay"' "$prefs" 2>/dev/null || fail "closing the intro did not store FirstPlay"
grep -q '"SaveGameData"' "$prefs" 2>/dev/null || fail "preferences.json holds no SaveGameData"
[ -f "$cloud" ] || fail "no cloud copy of the savegame"
firstTime=$(stored "$prefs" saveGameTime)
[ -n "$firstTime" ] || fail "the savegame has no saveGameTime"
[ "$(stored "$prefs" firstAreaCoin)" = "10.0" ] || fail "a new game should start with 10 cash"

# Give the player cash in both copies, as if it had been earned, and run again.
for file in "$prefs" "$cloud"; do
    sed -E -i 's/(firstAreaCoin[\\]*":)[-0-9.eE+]+/\112345.0/' "$file"
done
# Later runs skip the intro; the cloud copy is there at once, so the mine comes 2.5 s after the start.
"$game" --headless --frames 200 --save-dir "$save" >"$scratch/second.log" 2>&1
rc=$?
[ "$rc" -eq 0 ] || { fail "second run exited with $rc"; cat "$scratch/second.log" >&2; }
[ "$(stored "$prefs" firstAreaCoin)" = "12345.0" ] || fail "the cash did not survive the second run"
[ "$(stored "$cloud" firstAreaCoin)" = "12345.0" ] || fail "the cloud copy lost the cash"
secondTime=$(stored "$prefs" saveGameTime)
awk -v a="$firstTime" -v b="$secondTime" 'BEGIN { exit !(b > a) }' ||
    fail "the second run did not save again (saveGameTime $firstTime -> $secondTime)"
grep -q "starting a new game" "$scratch/second.log" && fail "the second run started a new game"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "headless savegame: all checks passed"
